/*
 * Presents a found weapon while game time is stopped. Show stores the weapon, fills the widgets
 * through UpdateUI and then slides the panel in; Play slides it out, and normal speed returns at
 * the end of that slide.
 */
#include "ui/panels/panel_weapon_take_ok.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "foundations/weapon_item.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelWeaponTakeOk);

// The start and hide positions mirror each other, so the panel enters from one side and leaves by
// the other.
PanelWeaponTakeOk::PanelWeaponTakeOk() {
  m_time_move = 0.5f;
  m_dim_alpha = 0.7f;
  m_start_position = {8000.0f, 0.0f, 0.0f};
  m_hide_position = {-8000.0f, 0.0f, 0.0f};
}

void PanelWeaponTakeOk::OnCreate() {
  FindPanelParts("ImageFade");
  m_image_avatar.Reset(FindImage("Panel/ImageBgWeapons/ImageAvatar"));
  m_text_name.Reset(FindText("Panel/ImageBgNameWeapon/Text"));
  m_button_play.Reset(FindButton("Panel/ButtonPlay"));
  m_text_damage.Reset(FindText("Panel/TextDamage"));
  // The dialog has a single button, so it takes both focus roles.
  SetFocusRoles(m_button_play.Get(), m_button_play.Get());
  if (m_button_play) m_button_play->OnClick().Add(this, &PanelWeaponTakeOk::Play);
}

// The widgets are filled before the slide starts, so the previous weapon is not seen coming in.
void PanelWeaponTakeOk::Show(WeaponItem* weapon_item, Callback callback) {
  m_weapon_item = weapon_item;
  UpdateUI();
  ShowPanel(std::move(callback));
}

void PanelWeaponTakeOk::UpdateUI() {
  if (!m_weapon_item) return;
  if (m_image_avatar) m_image_avatar->SetSprite(m_weapon_item->Icon());
  if (m_text_name) m_text_name->SetText(m_weapon_item->Name());
  // Damage is shown as a whole number with halves going away from zero: 12.5 reads "13".
  if (m_text_damage) m_text_damage->SetText(std::to_string(std::lround(m_weapon_item->GetDamage())));
}

void PanelWeaponTakeOk::ShowPanel(Callback /*callback*/) {
  Time::SetTimeScale(0.0f);
  StandardShow({});
}

void PanelWeaponTakeOk::HidePanel(Callback callback) { StandardHide({}, ThenNormalSpeed(std::move(callback))); }

void PanelWeaponTakeOk::Play() {
  if (TakeConfirmation()) HidePanel(nullptr);
}

void PanelWeaponTakeOk::Describe(Fields<PanelWeaponTakeOk>& f) {
  f.Base<AbstractPanel>();
  f("m_weapon_item", &PanelWeaponTakeOk::m_weapon_item);
}

}  // namespace zr
