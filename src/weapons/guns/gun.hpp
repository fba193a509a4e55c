#pragma once

#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/guns/muzzle_gun.hpp"

namespace zr {

// A gun firing one projectile per volley, or a burst of volleys per trigger pull. Its
// muzzle fire is not attached to the muzzle: it is kept on the muzzle after every
// frame until the effect switches itself off.
class Gun : public MuzzleGun {
  ZR_CLASS(Gun)
 public:
  // The most volleys one pull may fire.
  static constexpr int kMaxBurst = 20;

  // Muzzle fire effects still alive.
  const std::vector<Ref<Object>>& BurstObjects() const { return m_burst_object_list; }

  // A gun taken out again starts its sound list from the first entry.
  void OnEnable() override { m_index_sound = 0; }
  void OnLateUpdate() override;

  static void Describe(Fields<Gun>& f);

 private:
  void Fire(const DamageBox& damage) override;
  void MakeShoot(const DamageBox& damage);
  Routine Burst(DamageBox damage);

  bool m_is_more_sounds = false;
  std::vector<std::string> m_list_sound_shoot;
  int m_index_sound = 0;
  bool m_is_burst_mode = false;
  int m_burst_count = 3;
  float m_burst_shooting_rate = 0.1f;
  std::vector<Ref<Object>> m_burst_object_list;
};

}  // namespace zr
