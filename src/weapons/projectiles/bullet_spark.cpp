/*
 * Replaces both hit reactions of the plain projectile with a burst of smaller ones. Each burst
 * derives a weaker packet from the carried one and gives it to pooled minis. It has to happen
 * before destroy_bullet, since disabling drops the packet it is computed from.
 */
#include "weapons/projectiles/bullet_spark.hpp"

#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "weapons/projectiles/bullet_spark_mini.hpp"

namespace zr {

ZR_REGISTER_CLASS(BulletSpark);

void BulletSpark::Describe(Fields<BulletSpark>& f) {
  DescribeFlight(f);
  f("m_bullet_spark_mini", &BulletSpark::m_bullet_spark_mini);
}

void BulletSpark::OnHitReceiver(TakeDamage& receiver, Object& other, bool /*solid*/) {
  ThrowMiniSparks(&other);
  DeliverDamage(receiver);
  SpawnBodyEffect(receiver);
  destroy_bullet();
}

void BulletSpark::OnHitScenery(bool /*solid*/) {
  SpawnSceneryEffect();
  ThrowMiniSparks(nullptr);
  destroy_bullet();
}

void BulletSpark::ThrowMiniSparks(Object* excluded) {
  const DamageBox* damage = Damage();
  if (damage) {
    m_damage_box_spark_mini = *damage;
    // Each mini gets the full half, not a share of it: a packet of 40 gives six minis of 20 each,
    // 120 in all.
    m_damage_box_spark_mini.SetDamage(damage->Damage() * kMiniDamageFactor);
  }
  const BulletSparkMini* mini = m_bullet_spark_mini.Get();
  if (!mini) return;
  const Transform& t = GetTransform();
  for (int i = 0; i < kMiniSparks; ++i) {
    Object* copy = SimplePool::Spawn(mini->GetObject(), t.Position(), t.Rotation());
    copy->GetTransform().Rotate(static_cast<float>(Random::Range(0, 360)));
    if (auto* spark = copy->GetComponent<BulletSparkMini>()) {
      // Each mini keeps its own copy: this spark goes back to the pool at once.
      if (damage) spark->SetDamage(m_damage_box_spark_mini);
      // Set even when null, so that a pooled mini does not keep the exclusion of an earlier burst.
      spark->SetNotDamageObject(excluded);
    }
  }
}

}  // namespace zr
