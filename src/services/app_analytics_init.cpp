/*
 * Waits kDelay after start, then asks for the AppAnalytics singleton purely for the effect of the
 * call.
 */
#include "services/app_analytics_init.hpp"

#include "platform/data/fields.hpp"
#include "services/app_analytics.hpp"

namespace zr {

ZR_REGISTER_CLASS(AppAnalyticsInit);

void AppAnalyticsInit::OnStart() { StartRoutine(CreateAnalytics()); }

Routine AppAnalyticsInit::CreateAnalytics() {
  co_await Wait(kDelay);
  AppAnalytics::Instance();
}

}  // namespace zr
