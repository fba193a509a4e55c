/*
 * Picks the consent service at each Make call and passes ownership to the caller, keeping only the
 * factory between calls.
 */
#include "platform/services/consent_services.hpp"

#include <utility>

#include "platform/services/local_consent_service.hpp"

namespace zr {

namespace {
ConsentServices::Factory& InstalledFactory() {
  static ConsentServices::Factory factory;
  return factory;
}
}  // namespace

void ConsentServices::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

std::unique_ptr<ConsentService> ConsentServices::Make() {
  if (InstalledFactory()) {
    // A factory that returns null falls through to the local service, so Make never returns null.
    if (auto service = InstalledFactory()()) return service;
  }
  return std::make_unique<LocalConsentService>();
}

}  // namespace zr
