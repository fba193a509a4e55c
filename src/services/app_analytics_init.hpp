#pragma once

#include "platform/data/class_info.hpp"

namespace zr {

// Placed in the first scene: shortly after start-up it makes sure the app-analytics
// stream exists, so its dependency check runs early.
class AppAnalyticsInit : public Component {
  ZR_CLASS(AppAnalyticsInit)
 public:
  static constexpr float kDelay = 0.3f;  // game seconds

  void OnStart() override;

 private:
  Routine CreateAnalytics();
};

}  // namespace zr
