/*
 * Supplies the parts and animations that panels share: lookup of children, a sliding panel with a
 * dimming image, and a fade of a whole CanvasGroup. The show and hide methods stop what is
 * running, then start coroutines that advance once a frame by FrameTime. Switching objects off and
 * calling the closing callback happen at the end of those coroutines, so a hide that a new show
 * interrupts midway does neither.
 */
#include "ui/panels/abstract_panel.hpp"

#include <algorithm>
#include <string>

#include "localisation/language_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(AbstractPanel);

namespace {

float Fraction(float elapsed, float total) { return total > 0.0f ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f; }

template <class T>
T* FindOn(const Object& root, std::string_view path) {
  Object* o = root.Find(path);
  T* c = o ? o->GetComponent<T>() : nullptr;
  if (!c) Log::Warning("Panel '" + root.Name() + "': no " + T::kClassName + " at '" + std::string(path) + "'");
  return c;
}

}  // namespace

// With a total of 0.5 and frames of 0.2 the steps are 0, 0.4 and 0.8 of the way, and the loop ends
// at 0.6 seconds; the line after it puts the panel exactly on pos_move. With a total of 0 the
// panel is not moved at all, yet the callback still runs.
Routine AbstractPanel::MovePanel(Vector3 pos_start, Vector3 pos_move, Ref<Object> panel, Callback callback) {
  const float total = m_time_move;
  float elapsed = 0.0f;
  while (total > elapsed) {
    if (panel) panel->GetTransform().SetLocalPosition(Vector3::Lerp(pos_start, pos_move, Fraction(elapsed, total)));
    co_await NextFrame();
    elapsed += FrameTime();
  }
  if (panel && total > 0.0f) panel->GetTransform().SetLocalPosition(pos_move);
  if (callback) callback();
}

Routine AbstractPanel::FadeDim(Ref<Image> image, float from, float to, bool switch_off) {
  float elapsed = 0.0f;
  // The test for the end comes after the colour is set, so the last pass writes the full target
  // alpha. Only alpha is changed; the rest of the colour is read afresh each time.
  while (true) {
    const float t = Fraction(elapsed, kFadeTime);
    if (image) {
      Color c = image->GetColor();
      c.a = from + (to - from) * t;
      image->SetColor(c);
    }
    if (elapsed >= kFadeTime) break;
    co_await NextFrame();
    elapsed += FrameTime();
  }
  if (switch_off && image) {
    image->SetEnabled(false);
    image->GetObject()->SetActive(false);
  }
}

Routine AbstractPanel::FadeGroup(Ref<CanvasGroup> group, float from, float to, Callback done) {
  float elapsed = 0.0f;
  while (true) {
    if (group) group->SetAlpha(from + (to - from) * Fraction(elapsed, kFadeTime));
    if (elapsed >= kFadeTime) break;
    co_await NextFrame();
    elapsed += FrameTime();
  }
  if (done) done();
}

void AbstractPanel::FindPanelParts(std::string_view fade_path) {
  m_panel.Reset(GetObject()->Find("Panel"));
  m_img_fade.Reset(FindOn<Image>(*GetObject(), fade_path));
  // The group is looked for on the dim image's object, so without that image there is none.
  if (m_img_fade) m_canvas_group.Reset(m_img_fade->GetObject()->GetComponent<CanvasGroup>());
  if (m_panel) m_panel->SetActive(false);
  if (m_img_fade) m_img_fade->GetObject()->SetActive(false);
}

Button* AbstractPanel::FindButton(std::string_view path) const { return FindOn<Button>(*GetObject(), path); }

void AbstractPanel::SetFocusRoles(Button* primary, Button* back) {
  if (primary) primary->SetFocusPrimary(true);
  if (back) back->SetFocusBack(true);
}
Text* AbstractPanel::FindText(std::string_view path) const { return FindOn<Text>(*GetObject(), path); }
Image* AbstractPanel::FindImage(std::string_view path) const { return FindOn<Image>(*GetObject(), path); }

void AbstractPanel::SwitchDimOn() {
  if (!m_img_fade) return;
  m_img_fade->GetObject()->SetActive(true);
  m_img_fade->SetEnabled(true);
}

void AbstractPanel::StandardShow(Vector3 rest) {
  BeginShowing();
  StopAllRoutines();
  SwitchDimOn();
  StartRoutine(FadeDim(m_img_fade, 0.0f, m_dim_alpha, false));
  if (m_panel) m_panel->SetActive(true);
  StartRoutine(MovePanel(m_start_position, rest, m_panel, nullptr));
}

void AbstractPanel::StandardHide(Vector3 rest, Callback closing) {
  StopAllRoutines();
  StartRoutine(FadeDim(m_img_fade, m_dim_alpha, 0.0f, true));
  // The closing callback waits for the slide, not for the dim: the one lasts m_time_move, the
  // other kFadeTime. The lambda owns its Ref and callback, as it can run after this method has
  // returned.
  StartRoutine(MovePanel(rest, m_hide_position, m_panel, [panel = m_panel, closing = std::move(closing)] {
    if (panel) panel->SetActive(false);
    if (closing) closing();
  }));
}

void AbstractPanel::GroupShow() {
  BeginShowing();
  StopAllRoutines();
  SwitchDimOn();
  StartRoutine(FadeGroup(m_canvas_group, 0.0f, 1.0f, nullptr));
}

void AbstractPanel::GroupHide(Callback closing) {
  StopAllRoutines();
  StartRoutine(FadeGroup(m_canvas_group, 1.0f, 0.0f, [image = m_img_fade, closing = std::move(closing)] {
    if (image) {
      image->SetEnabled(false);
      image->GetObject()->SetActive(false);
    }
    if (closing) closing();
  }));
}

// The time scale goes back to 1 after the callback, and also when there is none.
AbstractPanel::Callback AbstractPanel::ThenNormalSpeed(Callback callback) {
  return [callback = std::move(callback)] {
    if (callback) callback();
    Time::SetTimeScale(1.0f);
  };
}

std::string AbstractPanel::LevelUiText(std::string_view key, std::string_view def) {
  return LanguageManager::Text(LanguageManager::TypeLanguage::LEVEL_UI, key, def);
}

// Unscaled time lets panels move while the game is paused by a time scale of 0.
float AbstractPanel::FrameTime() const { return Time::UnscaledDeltaTime(); }

bool AbstractPanel::IsPanelOn() const { return m_panel && m_panel->ActiveSelf(); }

// Acts as a latch: the first call gets true and later ones false while m_confirmed stays set, so a
// double press confirms once.
bool AbstractPanel::TakeConfirmation() {
  if (m_confirmed) return false;
  m_confirmed = true;
  return true;
}

void AbstractPanel::Describe(Fields<AbstractPanel>& f) {
  f("m_time_move", &AbstractPanel::m_time_move);
  f("m_dim_alpha", &AbstractPanel::m_dim_alpha);
  f("m_start_position", &AbstractPanel::m_start_position);
  f("m_hide_position", &AbstractPanel::m_hide_position);
  f.Method("ShowPanel", &AbstractPanel::ShowFromScene);
  f.Method("HidePanel", &AbstractPanel::HideFromScene);
}

}  // namespace zr
