/*
 * Turns a press into a NEXT_WEAPONS broadcast and leaves the switch itself to whoever listens. The
 * icon is repainted when CURR_GUN_CHANGED comes back for the same player. The first icon is read
 * from the weapon manager once the lookup routine has found it.
 */
#include "player/hud/button_weapons_change.hpp"

#include "foundations/game_events.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "player/weapon_manager.hpp"

namespace zr {

ZR_REGISTER_CLASS(ButtonWeaponsChange);

void ButtonWeaponsChange::OnCreate() {
  m_image_icon.Reset(GetObject()->GetComponent<Image>());
  m_button_weapons_changed.Reset(GetObject()->GetComponent<Button>());
  if (Button* button = m_button_weapons_changed.Get()) button->OnClick().Add(this, &ButtonWeaponsChange::NextWeapon);
}

void ButtonWeaponsChange::OnStart() { StartRoutine(FindWeaponManager()); }

void ButtonWeaponsChange::OnEnable() {
  // Must match the removal in OnDisable in event, object and method, or a disabled button would go
  // on receiving the event.
  Messenger::AddListener(GameEvents::CURR_GUN_CHANGED, this, &ButtonWeaponsChange::OnCurrGunChanged);
}

void ButtonWeaponsChange::OnDisable() {
  Messenger::RemoveListener(GameEvents::CURR_GUN_CHANGED, this, &ButtonWeaponsChange::OnCurrGunChanged);
}

Routine ButtonWeaponsChange::FindWeaponManager() {
  for (;;) {
    // A null manager is not an error: the routine sleeps for a tenth of a second and asks again,
    // with no limit on the tries.
    WeaponManager* manager =
        m_type_player == TypePlayer::PLAYERONE ? WeaponManager::GetWeaponMG_ONE() : WeaponManager::GetWeaponMG_TWO();
    if (manager) {
      m_weapon_manager.Reset(manager);
      // The event reports only changes, so the weapon already in hand has to be read here.
      ShowWeapon(manager->GetCurrWeapoItem());
      co_return;
    }
    co_await Wait(kLookupRetrySeconds);
  }
}

void ButtonWeaponsChange::NextWeapon() { Messenger::Broadcast(GameEvents::NEXT_WEAPONS, m_type_player); }

void ButtonWeaponsChange::OnCurrGunChanged(WeaponItem* item, TypePlayer type_player) {
  // The event names a player because both players' changes arrive through it; without the test one
  // button would show the other's gun.
  if (type_player == m_type_player) ShowWeapon(item);
}

void ButtonWeaponsChange::ShowWeapon(const WeaponItem* item) {
  Image* icon = m_image_icon.Get();
  if (!icon) return;
  // An empty hand and an item without an icon both show the arm.
  icon->SetSprite(item && item->Icon() ? item->Icon() : m_sprite_arm);
}

void ButtonWeaponsChange::Describe(Fields<ButtonWeaponsChange>& f) {
  f("m_type_player", &ButtonWeaponsChange::m_type_player);
  f("m_sprite_arm", &ButtonWeaponsChange::m_sprite_arm);
  f("m_weapon_manager", &ButtonWeaponsChange::m_weapon_manager);
}

}  // namespace zr
