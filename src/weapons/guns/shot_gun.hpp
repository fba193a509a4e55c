#pragma once

#include "weapons/guns/muzzle_gun.hpp"

namespace zr {

// A gun firing a handful of pellets per volley, each with its own random spread.
class ShotGun : public MuzzleGun {
  ZR_CLASS(ShotGun)
 public:
  static constexpr int kMaxPellets = 20;

  int CountBullet() const { return m_count_bullet; }

  void OnCreate() override;

  static void Describe(Fields<ShotGun>& f);

 private:
  void Fire(const DamageBox& damage) override;

  int m_count_bullet = 6;
};

}  // namespace zr
