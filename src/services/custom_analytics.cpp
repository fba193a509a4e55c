/*
 * Passes event names to the analytics provider under kService; the enum overload turns its value
 * into a name first.
 */
#include "services/custom_analytics.hpp"

#include "platform/data/fields.hpp"
#include "platform/services/analytics_service.hpp"

namespace zr {

ZR_REGISTER_CLASS(CustomAnalytics);

void CustomAnalytics::CustomEvent(const std::string& name) { AnalyticsService::Provider().LogEvent(kService, name); }

void CustomAnalytics::CustomEvent(EventName name) {
  // An enum value without a case here logs nothing.
  switch (name) {
    case EventName::Death: CustomEvent(std::string("Death")); break;
  }
}

void CustomAnalytics::OnDisable() { AnalyticsService::FlushIfRunning(); }

}  // namespace zr
