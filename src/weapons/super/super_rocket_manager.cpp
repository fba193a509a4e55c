/*
 * A release starts timed volleys in the base class, which call back into Launch for each rocket.
 * Launch fires from the aim pivot, gives the rocket this weapon's damage and plays the shot sound.
 */
#include "weapons/super/super_rocket_manager.hpp"

#include "platform/data/fields.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperRocketManager);

void SuperRocketManager::Describe(Fields<SuperRocketManager>& f) {
  f.Base<SuperWeapon>();
  f("m_damage_box", &SuperRocketManager::m_damage_box);
  f("m_rocket", &SuperRocketManager::m_rocket);
  f("m_aim_rot", &SuperRocketManager::m_aim_rot);
  f("m_is_flip", &SuperRocketManager::m_is_flip);
  f("m_sound_shoot", &SuperRocketManager::m_sound_shoot);
}

void SuperRocketManager::OnCreate() {
  SuperWeapon::OnCreate();
  if (!m_aim_rot) m_aim_rot.Reset(BodyChild("AIM"));
}

void SuperRocketManager::Activate() {
  // The callback holds a bare pointer to this manager, so it must not run after the manager is
  // gone.
  RestartVolleys(kSalvoTime, kShotInterval, [this] { Launch(); });
}

void SuperRocketManager::Launch() {
  Object* rocket = LaunchFromAim(m_rocket.Get(), m_aim_rot.Get(), m_is_flip);
  if (AbstractBullet* projectile = rocket ? rocket->GetComponent<AbstractBullet>() : nullptr) {
    // Set on every launch, so this weapon's damage applies rather than the rocket's own.
    projectile->SetDamage(m_damage_box);
  }
  // Played even when no rocket came out.
  PlayShotSound(m_sound_shoot);
}

}  // namespace zr
