/*
 * Turns damage packets into hits, events and a single death for a friendly character. It listens
 * to its damage receiver only while enabled, and each enable revives it first, so an object reused
 * after death starts alive.
 */
#include "enemies/npc/nps_stats.hpp"

#include "foundations/take_damage.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(NPS_Stats);

void NPS_Stats::Describe(Fields<NPS_Stats>& f) { f.Base<FighterStats>(); }

void NPS_Stats::OnCreate() { SetUpStats(); }

void NPS_Stats::OnEnable() {
  Revive();
  if (m_take_damage) m_take_damage->DelegateOnDamage.Add(this, &NPS_Stats::SlotOnDamage);
}

void NPS_Stats::OnDisable() {
  if (m_take_damage) m_take_damage->DelegateOnDamage.Remove(this, &NPS_Stats::SlotOnDamage);
}

// A packet that finds the character already dead is dropped, so a late hit cannot start a second
// death.
void NPS_Stats::SlotOnDamage(const DamageBox& damage) {
  // The players' shots are meant for enemies and pass through friends.
  if (!damage.HurtsPlayers() || m_is_dead) return;
  TakeHit(damage, DealtBy(damage));
  if (m_health.CurrValue() > 0.0f) {
    const Object* from = damage.FromObject();
    OnDamage.Invoke(from ? from->GetTransform().Position() : GetTransform().Position());
    return;
  }
  // The decals are spawned before EndDeath, which may give the body away.
  BeginDeath(damage);
  if (m_decals_blood) SpawnDecal(m_decals_blood.Get(), true);
  if (m_decals_body) SpawnDecal(m_decals_body.Get(), true);
  EndDeath(OnDestroyNPS);
}

}  // namespace zr
