/*
 * Averages the frame time and writes its inverse to the text each update.
 */
#include "ui/panels/fps_script.hpp"

#include <cmath>
#include <string>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(FPS_Script);

void FPS_Script::OnCreate() { m_text_fps.Reset(GetObject()->GetComponent<Text>()); }

void FPS_Script::OnUpdate() {
  // Each frame closes a tenth of the gap: an average of 0.020 and a frame of 0.030 give 0.021,
  // shown as 48.
  deltaTime += (Time::DeltaTime() - deltaTime) * kSmoothing;
  if (m_text_fps && deltaTime > 0.0f) m_text_fps->SetText(std::to_string(std::lround(1.0f / deltaTime)));
}

void FPS_Script::Describe(Fields<FPS_Script>& f) { f("deltaTime", &FPS_Script::deltaTime); }

}  // namespace zr
