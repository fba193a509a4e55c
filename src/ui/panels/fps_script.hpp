#pragma once

#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// A frame-rate counter on a text: shows 1 / the smoothed frame time, whole.
class FPS_Script : public Component {
  ZR_CLASS(FPS_Script)
 public:
  static constexpr float kSmoothing = 0.1f;

  void OnCreate() override;
  void OnUpdate() override;

  static void Describe(Fields<FPS_Script>& f);

 private:
  float deltaTime = 0.0f;
  Ref<Text> m_text_fps;
};

}  // namespace zr
