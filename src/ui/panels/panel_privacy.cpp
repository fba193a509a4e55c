/*
 * Fades the privacy text in and out as one group. OnCreate wires the widgets under "ImageFade";
 * while the component is enabled, a PRIVACY_SHOW broadcast leads to ShowPanel, and the back button
 * goes through Back to HidePanel.
 */
#include "ui/panels/panel_privacy.hpp"

#include <utility>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelPrivacy);

void PanelPrivacy::Describe(Fields<PanelPrivacy>& f) { f.Base<AbstractPanel>(); }

void PanelPrivacy::OnCreate() {
  FindPanelParts("ImageFade");
  if (Object* view = GetObject()->Find("ImageFade/View")) m_scroll.Reset(view->GetComponent<ScrollRect>());
  if (Button* b = FindButton("ImageFade/ButtonBack")) b->OnClick().Add(this, &PanelPrivacy::Back);
  // Both scroll lambdas test m_scroll at the press, because the lookup above leaves it unset when
  // the view is absent.
  if (Button* b = FindButton("ImageFade/ButtonUp"))
    b->OnClick().Add(this, [this] {
      if (m_scroll) m_scroll->ScrollPage(-1);
    });
  if (Button* b = FindButton("ImageFade/ButtonDown"))
    b->OnClick().Add(this, [this] {
      if (m_scroll) m_scroll->ScrollPage(1);
    });
}

// OnDisable must name the same event and method, or a disabled panel would still open on the
// broadcast.
void PanelPrivacy::OnEnable() { Messenger::AddListener(GameEvents::PRIVACY_SHOW, this, &PanelPrivacy::OnShowEvent); }

void PanelPrivacy::OnDisable() {
  Messenger::RemoveListener(GameEvents::PRIVACY_SHOW, this, &PanelPrivacy::OnShowEvent);
}

bool PanelPrivacy::isActivePanel() const { return m_img_fade && m_img_fade->GetObject()->ActiveSelf(); }

void PanelPrivacy::ShowPanel(Callback /*callback*/) {
  GroupShow();
  // Every opening starts at the top of the text.
  if (m_scroll) m_scroll->ScrollToTop();
}

void PanelPrivacy::HidePanel(Callback callback) { GroupHide(std::move(callback)); }

// TakeConfirmation() gates the press, so tapping again during the fade does not start a second
// hide.
void PanelPrivacy::Back() {
  if (TakeConfirmation()) HidePanel(nullptr);
}

}  // namespace zr
