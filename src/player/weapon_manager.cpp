/*
 * Keeps the weapon slots of one player, equips the selected one and turns fire input into metered
 * shots. OnCreate finds the body parts and preloads weapons, OnStart settles which player this is,
 * and Load then fills the slots from the save. Every change of the held weapon goes through
 * SetCurrWeapon, which takes the old weapon's modifiers and model away before EquipItem applies
 * the new ones. Each frame refills energy first and then reads input, so Shoot works with the
 * current state of the tank. The damage packet belongs to the weapon item, not to this class.
 */
#include "player/weapon_manager.hpp"

#include <algorithm>

#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/shot_damage_roll.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/ui_module.hpp"
#include "player/arm_kick.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/abstract_gun.hpp"

namespace zr {

ZR_REGISTER_CLASS(WeaponManager);

// For player two, OnStart overwrites the button name and the three keys, so authored values for
// them count only for player one.
void WeaponManager::Describe(Fields<WeaponManager>& f) {
  f("m_gun_slot", &WeaponManager::m_gun_slot);
  f("m_time_energy_reload", &WeaponManager::m_time_energy_reload);
  f("m_recharge_time", &WeaponManager::m_recharge_time);
  f("m_curr_slot", &WeaponManager::m_curr_slot);
  f("m_energy_cooldown", &WeaponManager::m_energy_cooldown);
  f("m_str_shoot", &WeaponManager::m_str_shoot);
  f("m_key_shoot_brouser", &WeaponManager::m_key_shoot_brouser);
  f("m_key_shoot_brouser_alternative", &WeaponManager::m_key_shoot_brouser_alternative);
  f("m_key_next_weapon", &WeaponManager::m_key_next_weapon);
}

void WeaponManager::OnCreate() {
  m_weapon_slots.fill(nullptr);
  m_player_stat = GetObject()->GetComponent<PlayerStat>();
  if (m_player_stat && m_player_stat->GetTypePlayer() == TypePlayer::PLAYERTWO) m_pl_type = Constants::PL_2;
  // An authored slot wins; the search by path is only the fallback.
  if (!m_gun_slot) m_gun_slot.Reset(GetObject()->Find("Sprites/SlotGuns"));
  if (Object* body = GetObject()->Find("Sprites/Тело")) m_body_sprite.Reset(body->GetComponent<SpriteRenderer>());
  if (Object* arm = GetObject()->Find("Sprites/Arm")) m_arm_kick.Reset(arm->GetComponent<ArmKick>());
  LoadSlotWeapons();
}

// Runs for both players whichever one owns this manager, and drops the returned items because
// loading them is the whole purpose. A slot that was never saved falls back to its default weapon,
// the one Load would give a fresh save.
void WeaponManager::LoadSlotWeapons() {
  for (const TypePlayer player : {TypePlayer::PLAYERONE, TypePlayer::PLAYERTWO}) {
    for (int n = 0; n < MAX_WEAPONS; ++n) {
      const std::string name = SavedGame::WeaponNameSlot(player, n).value_or(SavedGame::kDefaultSlots[n].weapon);
      if (name != Constants::EMPTY_SLOT) WeaponItem::LoadByName(name);
    }
  }
}

// The player type has to be settled before Load, because every saved slot, level and selection is
// looked up by it. Without a PlayerStat the manager stays player one.
void WeaponManager::OnStart() {
  if (m_player_stat) m_type_pl = m_player_stat->GetTypePlayer();
  if (m_type_pl == TypePlayer::PLAYERTWO) {
    m_weapon_mg_two->Reset(this);
    m_str_shoot = "Shoot2";
    m_key_next_weapon = Key::K;
    m_key_shoot_brouser = Key::Keypad0;
    m_key_shoot_brouser_alternative = Key::RightControl;
  } else {
    m_weapon_mg_one->Reset(this);
  }
  Load();
}

void WeaponManager::OnEnable() {
  // Enabling lifts the empty-tank lock but leaves the energy and its pause as they were.
  m_is_reload_energy = false;
  Messenger::AddListener(GameEvents::NEXT_WEAPONS, this, &WeaponManager::NextWeapons);
  Messenger::AddListener(GameEvents::SET_CURR_WEAPONS, this, &WeaponManager::SetCurrWeapons);
}

void WeaponManager::OnDisable() {
  Messenger::RemoveListener(GameEvents::NEXT_WEAPONS, this, &WeaponManager::NextWeapons);
  Messenger::RemoveListener(GameEvents::SET_CURR_WEAPONS, this, &WeaponManager::SetCurrWeapons);
}

void WeaponManager::OnDestroy() {
  // Cleared only if it still points here, so a manager that has taken over the slot keeps its
  // registration.
  if (m_weapon_mg_one->Raw() == this) m_weapon_mg_one->Reset(nullptr);
  if (m_weapon_mg_two->Raw() == this) m_weapon_mg_two->Reset(nullptr);
}

Transform* WeaponManager::GetGunTransform() const {
  Object* slot = m_gun_slot.Get();
  return slot ? &slot->GetTransform() : nullptr;
}

// A number out of range gives the same answer as an empty slot.
WeaponItem* WeaponManager::GetWeaponSlot(int slot) const {
  return slot >= 0 && slot < MAX_WEAPONS ? m_weapon_slots[slot] : nullptr;
}

Constants::TypeWeapon WeaponManager::GetCurrTypeWeapon() const {
  return m_curr_item ? m_curr_item->GetTypeWeapon() : Constants::TypeWeapon::ARM;
}

WeaponItem* WeaponManager::AddWeapons(int slot, WeaponItem* weapon, bool is_save) {
  if (slot < 0 || slot >= MAX_WEAPONS) return nullptr;
  WeaponItem* previous = m_weapon_slots[slot];
  m_weapon_slots[slot] = weapon;
  // Must follow the write above, since SetCurrWeapon reads the item from the array. The selection
  // itself has not changed, so it is not saved again.
  if (slot == m_curr_slot) SetCurrWeapon(slot, false);
  if (is_save) SaveSlot(slot);
  return previous;
}

WeaponItem* WeaponManager::TakeWeapon(int slot, bool is_save) { return AddWeapons(slot, nullptr, is_save); }

// A name that was never saved and a slot saved as empty are different things. Only when all names
// are absent does the player get the defaults; someone who emptied every slot keeps empty hands.
void WeaponManager::Load() {
  int absent = 0;
  for (int n = 0; n < MAX_WEAPONS; ++n) {
    const std::optional<std::string> name = SavedGame::WeaponNameSlot(m_type_pl, n);
    if (!name) {
      ++absent;
      continue;
    }
    if (*name == Constants::EMPTY_SLOT) continue;
    // A saved name without a weapon asset leaves the slot empty (the loader logs it).
    WeaponItem* item = WeaponItem::LoadByName(*name);
    if (!item) continue;
    // Set before AddWeapons, which may equip the item at once if n is the current slot, and
    // equipping loads the level.
    item->SetLevel(SavedGame::WeaponLevelSlot(m_type_pl, n));
    AddWeapons(n, item, false);
  }
  if (absent == MAX_WEAPONS) {
    AddWeapons(0, WeaponItem::LoadByName(SavedGame::kDefaultSlots[0].weapon), true);
    // Saves the selection as well. With slot 0 current, adding the remaining defaults below does
    // not equip anything again.
    SetCurrWeapon(0, true);
    for (int n = 1; n < MAX_WEAPONS; ++n)
      AddWeapons(n, WeaponItem::LoadByName(SavedGame::kDefaultSlots[n].weapon), true);
  } else {
    // A saved number out of range is ignored, which leaves the current slot as it is.
    SetCurrWeapon(SavedGame::WeaponCurr(m_type_pl), false);
  }
  // Comes after equipping, so a health modifier on the weapon is already in place when health is
  // filled.
  if (m_player_stat) m_player_stat->CurrAllValueToMax();
}

void WeaponManager::SaveSlot(int slot) {
  if (slot < 0 || slot >= MAX_WEAPONS) return;
  const WeaponItem* item = m_weapon_slots[slot];
  if (!item) {
    // The marker and level -1 are written instead of leaving old data, so the next Load sees a
    // deliberately empty slot and not the former weapon.
    SavedGame::SetWeaponNameSlot(m_type_pl, slot, Constants::EMPTY_SLOT);
    SavedGame::SetWeaponLevelSlot(m_type_pl, slot, -1);
    return;
  }
  SavedGame::SetWeaponNameSlot(m_type_pl, slot, item->ResourceName());
  SavedGame::SetWeaponLevelSlot(m_type_pl, slot, item->Level());
}

void WeaponManager::SaveWeaponCurr(int slot) { SavedGame::SetWeaponCurr(m_type_pl, slot); }

void WeaponManager::SetCurrWeapon(int slot, bool is_save) {
  if (slot < 0 || slot >= MAX_WEAPONS) return;
  m_curr_slot = slot;
  if (is_save) SaveWeaponCurr(slot);
  m_curr_item = m_weapon_slots[slot];
  // m_prev_weapon_item is the item whose modifiers are on the player now. They come off even when
  // the same weapon is equipped again; otherwise each re-equip would add them once more. An empty
  // hand stores null here, so the next change has nothing to remove.
  if (m_prev_weapon_item && m_player_stat) m_player_stat->RemoveModifier(m_prev_weapon_item->Modifiers());
  m_prev_weapon_item = m_curr_item;
  PutAwayGun();
  if (m_curr_item) EquipItem(*m_curr_item);
  // Sent last, so listeners find the new gun and stats in place; the item is null for an empty
  // hand.
  Messenger::Broadcast(GameEvents::CURR_GUN_CHANGED, m_curr_item, m_type_pl);
}

void WeaponManager::PutAwayGun() {
  // With no current gun, Shoot returns early until EquipItem sets one.
  m_curr_gun.Reset(nullptr);
  if (Object* slot = m_gun_slot.Get()) {
    // A copy: a child that came from no pool is destroyed and leaves the list.
    const std::vector<Object*> children = slot->Children();
    for (Object* child : children) SimplePool::Despawn(child);
  }
  StopAllRoutines();
  if (ArmKick* arm = m_arm_kick.Get()) arm->GetObject()->SetActive(false);
}

void WeaponManager::EquipItem(WeaponItem& item) {
  // Comes before the getters below, so they return what the level load has put into the item.
  item.LoadLevel();
  if (m_player_stat) {
    const StatType damage_stat = Constants::ConvertTypeDamageToStatType(item.GetTypeDamage());
    if (StatValue* stat = damage_stat == StatType::NONE ? nullptr : m_player_stat->GetStat(damage_stat)) {
      // A base value is replaced, so it needs no undoing when the weapon changes. The modifiers
      // below are added and have to be taken off by SetCurrWeapon.
      stat->SetBaseValue(item.GetDamage());
    }
    if (StatValue* pierce = m_player_stat->GetStat(StatType::PIERCE_ARMOR)) pierce->SetBaseValue(item.GetPierceArmor());
    m_player_stat->AddModifier(item.Modifiers());
  }
  Object* slot = m_gun_slot.Get();
  if (const Object* prefab = item.GetWeaponPrefab(); prefab && slot) {
    Transform& slot_transform = slot->GetTransform();
    Object* gun_object = SimplePool::Spawn(prefab, slot_transform.Position(), slot_transform.Rotation());
    gun_object->SetParent(slot);
    // Lines the gun up with the hand, whatever angle it was spawned at.
    gun_object->GetTransform().SetLocalRotation(0.0f);
    gun_object->GetTransform().SetLocalScale(slot_transform.LocalScale());
    if (AbstractGun* gun = gun_object->GetComponent<AbstractGun>()) {
      m_curr_gun.Reset(gun);
      gun->SetShootingRate(item.GetFireRate());
      gun->SetAccuracyOfFire(item.GetAccuracy());
      if (SpriteRenderer* body = m_body_sprite.Get()) gun->SetColorArm(body->GetColor());
    }
  }
  // Fills in what stays the same between shots; Shoot rolls the damage and renews the sender each
  // time.
  DamageBox& packet = item.DamageBoxValue();
  packet.SetDamage(item.GetDamage());
  packet.SetFromObject(GetObject());
  packet.SetObjectDamage(Constants::ObjectDamage::ENEMY);
  packet.SetIsCriticalDamage(false);
  packet.SetTypeDamage(item.GetTypeDamage());
  packet.SetTypeWeapon(item.GetTypeWeapon());
}

void WeaponManager::OnUpdate() {
  // Stands before the death check, so energy goes on refilling while the player is dead.
  RefillEnergy();
  if (m_player_stat && m_player_stat->IsDead()) return;
  ReadFireInput();
}

void WeaponManager::RefillEnergy() {
  const float dt = Time::DeltaTime();
  if (m_energy_cooldown > 0.0f) m_energy_cooldown -= dt;
  StatValue* energy = m_player_stat ? m_player_stat->GetStat(StatType::CHARGE) : nullptr;
  if (!energy) return;
  // "<= 0": frame times that add up exactly to the pause must start the refill.
  if (energy->CurrValue() == energy->Value() || m_energy_cooldown > 0.0f) return;
  if (energy->CurrValue() < energy->Value()) {
    // A tank of 150 fills in 10 seconds at the normal rate and in 2 seconds while locked, not
    // counting the pause before it.
    const float rate = m_is_reload_energy ? kDepletedRefillRate : kRefillRate;
    energy->SetCurrValue(energy->CurrValue() + rate * dt);
  }
  // Has to be checked in the frame that fills the tank: in the next one the early return for a
  // full tank would skip it and the weapon would stay locked.
  if (energy->CurrValue() >= energy->Value()) m_is_reload_energy = false;
}

// Holding the button calls Shoot every frame, and the gun's own readiness sets the pace. With two
// players on a desktop each manager reads its own keys instead of the shared "Fire1", so the test
// for a press on a widget applies to one player only.
void WeaponManager::ReadFireInput() {
  const bool blocked = Constants::IS_BLOCK_CONTROLL;
  if (Constants::DEVICE == Constants::Device::DESKTOP) {
    const UiModule* ui = Engine::Current().FindModule<UiModule>();
    const bool on_widget = ui && ui->MousePressOnWidget();
    const bool held = Constants::IS_TWO_PLAYER
                          ? Input::GetKey(m_key_shoot_brouser) || Input::GetKey(m_key_shoot_brouser_alternative)
                          : Input::GetButton("Fire1") && !on_widget;
    if (held && !blocked) Shoot();
    // Wraps around: with three slots, slot 2 is followed by slot 0. Empty slots are not skipped.
    if (Input::GetKeyDown(m_key_next_weapon)) SetCurrWeapon((m_curr_slot + 1) % MAX_WEAPONS, true);
  } else if (Input::GetButton(m_str_shoot) && !blocked) {
    Shoot();
  }
}

// The checks come before the cost, so a refused shot takes no energy and does not restart the
// pause. Without a PlayerStat, shots are free.
void WeaponManager::Shoot() {
  AbstractGun* gun = m_curr_gun.Get();
  if (m_is_reload_energy || !gun || !m_curr_item || !gun->IsCanShoot()) return;
  if (StatValue* energy = m_player_stat ? m_player_stat->GetStat(StatType::CHARGE) : nullptr) {
    // A shot needs no full payment: with 3 left, a cost of 10 and a minimum of 0, the energy stops
    // at 0 and the shot still goes out.
    energy->SetCurrValue(std::max(energy->CurrValue() - m_curr_item->GetEnergy(), energy->MinValue()));
    // Restarted by every shot, so steady fire holds the refill back. Running dry swaps it for
    // m_recharge_time, by default 0.8 seconds instead of 1.
    m_energy_cooldown = m_time_energy_reload;
    if (energy->CurrValue() <= 0.0f) {
      m_is_reload_energy = true;
      m_energy_cooldown = m_recharge_time;
    }
  }
  DamageBox& packet = m_curr_item->DamageBoxValue();
  // The lookup hands the roll this player's stats by type, or null when there is no PlayerStat.
  ShotDamageRoll::RollInto(
      packet, m_curr_item->GetTypeDamage(), m_curr_item->GetCritical(),
      [this](StatType type) -> const StatValue* { return m_player_stat ? m_player_stat->GetStat(type) : nullptr; });
  // The packet is the weapon asset's, shared by everyone holding it: credit this shot to us.
  packet.SetFromObject(GetObject());
  // The shot that empties the tank is still fired.
  gun->Shoot(packet);
}

void WeaponManager::NextWeapons(TypePlayer type_player) {
  if (type_player == m_type_pl) SetCurrWeapon((m_curr_slot + 1) % MAX_WEAPONS, true);
}

// The slot number comes from the sender; SetCurrWeapon ignores one out of range.
void WeaponManager::SetCurrWeapons(int slot, TypePlayer type_player) {
  if (type_player == m_type_pl) SetCurrWeapon(slot, true);
}

}  // namespace zr
