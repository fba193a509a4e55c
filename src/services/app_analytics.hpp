#pragma once

#include <string>

#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The app-analytics stream (menu visits, level starts, advert closings). It starts
// off and is switched on once the back end's dependency check succeeds; events logged
// before that are dropped, not queued.
class AppAnalytics : public Singleton<AppAnalytics> {
  ZR_CLASS(AppAnalytics)
 public:
  static constexpr const char* kService = "app";

  void OnCreate() override;
  void LogEvent(const std::string& event_name);
  bool CanUseAnalytics() const { return _canUseAnalytics; }

  static void Describe(Fields<AppAnalytics>& f);

 private:
  void DependenciesChecked(bool available, const std::string& status);

  bool _canUseAnalytics = false;
};

}  // namespace zr
