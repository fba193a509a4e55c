#pragma once

#include <string>

#include "platform/data/class_info.hpp"

namespace zr {

// A zone of a level that reports one custom analytics event the first time anything
// enters it, then removes itself. A zone without an event name removes itself at once.
class TriggerAnalytic : public Component {
  ZR_CLASS(TriggerAnalytic)
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;

  static void Describe(Fields<TriggerAnalytic>& f);

 private:
  std::string m_event_name;
};

}  // namespace zr
