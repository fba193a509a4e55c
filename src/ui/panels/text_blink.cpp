/*
 * Colours a text, holds it, then blends it back in a routine that each Blink starts afresh.
 */
#include "ui/panels/text_blink.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(TextBlink);

void TextBlink::OnCreate() { m_text.Reset(GetObject()->GetComponent<Text>()); }

void TextBlink::Blink() {
  // An unfinished run would go on writing its colours over the new blink.
  StopAllRoutines();
  if (m_text) m_text->SetColor(m_blink_color);
  StartRoutine(Run());
}

Routine TextBlink::Run() {
  co_await Wait(kHold);
  float elapsed = 0.0f;
  while (true) {
    // Halfway through the fade the factor is 0.5; the clamp makes the last write exactly the
    // normal colour, even after a long frame.
    if (m_text) m_text->SetColor(Color::Lerp(m_blink_color, m_normal_color, std::clamp(elapsed / kFade, 0.0f, 1.0f)));
    if (elapsed >= kFade) break;
    co_await NextFrame();
    elapsed += Time::DeltaTime();
  }
}

void TextBlink::Describe(Fields<TextBlink>& f) {
  f("m_normal_color", &TextBlink::m_normal_color);
  f("m_blink_color", &TextBlink::m_blink_color);
}

}  // namespace zr
