/*
 * Offers the weapon slots as buttons and reports which one is tapped. The ShowPanel that takes
 * pictures stores the callback and fills the slots before showing the panel. An accepted tap runs
 * that callback with a number counted from zero and then hides the panel, while the back button
 * hides it without a call.
 */
#include "ui/shop/panel_select_weapon.hpp"

#include <string>
#include <utility>

#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "ui/shop/shop_catalog.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSelectWeapon);

void PanelSelectWeapon::Describe(Fields<PanelSelectWeapon>& f) { f.Base<AbstractPanel>(); }

PanelSelectWeapon::PanelSelectWeapon() {
  m_time_move = 0.3f;
  m_dim_alpha = 0.8f;
  m_start_position = {0.0f, -3000.0f, 0.0f};
  m_hide_position = {0.0f, 3000.0f, 0.0f};
}

void PanelSelectWeapon::OnCreate() {
  FindPanelParts("Fade");
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  if (m_button_back) m_button_back->OnClick().Add(this, [this] { HidePanel(nullptr); });
  SetFocusRoles(nullptr, m_button_back.Get());
  for (int i = 0; i < Constants::MAX_WEAPONS; ++i) {
    const std::string path = "Panel/ButtonSlot_" + std::to_string(i + 1);
    m_button_slot[i].Reset(FindButton(path));
    m_image_slot[i].Reset(FindImage(path + "/Image"));
    if (m_button_slot[i]) m_button_slot[i]->OnClick().Add(this, [this, i] { Slot(i); });
  }
}

void PanelSelectWeapon::ShowPanel(Sprite* s1, Sprite* s2, Sprite* s3, SlotCallback callback) {
  m_callback = std::move(callback);
  // The array has three entries, so the loop below relies on MAX_WEAPONS being at most three.
  Sprite* pictures[] = {s1, s2, s3};
  for (int i = 0; i < Constants::MAX_WEAPONS; ++i) {
    ShopCatalog::ShowPicture(m_image_slot[i].Get(), pictures[i]);
  }
  ShowPanel(nullptr);
}

void PanelSelectWeapon::ShowPanel(Callback /*callback*/) { StandardShow({}); }

void PanelSelectWeapon::HidePanel(Callback /*callback*/) { StandardHide({}, nullptr); }

void PanelSelectWeapon::Slot(int number) {
  // A tap is dropped when the panel is off or TakeConfirmation returns false, so neither the
  // callback nor the hiding happens.
  if (!isActivePanel() || !TakeConfirmation()) return;
  if (m_callback) m_callback(number);
  HidePanel(nullptr);
}

}  // namespace zr
