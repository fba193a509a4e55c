#pragma once

#include <optional>
#include <string>

#include "platform/core/color.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "platform/input/key.hpp"

namespace zr {

class Button;
class Image;
class VirtualButton;

// The context "use" button: it fades in (game time) when a player stands at something
// usable ("PlEntry") and out when they leave ("PlExit"); it is only interactable once
// fully shown. On a keyboard the E and M keys press it as a tap would.
class ButtonActivateAnimation : public Component {
  ZR_CLASS(ButtonActivateAnimation)
 public:
  static constexpr float kFadeTime = 0.5f;  // game seconds

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  static void Describe(Fields<ButtonActivateAnimation>& f);

 private:
  void PlEntry();
  void PlExit();
  Routine Fade(float from, float to, bool interactable_at_end, bool off_at_end);
  bool KeyWentDown(const std::optional<Key>& key) const;

  Ref<Image> m_image;
  Ref<Button> m_button;
  Ref<VirtualButton> m_button_handler;
  Color m_color_image{};
  std::string m_key_activate_E = "E";
  std::string m_key_activate_M = "M";
  std::optional<Key> m_key_e;
  std::optional<Key> m_key_m;
};

}  // namespace zr
