#pragma once

#include <functional>
#include <string>

#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;
class Text;

// The local rewarded advert on screen: a full-screen panel over everything that counts
// down in real seconds ("Panel/TextCountdown", its words taken from the undrawn labels
// "Pattern", with "{0}" for the seconds, and "Earned" below it, which the scene keeps in
// the player's language), reports the reward when the count
// reaches zero and closes with "Panel/ButtonClose" at any time. It survives scene
// loads, so an advert asked for in one scene finishes on its own.
class LocalAdvertScreen : public Component {
  ZR_CLASS(LocalAdvertScreen)
 public:
  using Callback = std::function<void()>;

  void OnCreate() override;
  void OnUpdate() override;

  // Starts the countdown; `earned` runs when it ends, `closed` when the user closes.
  void Begin(float seconds, Callback earned, Callback closed);
  void Close();
  float Remaining() const { return m_remaining; }
  bool IsEarned() const { return m_is_earned; }

  static void Describe(Fields<LocalAdvertScreen>& f);

 private:
  void ShowCountdown();
  // The holder's text, or `def` without one.
  static std::string TextOf(const Ref<Text>& holder, const char* def);

  float m_remaining = 0.0f;
  bool m_is_earned = false;
  bool m_is_closed = false;
  Callback m_earned;
  Callback m_closed;
  Ref<Text> m_text_countdown;
  Ref<Text> m_text_pattern;
  Ref<Text> m_text_earned;
  Ref<Button> m_button_close;
};

}  // namespace zr
