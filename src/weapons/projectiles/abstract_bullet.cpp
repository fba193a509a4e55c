#include "weapons/projectiles/abstract_bullet.hpp"

#include "foundations/take_damage.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(AbstractBullet);

void AbstractBullet::Describe(Fields<AbstractBullet>& f) { f("m_only_triggers", &AbstractBullet::m_only_triggers); }

bool AbstractBullet::IgnoresTriggerOn(const Collider2D& other) const {
  return m_only_triggers && !other.IsTrigger() && ReceiverOf(other.GetObject());
}

TakeDamage* AbstractBullet::ReceiverOf(const Object* object) {
  return object ? object->GetComponent<TakeDamage>() : nullptr;
}

}  // namespace zr
