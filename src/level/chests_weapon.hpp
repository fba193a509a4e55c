#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Animator;
class Sprite;
class SpriteRenderer;
class WeaponItem;

// A chest hiding a weapon: a player standing at it and pressing "Activate" opens it,
// which unlocks the weapon for good (its saved mark) and shows the weapon dialog
// ("PanelWeaponTakeOk"). A chest whose weapon was found before starts open.
class ChestsWeapon : public Component {
  ZR_CLASS(ChestsWeapon)
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }
  bool IsTake() const { return m_is_take; }

  static void Describe(Fields<ChestsWeapon>& f);

 private:
  void ShowOpen(bool open);

  WeaponItem* m_weapon_item = nullptr;
  Sprite* m_sprite_open = nullptr;
  Sprite* m_sprite_close = nullptr;
  Ref<SpriteRenderer> m_sprite_renderer;
  bool m_is_activate = false;
  bool m_is_take = false;
  // Played by the sound manager when the chest opens; empty plays nothing.
  std::string m_sound_chest_open;
  Ref<Animator> m_animator;
};

}  // namespace zr
