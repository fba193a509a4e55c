#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

// Five seconds of bullet rings around the player, one ring every 0.3 s (plus a frame):
// 19 bullets 20 degrees apart, each ring turned 5 degrees further than the last, back
// to the start after 100; a new release restarts the series.
class CircleBulletManager : public SuperWeapon {
  ZR_CLASS(CircleBulletManager)
 public:
  static constexpr float kSeriesTime = 5.0f;
  static constexpr float kShotInterval = 0.3f;
  static constexpr int kRingBullets = 19;
  static constexpr float kBulletStep = 20.0f;
  static constexpr float kOffsetStep = 5.0f;
  static constexpr float kMaxOffset = 100.0f;

  void OnCreate() override;

  const DamageBox& GetDamageBox() const { return m_damage_box; }
  float Offset() const { return m_offset; }

  static void Describe(Fields<CircleBulletManager>& f);

 protected:
  void Activate() override;

 private:
  void Ring();

  DamageBox m_damage_box;
  Ref<Object> m_aim_rot;
  Ref<Object> m_bullet;
  std::string m_sound_shoot;
  float m_offset = 0.0f;
};

}  // namespace zr
