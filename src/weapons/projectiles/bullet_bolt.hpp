#pragma once

#include "weapons/projectiles/bullet.hpp"

namespace zr {

// A piercing projectile: it damages every receiver it passes and flies on; only
// scenery or the end of its lifetime stops it.
class BulletBolt : public Bullet {
  ZR_CLASS(BulletBolt)
 public:
  static void Describe(Fields<BulletBolt>& f);

 protected:
  void OnHitReceiver(TakeDamage& receiver, Object& other, bool solid) override;
  bool IsReflection() const override { return false; }
};

}  // namespace zr
