/*
 * Rolls once per call and, on success, spawns the bonus at a random point within m_radius_throw,
 * keeping the thrower's depth and rotation.
 */
#include "shared/loot/bonus_throw.hpp"

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(BonusThrow);

void BonusThrow::TrowBonus() {
  if (!m_bonus) return;
  // The limit itself counts as a win: 0 still drops once in 100, and a negative value never does.
  if (Random::Range(0, 100) > m_chances) return;
  const Vector3 centre = GetTransform().Position();
  const Vector2 offset = Random::InsideUnitCircle() * m_radius_throw;
  SimplePool::Spawn(m_bonus.Get(), {centre.x + offset.x, centre.y + offset.y, centre.z}, GetTransform().Rotation());
}

void BonusThrow::Describe(Fields<BonusThrow>& f) {
  f("m_bonus", &BonusThrow::m_bonus);
  f("m_chances", &BonusThrow::m_chances);
  f("m_radius_throw", &BonusThrow::m_radius_throw);
}

}  // namespace zr
