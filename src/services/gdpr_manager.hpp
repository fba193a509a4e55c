#pragma once

#include <memory>
#include <string>

#include "platform/data/class_info.hpp"
#include "platform/services/consent_service.hpp"

namespace zr {

// Runs the advert network's own consent check at start: asks whether the user must be
// asked and, if so, shows the service's form; after each dismissal a fresh form is
// loaded. The service keeps the answer; every error is logged and ends that step.
// The test device (development only) is the "adverts" section's "consent_test_device".
class GDPRManager : public Component {
  ZR_CLASS(GDPRManager)
 public:
  void OnStart() override;
  bool HasConsentForm() const { return static_cast<bool>(_consentForm); }

  static void Describe(Fields<GDPRManager>& f);

 private:
  void OnInfoUpdated(ConsentError error);
  void LoadForm();
  void OnFormLoaded(std::shared_ptr<ConsentForm> form, ConsentError error);
  void OnFormDismissed(ConsentError error);

  std::string m_test_device_id;
  std::unique_ptr<ConsentService> m_service;
  std::shared_ptr<ConsentForm> _consentForm;
};

}  // namespace zr
