/*
 * Fires rings of pooled bullets around the manager for as long as a volley series runs. Activate
 * starts or restarts the series, and each volley calls Ring, which gives every projectile the
 * shared damage packet and then moves the angle on for the next ring.
 */
#include "weapons/super/circle_bullet_manager.hpp"

#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"

namespace zr {

ZR_REGISTER_CLASS(CircleBulletManager);

void CircleBulletManager::Describe(Fields<CircleBulletManager>& f) {
  f.Base<SuperWeapon>();
  f("m_damage_box", &CircleBulletManager::m_damage_box);
  f("m_aim_rot", &CircleBulletManager::m_aim_rot);
  f("m_bullet", &CircleBulletManager::m_bullet);
  f("m_sound_shoot", &CircleBulletManager::m_sound_shoot);
  f("m_offset", &CircleBulletManager::m_offset);
}

void CircleBulletManager::OnCreate() {
  SuperWeapon::OnCreate();
  if (!m_aim_rot) m_aim_rot.Reset(BodyChild("AIM"));
}

void CircleBulletManager::Activate() {
  RestartVolleys(kSeriesTime, kShotInterval, [this] { Ring(); });
}

void CircleBulletManager::Ring() {
  if (!m_bullet) return;
  const Transform& t = GetTransform();
  for (int k = 1; k <= kRingBullets; ++k) {
    Object* bullet = SimplePool::Spawn(m_bullet.Get(), t.Position(), t.Rotation() + kBulletStep * k + m_offset);
    if (AbstractBullet* projectile = bullet ? bullet->GetComponent<AbstractBullet>() : nullptr) {
      projectile->SetDamage(m_damage_box);
    }
  }
  PlayShotSound(m_sound_shoot);
  // The angle carries over from one release to the next. The value 100 is still used; 105 is over
  // the limit and becomes 0, so the cycle from 0 has 21 rings.
  m_offset += kOffsetStep;
  if (m_offset > kMaxOffset) m_offset = 0.0f;
}

}  // namespace zr
