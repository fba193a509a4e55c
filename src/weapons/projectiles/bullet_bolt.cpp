#include "weapons/projectiles/bullet_bolt.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(BulletBolt);

void BulletBolt::Describe(Fields<BulletBolt>& f) { DescribeFlight(f); }

// Pierces: damages and flies on.
void BulletBolt::OnHitReceiver(TakeDamage& receiver, Object& /*other*/, bool /*solid*/) {
  DeliverDamage(receiver);
  SpawnBodyEffect(receiver);
}

}  // namespace zr
