#pragma once

#include "foundations/constants.hpp"
#include "foundations/stat_type.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A damage packet. Attackers carry one with their own numbers and hand it by
// reference to the target's TakeDamage; receivers read it during the call and keep
// no copy.
class DamageBox {
 public:
  using ObjectDamageSide = Constants::ObjectDamage;
  using TypeDamage = Constants::TypeDamage;
  using TypeWeapon = Constants::TypeWeapon;

  float Damage() const { return m_damage; }
  void SetDamage(float damage) { m_damage = damage; }
  // Percent of the raw damage that passes armour (used from 0 to 100).
  float PierceArmor() const { return m_pierce_armor; }
  void SetPierceArmor(float pierce) { m_pierce_armor = pierce; }
  ObjectDamageSide ObjectDamage() const { return m_object_damage; }
  void SetObjectDamage(ObjectDamageSide side) { m_object_damage = side; }
  TypeDamage GetTypeDamage() const { return m_type_damage; }
  void SetTypeDamage(TypeDamage type) { m_type_damage = type; }
  bool IsCriticalDamage() const { return m_is_critical_damage; }
  void SetIsCriticalDamage(bool critical) { m_is_critical_damage = critical; }
  Object* FromObject() const { return m_from_object.Get(); }
  void SetFromObject(Object* attacker) { m_from_object.Reset(attacker); }
  // A packet of a scripted scene (a death the story deals): its hit shows no number.
  bool IsScripted() const { return m_is_scripted; }
  void SetIsScripted(bool scripted) { m_is_scripted = scripted; }
  TypeWeapon GetTypeWeapon() const { return m_type_wepon; }
  void SetTypeWeapon(TypeWeapon type) { m_type_wepon = type; }

  // The rule of sides: players and friendly characters ignore packets meant for
  // enemies, enemies ignore packets meant for players; NONE and ALL hurt both.
  bool HurtsPlayers() const { return !Constants::HasBits(m_object_damage, ObjectDamageSide::ENEMY); }
  bool HurtsEnemies() const { return !Constants::HasBits(m_object_damage, ObjectDamageSide::PLAYER); }

  // Armour subtracted point for point; a hit that armour more than absorbs still
  // deals 1 (an exact 0 stays 0); piercing adds its share of the raw damage on top.
  static float CalcDamageAndDefence(float damage, float defence, float pierce_armor);
  // The defender's armour stat for a damage kind (enemies and friendly characters).
  static StatType ArmorStatFor(TypeDamage type_damage);

  static void Describe(Fields<DamageBox>& f);

 private:
  float m_damage = 1.0f;
  float m_pierce_armor = 0.0f;
  ObjectDamageSide m_object_damage = ObjectDamageSide::NONE;
  TypeDamage m_type_damage = TypeDamage::NONE;
  bool m_is_critical_damage = false;
  Ref<Object> m_from_object;
  TypeWeapon m_type_wepon = TypeWeapon::RIFLE;
  bool m_is_scripted = false;
};

}  // namespace zr
