#pragma once

#include "platform/core/vector3.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

// A panel of the menus and shops whose content "Panel" slides between a start
// position, its resting place and a hide position on real time. The resting place is
// where the scene put "Panel"; the content is switched off when the panel is created.
// While a slide runs, `isMovePanel` is true.
class MenuSlidePanel : public AbstractPanel {
  ZR_CLASS(MenuSlidePanel)
 public:
  void OnCreate() override;

  bool isActivePanel() const override { return IsPanelOn(); }
  bool isMovePanel() const { return m_is_move_panel; }
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  static void Describe(Fields<MenuSlidePanel>& f);

 protected:
  // Stops running routines, switches "Panel" on and slides it in; `done` runs at the end.
  void SlideIn(Callback done = nullptr);
  // Slides "Panel" out and switches it off; `done` runs at the end.
  void SlideOut(Callback done = nullptr);
  // A dimming image below the panel, faded from 0 to `alpha` and back on real time.
  void FindDim(std::string_view path);
  void DimIn(float alpha);
  void DimOut(float alpha);

  Vector3 m_rest_position{};
  bool m_is_move_panel = false;
};

}  // namespace zr
