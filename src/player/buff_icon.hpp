#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Buff;
class Image;

// One slot of the buff icon row: the buff's icon with a green overlay ("Green", a
// vertical fill) that empties as the buff runs out, then a half-second fade.
class BuffIcon : public Component {
  ZR_CLASS(BuffIcon)
 public:
  enum class State : int { ENABLE = 0, HIDE = 1, DISABLE = 2 };

  static constexpr float kFadeSeconds = 0.5f;

  void OnCreate() override;
  void OnUpdate() override;

  // Shows `buff` here at once, cutting short a fade of the buff shown before.
  void AddBuff(Buff* buff);
  State GetState() const { return m_state; }
  Buff* CurrBuff() const { return m_curr_buff; }

  static void Describe(Fields<BuffIcon>& f);

 private:
  Routine Fade();
  void SetIconAlpha(float alpha);
  void ShowImages(bool show);

  Buff* m_curr_buff = nullptr;
  State m_state = State::DISABLE;
  Ref<Image> m_icon;
  Ref<Image> m_green;
  RoutineHandle m_fade;
};

}  // namespace zr
