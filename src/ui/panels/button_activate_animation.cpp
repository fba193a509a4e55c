/*
 * Two messenger events fade the button's image in and out, and keys polled each frame press the
 * button while it is interactable. OnCreate remembers the image's colour and switches off image
 * and interaction, which sets the starting state for the first PlEntry. PlEntry fades up to the
 * remembered alpha and PlExit fades down from it. Each stops the running fade first, so the latest
 * event decides the final state.
 */
#include "ui/panels/button_activate_animation.hpp"

#include <algorithm>

#include "foundations/game_events.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/virtual_button.hpp"

namespace zr {

ZR_REGISTER_CLASS(ButtonActivateAnimation);

namespace {
std::optional<Key> ResolveKey(const std::string& name) {
  std::optional<Key> key = KeyFromName(name);
  // An empty name means no key and is not logged. An unknown name also leaves the key unset, and
  // KeyWentDown then returns false for it.
  if (!key && !name.empty()) Log::Warning("ButtonActivateAnimation: unknown key '" + name + "'");
  return key;
}
}  // namespace

void ButtonActivateAnimation::OnCreate() {
  m_image.Reset(GetObject()->GetComponent<Image>());
  m_button.Reset(GetObject()->GetComponent<Button>());
  m_button_handler.Reset(GetObject()->GetComponent<VirtualButton>());
  m_key_e = ResolveKey(m_key_activate_E);
  m_key_m = ResolveKey(m_key_activate_M);
  if (m_image) {
    // Must be read before the first fade writes to the image, as Fade takes its colour and full
    // alpha from this copy.
    m_color_image = m_image->GetColor();
    m_image->SetEnabled(false);
  }
  if (m_button) m_button->SetInteractable(false);
}

void ButtonActivateAnimation::OnEnable() {
  Messenger::AddListener(GameEvents::PL_ENTRY, this, &ButtonActivateAnimation::PlEntry);
  Messenger::AddListener(GameEvents::PL_EXIT, this, &ButtonActivateAnimation::PlExit);
}

void ButtonActivateAnimation::OnDisable() {
  Messenger::RemoveListener(GameEvents::PL_ENTRY, this, &ButtonActivateAnimation::PlEntry);
  Messenger::RemoveListener(GameEvents::PL_EXIT, this, &ButtonActivateAnimation::PlExit);
}

void ButtonActivateAnimation::PlEntry() {
  // A fade-out left running would switch the image off in the middle of the new fade-in.
  StopAllRoutines();
  if (m_image) m_image->SetEnabled(true);
  StartRoutine(Fade(0.0f, m_color_image.a, true, false));
}

void ButtonActivateAnimation::PlExit() {
  StopAllRoutines();
  // Interaction ends at once rather than after the fade, so a button that is fading out cannot be
  // pressed.
  if (m_button) m_button->SetInteractable(false);
  StartRoutine(Fade(m_color_image.a, 0.0f, false, true));
}

Routine ButtonActivateAnimation::Fade(float from, float to, bool interactable_at_end, bool off_at_end) {
  float elapsed = 0.0f;
  while (true) {
    if (m_image) {
      Color c = m_color_image;
      // With a remembered alpha of 0.8, a fade-in that has run 0.25 of its 0.5 seconds draws 0.4.
      c.a = from + (to - from) * std::clamp(elapsed / kFadeTime, 0.0f, 1.0f);
      m_image->SetColor(c);
    }
    if (elapsed >= kFadeTime) break;
    co_await NextFrame();
    elapsed += Time::DeltaTime();
  }
  if (interactable_at_end && m_button) m_button->SetInteractable(true);
  if (off_at_end && m_image) m_image->SetEnabled(false);
}

bool ButtonActivateAnimation::KeyWentDown(const std::optional<Key>& key) const {
  return key && Input::GetKeyDown(*key);
}

void ButtonActivateAnimation::OnUpdate() {
  if (!KeyWentDown(m_key_e) && !KeyWentDown(m_key_m)) return;
  // Holds the keys to the same rule as a tap: they do nothing until the fade-in has finished.
  if (!m_button || !m_button->Interactable() || !m_button_handler) return;
  // Press and release follow each other in one update, so holding the key down does not hold the
  // button.
  m_button_handler->Press();
  m_button_handler->Release();
}

void ButtonActivateAnimation::Describe(Fields<ButtonActivateAnimation>& f) {
  f("m_key_activate_E", &ButtonActivateAnimation::m_key_activate_E);
  f("m_key_activate_M", &ButtonActivateAnimation::m_key_activate_M);
}

}  // namespace zr
