#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// What the game tells the advert network's consent service about the user.
struct ConsentRequest {
  bool under_age_of_consent = false;
  // Development only: treat these (hashed) devices as located in the European
  // Economic Area, so the consent form can be tried anywhere.
  bool debug_geography_eea = false;
  std::vector<std::string> test_device_ids;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

using ConsentError = std::optional<std::string>;

// A loaded consent form of the service.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // `dismissed` runs when the user closed the form (an error or none).
  virtual void Show(std::function<void(ConsentError error)> dismissed) = 0;
};

// The advert network's consent-management service: whether the user must be asked,
// and its own form to ask with. The service stores the answer itself. Results may
// arrive on another thread.
class ConsentService {
 public:
  virtual ~ConsentService() = default;
  virtual void RequestConsentInfoUpdate(const ConsentRequest& request, std::function<void(ConsentError)> done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) = 0;
  virtual ConsentStatus Status() const = 0;
};

}  // namespace zr
