#pragma once

#include <functional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// The mission-complete banner: slides in from below, stays three seconds of game
// time, runs the caller's callback and slides out upwards. It always shows its own
// "MISSION COMPLETE" text, whatever the caller passes.
class TextBrifing : public Component {
  ZR_CLASS(TextBrifing)
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kDefaultText = "MISSION COMPLETE";
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kStaySeconds = 3.0f;

  void OnCreate() override;

  void ShowText(const std::string& text, Callback callback);
  bool IsShown() const;

  static void Describe(Fields<TextBrifing>& f);

 private:
  Routine Run();
  Routine Slide(Vector3 from, Vector3 to);

  Callback m_callback;
  Ref<Text> m_text;
  Vector3 m_hide_position{0.0f, 4000.0f, 0.0f};
  Vector3 m_start_position{0.0f, -4000.0f, 0.0f};
};

}  // namespace zr
