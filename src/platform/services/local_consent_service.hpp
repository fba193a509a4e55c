#pragma once

#include "platform/services/consent_service.hpp"

namespace zr {

// Offline: the information update always succeeds, consent is not required of the
// service and no form is available.
class LocalConsentService : public ConsentService {
 public:
  void RequestConsentInfoUpdate(const ConsentRequest& request, std::function<void(ConsentError)> done) override;
  bool IsConsentFormAvailable() const override { return false; }
  void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) override;
  ConsentStatus Status() const override { return ConsentStatus::NotRequired; }
};

}  // namespace zr
