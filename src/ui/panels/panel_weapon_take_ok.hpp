#pragma once

#include "ui/panels/abstract_panel.hpp"

namespace zr {

class WeaponItem;

// A weapon chest was opened: shows the weapon found (picture, name, damage) while game
// time stands still; play closes it.
class PanelWeaponTakeOk : public AbstractPanel {
  ZR_CLASS(PanelWeaponTakeOk)
 public:
  PanelWeaponTakeOk();
  void OnCreate() override;

  void Show(WeaponItem* weapon_item, Callback callback);
  void SetWeaponItem(WeaponItem* weapon_item) { m_weapon_item = weapon_item; }
  WeaponItem* GetWeaponItem() const { return m_weapon_item; }
  // Fills the dialog from the weapon; without one it keeps what it showed.
  void UpdateUI();
  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(Callback callback) override;
  // After the slide-out: "Panel" off, `callback`, then normal speed.
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelWeaponTakeOk>& f);

 private:
  void Play();

  Ref<Image> m_image_avatar;
  Ref<Text> m_text_name;
  Ref<Button> m_button_play;
  Ref<Text> m_text_damage;
  WeaponItem* m_weapon_item = nullptr;
};

}  // namespace zr
