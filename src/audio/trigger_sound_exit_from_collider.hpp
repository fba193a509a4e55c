#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A zone that sounds whenever something leaves it (a door closing behind the player),
// unless sound is switched off in the settings.
class TriggerSoundExitFromCollider : public Component {
  ZR_CLASS(TriggerSoundExitFromCollider)
 public:
  static void Describe(Fields<TriggerSoundExitFromCollider>& f);

  void OnCreate() override;
  void OnTriggerExit(Collider2D& other) override;

 private:
  std::string m_sound;
  bool m_is_sound = true;
};

}  // namespace zr
