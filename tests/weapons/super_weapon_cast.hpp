#pragma once

namespace zr::super_test {

// Every character with what its super weapon brings into the world: a pooled object of
// that name, or for the knives the first knife below the body.
struct CastMember {
  const char* character;
  const char* shows;
};

inline constexpr CastMember kCast[] = {
    {"VUZAV", "Grenade"},   {"KVARD", "Drone"},       {"ZELTA", "HealingWave"}, {"TISKAV", "FireBottle"},
    {"BRAVEK", "SawBlade"}, {"ORMUN", "SuperRocket"}, {"FENNIK", "RingBullet"}, {"GOLTAR", "Turret"},
    {"MIRZAK", "SawDrone"}, {"DUSKAR", "Knife_1"},
};

}  // namespace zr::super_test
