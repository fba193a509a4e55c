/*
 * Counts a local advert down in unscaled time and reports the outcome through the two callbacks
 * given to Begin. Begin has to come before the first update, because the count starts at zero and
 * an update at zero marks the reward as earned. Nothing resets the earned and closed flags, so one
 * screen serves one advert.
 */
#include "services/local_advert_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundations/text_pattern.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(LocalAdvertScreen);

void LocalAdvertScreen::OnCreate() {
  if (Object* t = GetObject()->Find("Panel/TextCountdown")) m_text_countdown.Reset(t->GetComponent<Text>());
  if (Object* t = GetObject()->Find("Panel/TextCountdown/Pattern")) m_text_pattern.Reset(t->GetComponent<Text>());
  if (Object* t = GetObject()->Find("Panel/TextCountdown/Earned")) m_text_earned.Reset(t->GetComponent<Text>());
  if (Object* b = GetObject()->Find("Panel/ButtonClose")) m_button_close.Reset(b->GetComponent<Button>());
  if (m_button_close) {
    m_button_close->OnClick().Add(this, &LocalAdvertScreen::Close);
    m_button_close->SetFocusPrimary(true);
    m_button_close->SetFocusBack(true);
  }
}

void LocalAdvertScreen::Begin(float seconds, Callback earned, Callback closed) {
  // A negative length becomes zero, so the next update earns the reward at once.
  m_remaining = std::max(0.0f, seconds);
  m_earned = std::move(earned);
  m_closed = std::move(closed);
  // The first count is written by the next update, once the labels holding the
  // countdown's words are in the player's language.
  if (m_text_countdown) m_text_countdown->SetText("");
}

void LocalAdvertScreen::OnUpdate() {
  if (m_is_earned || m_is_closed) return;
  m_remaining -= Time::UnscaledDeltaTime();
  if (m_remaining > 0.0f) {
    ShowCountdown();
    return;
  }
  m_remaining = 0.0f;
  m_is_earned = true;
  ShowCountdown();
  // The handler is moved out of the member before it runs, so it cannot be run a second time from
  // here.
  if (Callback earned = std::exchange(m_earned, nullptr)) earned();
}

void LocalAdvertScreen::ShowCountdown() {
  if (!m_text_countdown) return;
  // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1; zero is not shown as a number because
  // the earned text replaces it.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(m_remaining)));
  m_text_countdown->SetText(m_is_earned ? TextOf(m_text_earned, "Reward earned!")
                                        : FillPattern(TextOf(m_text_pattern, "Reward in {0}"), seconds));
}

std::string LocalAdvertScreen::TextOf(const Ref<Text>& holder, const char* def) {
  // An empty label counts as a missing one, so the built-in English words appear.
  return holder && !holder->GetText().empty() ? holder->GetText() : std::string(def);
}

void LocalAdvertScreen::Close() {
  if (m_is_closed) return;
  m_is_closed = true;
  // Dropping the reward handler releases what it captured; after an early close the reward can no
  // longer run.
  m_earned = nullptr;
  Engine::Current().Destroy(GetObject()->Root());
  if (Callback closed = std::exchange(m_closed, nullptr)) closed();
}

void LocalAdvertScreen::Describe(Fields<LocalAdvertScreen>& f) {
  f("m_remaining", &LocalAdvertScreen::m_remaining, DumpOnly);
  f("m_is_earned", &LocalAdvertScreen::m_is_earned, DumpOnly);
}

}  // namespace zr
