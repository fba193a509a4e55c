#pragma once

#include "platform/core/color.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// Draws the eye to a text: it turns to the blink colour at once, holds it for 5 game
// seconds and fades back to its normal colour over 5 more.
class TextBlink : public Component {
  ZR_CLASS(TextBlink)
 public:
  static constexpr float kHold = 5.0f;  // game seconds
  static constexpr float kFade = 5.0f;  // game seconds

  void OnCreate() override;
  // Starts, or restarts, the blink.
  void Blink();

  static void Describe(Fields<TextBlink>& f);

 private:
  Routine Run();

  Ref<Text> m_text;
  Color m_normal_color{1.0f, 1.0f, 1.0f, 1.0f};
  Color m_blink_color{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace zr
