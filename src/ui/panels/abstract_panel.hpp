#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;
class CanvasGroup;
class Image;
class Text;

// The base of every dialog panel: the content ("Panel") slides in from far off screen
// while a dimming image fades in behind it, and slides out while the dimming fades
// away; then the content is switched off and the caller's completion runs. Slides and
// fades run on real time, so panels move while the game is paused.
class AbstractPanel : public Component {
  ZR_CLASS(AbstractPanel)
 public:
  using Callback = std::function<void()>;
  // Length of every dim-in, dim-out and group fade, in real seconds.
  static constexpr float kFadeTime = 0.5f;

  virtual bool isActivePanel() const = 0;
  virtual void ShowPanel(Callback callback) = 0;
  virtual void HidePanel(Callback callback) = 0;

  float TimeMove() const { return m_time_move; }
  // For scenes and animation events, which call methods without arguments.
  void ShowFromScene() { ShowPanel(nullptr); }
  void HideFromScene() { HidePanel(nullptr); }

  static void Describe(Fields<AbstractPanel>& f);

 protected:
  // Slides `panel` from `pos_start` to `pos_move` (local positions) in `m_time_move`
  // real seconds, then runs `callback`. With no slide time the callback runs at once.
  Routine MovePanel(Vector3 pos_start, Vector3 pos_move, Ref<Object> panel, Callback callback);
  // The dimming image's alpha from `from` to `to` in kFadeTime real seconds, colour
  // kept; `switch_off` turns the image and its object off at the end.
  Routine FadeDim(Ref<Image> image, float from, float to, bool switch_off);
  // The group's opacity from `from` to `to` in kFadeTime real seconds, then `done`.
  Routine FadeGroup(Ref<CanvasGroup> group, float from, float to, Callback done);

  // Finds "Panel" and the dimming image (and the group on it) below this object and
  // switches both off, as every panel does when it is created.
  void FindPanelParts(std::string_view fade_path);
  Button* FindButton(std::string_view path) const;
  // The buttons keys and controllers reach first and press to go back (either may be none).
  static void SetFocusRoles(Button* primary, Button* back);
  Text* FindText(std::string_view path) const;
  Image* FindImage(std::string_view path) const;
  // A sibling panel (a child of this panel's parent) of the given type.
  template <class T>
  T* FindSiblingPanel(std::string_view name) const;

  // The standard show: dim in to `m_dim_alpha`, switch "Panel" on and slide it from
  // `m_start_position` to `rest`. Starts a new showing.
  void StandardShow(Vector3 rest);
  // The standard hide: dim out, slide from `rest` to `m_hide_position`; at the end
  // "Panel" goes off and `closing` runs.
  void StandardHide(Vector3 rest, Callback closing);
  // Group-fading panels: "ImageFade" on and its opacity 0 to 1 (a new showing); and
  // 1 to 0, then "ImageFade" off and `closing`.
  void GroupShow();
  void GroupHide(Callback closing);
  void SwitchDimOn();
  // A text of the level-interface table, `def` when it is missing.
  static std::string LevelUiText(std::string_view key, std::string_view def);
  // The closing steps of panels that slow or stop the game: `callback`, then normal speed.
  static Callback ThenNormalSpeed(Callback callback);

  // The clock of slides and fades: real time, so panels move while the game is paused.
  virtual float FrameTime() const;
  bool IsPanelOn() const;
  // A new showing: confirmations are accepted again.
  void BeginShowing() { m_confirmed = false; }
  // True for the first confirmation of a showing only, so a button tapped twice during
  // its slide acts once.
  bool TakeConfirmation();

  float m_time_move = 1.0f;
  float m_dim_alpha = 0.7f;
  Vector3 m_start_position{};
  Vector3 m_hide_position{};
  Ref<Object> m_panel;
  Ref<Image> m_img_fade;
  Ref<CanvasGroup> m_canvas_group;

 private:
  bool m_confirmed = false;
};

template <class T>
T* AbstractPanel::FindSiblingPanel(std::string_view name) const {
  const Object* parent = GetObject()->Parent();
  Object* sibling = parent ? parent->Find(name) : nullptr;
  return sibling ? sibling->GetComponent<T>() : nullptr;
}

}  // namespace zr
