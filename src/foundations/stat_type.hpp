#pragma once

namespace zr {

// The kind of a stat. The numbers are stored in assets and scenes, so they never change.
enum class StatType : int {
  NONE = 0,
  HEALTH = 1,
  POWER = 2,
  SPEED = 3,
  CHARGE = 4,
  CHARGE_SPEED = 5,
  RECHARGE_TIME = 6,
  ARMOR = 7,
  ARMOR_PLASMA = 8,
  ARMOR_ACID = 9,
  DAMAGE = 10,
  DAMAGE_PLASMA = 11,
  DAMAGE_ACID = 12,
  DAMAGE_ARM = 13,
  RATE_OF_FIRE = 14,
  CRITICAL_DAMAGE = 15,
  CHANCE_OF_CRITICAL_DAMAGE = 16,
  DADGE_CHANCE = 17,
  LIFE_STEAL = 18,
  PIERCE_ARMOR = 19,
  AMMO_ARM = 20,
  AMMO_PISTOL = 21,
  AMMO_RIFLE = 22,
  AMMO_SMG = 23,
  AMMO_LASER = 24,
  AMMO_ROCKET = 25,
  AMMO_SNIPER = 26,
  AMMO_SHOTGUN = 27,
  MAGAZINE = 28,
};

}  // namespace zr
