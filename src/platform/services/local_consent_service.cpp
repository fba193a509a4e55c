/*
 * Answers both requests before the call returns, on the caller's own thread, so callers must be
 * ready for their callback to run at once.
 */
#include "platform/services/local_consent_service.hpp"

#include <utility>

namespace zr {

void LocalConsentService::RequestConsentInfoUpdate(const ConsentRequest& /*request*/,
                                                   std::function<void(ConsentError)> done) {
  if (done) done(std::nullopt);
}

void LocalConsentService::LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) {
  // The form is null here, so the callback has to check it before calling Show.
  if (done) done(nullptr, std::string("the local consent service has no form; the game asks with its own dialog"));
}

}  // namespace zr
