/*
 * Gates analytics events behind the back end's dependency check. Creation starts the check, its
 * answer is carried to the main thread, and only a positive one lets later events through to the
 * provider.
 */
#include "services/app_analytics.hpp"

#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/services/analytics_service.hpp"
#include "platform/services/main_thread_queue.hpp"

namespace zr {

ZR_REGISTER_CLASS(AppAnalytics);

void AppAnalytics::OnCreate() {
  Engine::Current().Module<MainThreadQueue>();
  // The check may answer on another thread; its result only sets the flag, on the main thread.
  AnalyticsService::Provider().CheckDependencies(
      [self = Ref<AppAnalytics>(this)](bool available, const std::string& status) {
        // The Ref is tested when the posted task runs, not when the answer arrives, so an answer
        // for a component that has gone by then is dropped.
        MainThreadQueue::Post([self, available, status] {
          if (self) self->DependenciesChecked(available, status);
        });
      });
}

void AppAnalytics::DependenciesChecked(bool available, const std::string& status) {
  if (available) {
    _canUseAnalytics = true;
    return;
  }
  // The flag stays false and nothing here repeats the check, so later events keep being dropped.
  Log::Error("Could not resolve all analytics dependencies: " + status);
}

void AppAnalytics::LogEvent(const std::string& event_name) {
  if (!_canUseAnalytics) return;
  AnalyticsService::Provider().LogEvent(kService, event_name);
  Log::Debug("App analytics event: " + event_name);
}

void AppAnalytics::Describe(Fields<AppAnalytics>& f) { f("_canUseAnalytics", &AppAnalytics::_canUseAnalytics); }

}  // namespace zr
