/*
 * Makes the projectile pass over one stored receiver, with no sound, damage or despawn on touching
 * it.
 */
#include "weapons/projectiles/bullet_spark_mini.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(BulletSparkMini);

void BulletSparkMini::Describe(Fields<BulletSparkMini>& f) { DescribeFlight(f); }

bool BulletSparkMini::IgnoresContact(const Object& other) const { return m_not_domage_obj == &other; }

}  // namespace zr
