#pragma once

#include <string>
#include <vector>

#include "foundations/damage_box.hpp"
#include "foundations/stat_value.hpp"
#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class TakeDamage;

// The stat block of a friendly character: enemies' bites, shots and blasts hurt it,
// the players' own shots pass through. It shows the damage numbers but charges no
// super weapon, and at zero health dies once: blood, decals, a death sound, then it
// hands the body to whoever subscribed to OnDestroyNPS or returns to the pool.
// Friendly characters drop no money.
class NPS_Stats : public Component {
  ZR_CLASS(NPS_Stats)
 public:
  // Raised at death instead of returning the character to the pool.
  MulticastEvent<> OnDestroyNPS;
  // Raised on every accepted hit that leaves it alive, with the packet's source point
  // (the attacker's position, or the character's own without a source).
  MulticastEvent<Vector3> OnDamage;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SlotOnDamage(const DamageBox& damage);

  bool IsDead() const { return m_is_dead; }
  Object* GetCentreShoot() const { return m_centre_shoot.Get(); }
  const StatValue& GetHealth() const { return m_health; }

  static void Describe(Fields<NPS_Stats>& f);

 private:
  void Die(const DamageBox& damage);
  void SpawnDecal(const Object* decal) const;

  StatValue m_health{StatType::HEALTH};
  StatValue m_armor{StatType::ARMOR};
  StatValue m_armor_plasma{StatType::ARMOR_PLASMA};
  StatValue m_armor_acid{StatType::ARMOR_ACID};
  Ref<TakeDamage> m_take_damage;
  bool m_is_dead = false;
  bool m_is_sound = true;
  Ref<Object> m_centre_shoot;
  Ref<Object> m_blood;
  Ref<Object> m_decals_blood;
  Ref<Object> m_decals_body;
  std::vector<std::string> m_list_sound_dead;

  // What the template was authored with; a pooled character comes back whole.
  float m_authored_health = 0.0f;
};

}  // namespace zr
