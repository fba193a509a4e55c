#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;

// Hides the touch-only controls (fire button, stick) of the one-player layout when
// the game is played with keyboard and mouse.
class CheckPcHideButton : public Component {
  ZR_CLASS(CheckPcHideButton)
 public:
  void OnStart() override;

  static void Describe(Fields<CheckPcHideButton>& f);

 private:
  std::vector<Ref<Object>> m_disable_game_object;
};

}  // namespace zr
