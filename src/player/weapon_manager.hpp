#pragma once

#include <array>
#include <string>

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/per_run.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "platform/input/key.hpp"

namespace zr {

class AbstractGun;
class ArmKick;
class PlayerStat;
class SpriteRenderer;
class Transform;
class WeaponItem;

// A player's three weapon slots and energy. Equips the selected slot (the gun model in
// the hand, the weapon's values in the player's stats and in the gun), reads the fire
// input, and meters shots with the energy stat: every shot costs energy and pauses the
// refill; an empty tank locks the weapon until it is full again (refilled five times as
// fast). Slots and the selected slot are saved per player.
class WeaponManager : public Component {
  ZR_CLASS(WeaponManager)
 public:
  using TypePlayer = Constants::TypePlayer;
  static constexpr int MAX_WEAPONS = Constants::MAX_WEAPONS;
  // Energy refill per second, normally and while the tank is locked after running dry.
  static constexpr float kRefillRate = 15.0f;
  static constexpr float kDepletedRefillRate = 75.0f;

  // The managers of player one and two; none when absent.
  static WeaponManager* GetWeaponMG_ONE() { return m_weapon_mg_one->Get(); }
  static WeaponManager* GetWeaponMG_TWO() { return m_weapon_mg_two->Get(); }

  // Fires the current gun once if it is ready and the tank is not locked.
  void Shoot();
  // Puts `weapon` (may be none) into `slot` and returns what was there; re-equips when
  // it is the current slot; saves the slot when asked. A slot outside 0-2 does nothing.
  WeaponItem* AddWeapons(int slot, WeaponItem* weapon, bool is_save);
  // Empties `slot` and returns what was there, with the same re-equip and save rules.
  WeaponItem* TakeWeapon(int slot, bool is_save);
  // Equips a slot (an empty one leaves the hand empty); publishes "CurrGunChanged".
  void SetCurrWeapon(int slot, bool is_save);
  // Fills the slots from the saved state; a fresh save gets the default weapons.
  void Load();
  void SaveSlot(int slot);
  void SaveWeaponCurr(int slot);
  // The current weapon's family; ARM for an empty hand.
  Constants::TypeWeapon GetCurrTypeWeapon() const;

  // Bus handlers; each acts only for this manager's own player.
  void NextWeapons(TypePlayer type_player);
  void SetCurrWeapons(int slot, TypePlayer type_player);

  Transform* GetGunTransform() const;
  WeaponItem* GetCurrWeapoItem() const { return m_curr_item; }
  WeaponItem* GetWeaponSlot(int slot) const;
  int GetCurrSlot() const { return m_curr_slot; }
  AbstractGun* GetCurrGun() const { return m_curr_gun.Get(); }
  bool IsReloadEnergy() const { return m_is_reload_energy; }
  float EnergyCooldown() const { return m_energy_cooldown; }
  TypePlayer GetTypePlayer() const { return m_type_pl; }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  static void Describe(Fields<WeaponManager>& f);

 private:
  // Loads the weapons either player's slots hold (or the default ones) while the scene
  // builds, so their pictures are made ready with the scene's; Load picks them up.
  static void LoadSlotWeapons();
  void RefillEnergy();
  void ReadFireInput();
  void PutAwayGun();
  void EquipItem(WeaponItem& item);

  TypePlayer m_type_pl = TypePlayer::PLAYERONE;
  const char* m_pl_type = Constants::PL_1;
  Ref<Object> m_gun_slot;
  std::array<WeaponItem*, MAX_WEAPONS> m_weapon_slots{};
  Ref<AbstractGun> m_curr_gun;
  PlayerStat* m_player_stat = nullptr;
  Ref<SpriteRenderer> m_body_sprite;
  WeaponItem* m_prev_weapon_item = nullptr;
  WeaponItem* m_curr_item = nullptr;
  int m_curr_slot = 0;
  bool m_is_reload_energy = false;
  float m_energy_cooldown = 0.0f;
  float m_time_energy_reload = 1.0f;
  float m_recharge_time = 0.8f;
  Ref<ArmKick> m_arm_kick;
  std::string m_str_shoot = "Shoot";
  Key m_key_shoot_brouser = Key::Space;
  Key m_key_shoot_brouser_alternative = Key::LeftControl;
  Key m_key_next_weapon = Key::Q;

  static inline PerRun<Ref<WeaponManager>, struct WeaponManagerOneTag> m_weapon_mg_one;
  static inline PerRun<Ref<WeaponManager>, struct WeaponManagerTwoTag> m_weapon_mg_two;
};

}  // namespace zr
