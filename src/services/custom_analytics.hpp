#pragma once

#include <string>

#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The custom-event stream (menu choices, safes, trigger zones); each event is a bare name.
class CustomAnalytics : public Singleton<CustomAnalytics> {
  ZR_CLASS(CustomAnalytics)
 public:
  static constexpr const char* kService = "engine";
  enum class EventName { Death = 0 };

  void CustomEvent(const std::string& name);
  void CustomEvent(EventName name);
  // Pending events are flushed when the stream goes away.
  void OnDisable() override;
};

}  // namespace zr
