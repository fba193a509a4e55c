#pragma once

#include "foundations/damage_box.hpp"
#include "platform/core/ref.hpp"
#include "weapons/projectiles/bullet.hpp"

namespace zr {

class BulletSparkMini;

// A projectile that bursts into six mini sparks on every contact; the minis carry
// half its damage and spare the receiver the spark itself hit.
class BulletSpark : public Bullet {
  ZR_CLASS(BulletSpark)
 public:
  static constexpr int kMiniSparks = 6;
  static constexpr float kMiniDamageFactor = 0.5f;

  const DamageBox& MiniDamage() const { return m_damage_box_spark_mini; }

  static void Describe(Fields<BulletSpark>& f);

 protected:
  void OnHitReceiver(TakeDamage& receiver, Object& other, bool solid) override;
  void OnHitScenery(bool solid) override;
  bool IsReflection() const override { return false; }

 private:
  void ThrowMiniSparks(Object* excluded);

  Ref<BulletSparkMini> m_bullet_spark_mini;
  DamageBox m_damage_box_spark_mini;
};

}  // namespace zr
