/*
 * Slides a panel's "Panel" child between three local positions with the inherited MovePanel
 * routine. Derived classes set the start and hide positions in their constructors, while the rest
 * position is read from the scene in OnCreate, so that has to run before a slide.
 */
#include "ui/menu/menu_slide_panel.hpp"

#include <utility>

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/image.hpp"

namespace zr {

ZR_REGISTER_CLASS(MenuSlidePanel);

void MenuSlidePanel::Describe(Fields<MenuSlidePanel>& f) { f.Base<AbstractPanel>(); }

void MenuSlidePanel::OnCreate() {
  m_panel.Reset(GetObject()->Find("Panel"));
  if (m_panel) {
    m_rest_position = m_panel->GetTransform().LocalPosition();
    m_panel->SetActive(false);
  }
}

void MenuSlidePanel::ShowPanel(Callback /*callback*/) { SlideIn(); }

void MenuSlidePanel::HidePanel(Callback /*callback*/) { SlideOut(); }

// Stopping the routines first ends a slide out still under way, whose closing step would switch
// the content off again.
void MenuSlidePanel::SlideIn(Callback done) {
  StopAllRoutines();
  BeginShowing();
  if (m_panel) m_panel->SetActive(true);
  m_is_move_panel = true;
  StartRoutine(MovePanel(m_start_position, m_rest_position, m_panel, [this, done = std::move(done)] {
    m_is_move_panel = false;
    if (done) done();
  }));
}

// Starts from the rest position wherever the content is now, and leaves other running routines
// alone.
void MenuSlidePanel::SlideOut(Callback done) {
  m_is_move_panel = true;
  StartRoutine(MovePanel(m_rest_position, m_hide_position, m_panel, [this, done = std::move(done)] {
    m_is_move_panel = false;
    if (m_panel) m_panel->SetActive(false);
    if (done) done();
  }));
}

void MenuSlidePanel::FindDim(std::string_view path) {
  m_img_fade.Reset(FindImage(path));
  if (m_img_fade) m_img_fade->GetObject()->SetActive(false);
}

void MenuSlidePanel::DimIn(float alpha) {
  SwitchDimOn();
  StartRoutine(FadeDim(m_img_fade, 0.0f, alpha, false));
}

void MenuSlidePanel::DimOut(float alpha) { StartRoutine(FadeDim(m_img_fade, alpha, 0.0f, true)); }

}  // namespace zr
