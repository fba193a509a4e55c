/*
 * Runs a banner as one routine: Run starts Slide twice, with the game-time pause and the caller's
 * callback between the two. ShowText restarts that sequence, so a second call drops the callback
 * of a banner that had not reached it yet.
 */
#include "level/flow/text_brifing.hpp"

#include "localisation/language_manager.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(TextBrifing);

void TextBrifing::OnCreate() {
  m_text.Reset(GetObject()->GetComponent<Text>());
  if (Text* text = m_text.Get()) {
    text->SetText(LanguageManager::TextLoading(LanguageManager::TypeLanguage::LEVEL_UI, "5", kDefaultText));
    text->SetEnabled(false);
  }
}

bool TextBrifing::IsShown() const { return m_text && m_text->Enabled(); }

void TextBrifing::ShowText(const std::string& /*text*/, Callback callback) {
  if (Text* text = m_text.Get()) text->SetEnabled(true);
  m_callback = std::move(callback);
  StopAllRoutines();
  StartRoutine(Run());
}

Routine TextBrifing::Run() {
  co_await WaitFor(StartRoutine(Slide(m_start_position, {})));
  // The pause follows game time while Slide counts unscaled time, so slowing the game stretches
  // the stay but not the slides.
  co_await Wait(kStaySeconds);
  if (m_callback) m_callback();
  co_await WaitFor(StartRoutine(Slide({}, m_hide_position)));
  if (Text* text = m_text.Get()) text->SetEnabled(false);
}

Routine TextBrifing::Slide(Vector3 from, Vector3 to) {
  float elapsed = 0.0f;
  Transform& t = GetTransform();
  while (elapsed < kSlideSeconds) {
    elapsed += Time::UnscaledDeltaTime();
    // Clamping makes the last step land exactly on the end point: from y -4000 to 0, 0.25 s in
    // gives -3000, and 1.02 s gives 0.
    t.SetLocalPosition(from + (to - from) * math::Clamp01(elapsed / kSlideSeconds));
    co_await NextFrame();
  }
}

void TextBrifing::Describe(Fields<TextBrifing>& f) {
  f("m_hide_position", &TextBrifing::m_hide_position);
  f("m_start_position", &TextBrifing::m_start_position);
}

}  // namespace zr
