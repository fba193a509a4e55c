#pragma once

#include <string>
#include <vector>

#include "platform/core/multicast_event.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

// One page of level buttons. A button's level is the number in its object name
// ("Level_7" is level 7); only levels the saved progress has reached are shown.
class PanelWorld : public MenuSlidePanel {
  ZR_CLASS(PanelWorld)
 public:
  static constexpr int MAX_LEVEL_DESIGN = 10;

  struct BtnInfo {
    int level = 0;
    Ref<Button> button;
    // The button's own colour, dimmed while its level is locked.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
  };
  // How much of its colour a locked level's button keeps.
  static constexpr float kLockedShade = 0.8f;

  MulticastEvent<std::string> OnLoadLevel;
  MulticastEvent<int> OnPrevWorld;
  MulticastEvent<int> OnNextworld;
  MulticastEvent<int> OnHide;

  // The digits of an object name read as one number; 0 when it has none.
  static int LevelOfName(const std::string& name);

  PanelWorld();
  void OnCreate() override;
  void OnEnable() override;
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;
  bool isActivePanel() const override { return GetObject()->ActiveSelf(); }
  void ButtonUpdate();
  int CurrWorld() const { return m_curr_world; }
  const std::vector<BtnInfo>& Buttons() const { return m_buttons; }

  static void Describe(Fields<PanelWorld>& f);

 protected:
  // The highest level the progress can open, and the progress itself.
  virtual int MaxLevel() const { return MAX_LEVEL_DESIGN; }
  virtual int Progress() const;
  // Whether "TextWorld" shows the menu table's world title.
  virtual bool ShowsWorldTitle() const { return true; }

 private:
  int m_curr_world = 1;
  std::vector<BtnInfo> m_buttons;
  Ref<Text> m_text_world;
};

}  // namespace zr
