/*
 * Runs a charge meter that fills with reported damage and, once full, lets a player fire the super
 * weapon by button or key. Messenger events change the charge or the icon while the component is
 * enabled. Both ways of firing go through Activate, which broadcasts the shot, empties the meter
 * and starts a lock during which damage adds nothing. Refresh must follow each change of the
 * charge, since it alone updates the images.
 */
#include "player/hud/super_weapon_activate.hpp"

#include <algorithm>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "player/player_rumble.hpp"
#include "shared/progress/level_number.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperWeaponActivate);

// Levels go in pairs, so level 3 needs 4000; a number outside 0 to 7 keeps the component's own
// maximum.
float SuperWeaponActivate::ChargeForLevel(int level, float own_max) {
  switch (level) {
    case 0:
    case 1: return 2000.0f;
    case 2:
    case 3: return 4000.0f;
    case 4:
    case 5: return 6000.0f;
    case 6:
    case 7: return 8000.0f;
    default: return own_max;
  }
}

void SuperWeaponActivate::OnCreate() {
  m_number_curr_scene = CurrentLevelNumber();
  if (Object* button = GetObject()->Find("ButtonSuperWeaponActivate")) {
    m_button_super_weapon_activate.Reset(button->GetComponent<Button>());
    m_image_weapon.Reset(button->GetComponent<Image>());
  }
  if (Object* red = GetObject()->Find("Red")) m_image_red.Reset(red->GetComponent<Image>());
  if (Button* button = m_button_super_weapon_activate.Get())
    button->OnClick().Add(this, &SuperWeaponActivate::Activate);
  // For player two this replaces whatever key the field held.
  if (m_type_player == TypePlayer::PLAYERTWO) m_key_super_weapons = Key::J;
}

void SuperWeaponActivate::OnStart() {
  m_max_damage = ChargeForLevel(m_number_curr_scene, m_max_damage);
  // Every level starts with a full meter.
  m_curr_damage = m_max_damage;
  Refresh();
}

void SuperWeaponActivate::OnEnable() {
  Messenger::AddListener(GameEvents::DMG, this, &SuperWeaponActivate::OnDmg);
  Messenger::AddListener(GameEvents::SUPER_WEAPON_ICON_UPDATE, this, &SuperWeaponActivate::OnIconUpdate);
  Messenger::AddListener(GameEvents::SUPER_WEAPON_FULL, this, &SuperWeaponActivate::OnFull);
}

void SuperWeaponActivate::OnDisable() {
  Messenger::RemoveListener(GameEvents::DMG, this, &SuperWeaponActivate::OnDmg);
  Messenger::RemoveListener(GameEvents::SUPER_WEAPON_ICON_UPDATE, this, &SuperWeaponActivate::OnIconUpdate);
  Messenger::RemoveListener(GameEvents::SUPER_WEAPON_FULL, this, &SuperWeaponActivate::OnFull);
}

// The event names no player, so every enabled meter outside its lock gains the amount. The sum is
// capped: 1900 plus 300 with a maximum of 2000 gives 2000.
void SuperWeaponActivate::OnDmg(float amount) {
  if (m_cooldown > 0.0f) return;
  m_curr_damage = std::min(m_curr_damage + amount, m_max_damage);
  Refresh();
}

void SuperWeaponActivate::OnFull() {
  // Ends the lock too, so a meter just fired can fire again at once.
  m_cooldown = 0.0f;
  m_curr_damage = m_max_damage;
  Refresh();
}

void SuperWeaponActivate::OnIconUpdate(TypePlayer type_player, Sprite* icon) {
  if (type_player != m_type_player) return;
  if (Image* image = m_image_weapon.Get()) image->SetSprite(icon);
}

void SuperWeaponActivate::OnUpdate() {
  if (m_cooldown > 0.0f) m_cooldown -= Time::DeltaTime();
  if (Input::GetKeyDown(m_key_super_weapons)) Activate();
}

void SuperWeaponActivate::Activate() {
  // An early press changes nothing, so callers need not check the charge.
  if (Constants::IS_BLOCK_CONTROLL || m_curr_damage < m_max_damage) return;
  Messenger::Broadcast(GameEvents::SUPER_WEAPON_ACTIVATE, m_type_player, m_number_curr_scene);
  PlayerRumble::SuperWeapon(m_type_player);
  // Emptied after the broadcast, so charge gained while listeners run is discarded.
  m_curr_damage = 0.0f;
  m_cooldown = kLockSeconds;
  Refresh();
}

void SuperWeaponActivate::Refresh() {
  // At 500 of 2000 the red image covers 0.75. A maximum of zero counts as full and avoids dividing
  // by zero.
  const float full = m_max_damage > 0.0f ? m_curr_damage / m_max_damage : 1.0f;
  if (Image* red = m_image_red.Get()) red->SetFillAmount(1.0f - full);
  if (Image* icon = m_image_weapon.Get()) {
    Color c = icon->GetColor();
    c.a = m_curr_damage >= m_max_damage ? 1.0f : 0.5f;
    icon->SetColor(c);
  }
}

void SuperWeaponActivate::Describe(Fields<SuperWeaponActivate>& f) {
  // Takes effect only outside levels 0 to 7, because OnStart overwrites it there.
  f("m_max_damage", &SuperWeaponActivate::m_max_damage);
  f("m_curr_damage", &SuperWeaponActivate::m_curr_damage, DumpOnly);
  f("m_number_curr_scene", &SuperWeaponActivate::m_number_curr_scene, DumpOnly);
  f("m_type_player", &SuperWeaponActivate::m_type_player);
  f("m_cooldown", &SuperWeaponActivate::m_cooldown, DumpOnly);
  f("m_key_super_weapons", &SuperWeaponActivate::m_key_super_weapons);
}

}  // namespace zr
