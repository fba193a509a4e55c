/*
 * Runs the consent check as a chain of callbacks: the info update leads to loading a form, the
 * load shows it if the status is Required, and a dismissal leads to another load. The service's
 * answers are posted to the main thread queue together with a Ref to the component, so an answer
 * that arrives after the component is gone does nothing.
 */
#include "services/gdpr_manager.hpp"

#include <utility>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/services/consent_services.hpp"
#include "platform/services/main_thread_queue.hpp"
#include "services/advert_settings.hpp"

namespace zr {

ZR_REGISTER_CLASS(GDPRManager);

void GDPRManager::OnStart() {
  Engine::Current().Module<MainThreadQueue>();
  // An id set on the component wins over the project's. With either one, the request also sets its
  // debug geography to the EEA.
  if (m_test_device_id.empty()) m_test_device_id = AdvertSettings::FromProject().consent_test_device;
  ConsentRequest request;
  request.under_age_of_consent = false;
  if (!m_test_device_id.empty()) {
    request.debug_geography_eea = true;
    request.test_device_ids.push_back(m_test_device_id);
  }
  m_service = ConsentServices::Make();
  m_service->RequestConsentInfoUpdate(request, [self = Ref<GDPRManager>(this)](ConsentError error) {
    MainThreadQueue::Post([self, error] {
      if (self) self->OnInfoUpdated(error);
    });
  });
}

void GDPRManager::OnInfoUpdated(ConsentError error) {
  if (error) {
    Log::Error("Consent information update failed: " + *error);
    return;
  }
  if (m_service->IsConsentFormAvailable()) LoadForm();
}

void GDPRManager::LoadForm() {
  m_service->LoadConsentForm([self = Ref<GDPRManager>(this)](std::shared_ptr<ConsentForm> form, ConsentError error) {
    MainThreadQueue::Post([self, form = std::move(form), error] {
      if (self) self->OnFormLoaded(form, error);
    });
  });
}

void GDPRManager::OnFormLoaded(std::shared_ptr<ConsentForm> form, ConsentError error) {
  if (error || !form) {
    Log::Error("Consent form failed to load: " + error.value_or("no form"));
    return;
  }
  _consentForm = std::move(form);
  // Otherwise the form is kept unshown. This also ends the cycle of dismissing and reloading: once
  // the answer changes the status, the fresh form just waits here.
  if (m_service->Status() != ConsentStatus::Required) return;
  _consentForm->Show([self = Ref<GDPRManager>(this)](ConsentError dismissed_error) {
    MainThreadQueue::Post([self, dismissed_error] {
      if (self) self->OnFormDismissed(dismissed_error);
    });
  });
}

void GDPRManager::OnFormDismissed(ConsentError error) {
  if (error) {
    Log::Error("Consent form failed: " + *error);
    return;
  }
  LoadForm();
}

void GDPRManager::Describe(Fields<GDPRManager>& f) { f("m_test_device_id", &GDPRManager::m_test_device_id); }

}  // namespace zr
