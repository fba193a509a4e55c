#include "enemies/npc/nps_stats.hpp"

#include <cmath>
#include <string>

#include "enemies/decal_bloods.hpp"
#include "enemies/enemy_stat.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(NPS_Stats);

namespace {

Vector3 Raised(Vector3 p, float up) { return {p.x, p.y + up, p.z}; }

}  // namespace

void NPS_Stats::Describe(Fields<NPS_Stats>& f) {
  f("m_health", &NPS_Stats::m_health)
   ("m_armor", &NPS_Stats::m_armor)
   ("m_armor_plasma", &NPS_Stats::m_armor_plasma)
   ("m_armor_acid", &NPS_Stats::m_armor_acid)
   ("m_is_dead", &NPS_Stats::m_is_dead)
   ("m_is_sound", &NPS_Stats::m_is_sound)
   ("m_blood", &NPS_Stats::m_blood)
   ("m_decals_blood", &NPS_Stats::m_decals_blood)
   ("m_decals_body", &NPS_Stats::m_decals_body)
   ("m_list_sound_dead", &NPS_Stats::m_list_sound_dead);
}

void NPS_Stats::OnCreate() {
  Object* self = GetObject();
  m_take_damage.Reset(self->GetComponent<TakeDamage>());
  Object* centre = self->Find("CentreShoot");
  m_centre_shoot.Reset(centre ? centre : self);
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
  m_health.setStatType(StatType::HEALTH);
  m_armor.setStatType(StatType::ARMOR);
  m_armor_plasma.setStatType(StatType::ARMOR_PLASMA);
  m_armor_acid.setStatType(StatType::ARMOR_ACID);
  m_authored_health = m_health.BaseValue();
  if (!m_take_damage) Log::Warning("NPS_Stats on '" + self->Path() + "' has no TakeDamage: nothing can hurt it");
}

void NPS_Stats::OnEnable() {
  m_is_dead = false;
  m_health.SetBaseValue(m_authored_health);
  m_health.SetCurrValue(m_health.Value());
  if (m_take_damage) m_take_damage->DelegateOnDamage.Add(this, &NPS_Stats::SlotOnDamage);
}

void NPS_Stats::OnDisable() {
  if (m_take_damage) m_take_damage->DelegateOnDamage.Remove(this, &NPS_Stats::SlotOnDamage);
}

void NPS_Stats::SlotOnDamage(const DamageBox& damage) {
  // The players' shots are meant for enemies and pass through friends.
  if (!damage.HurtsPlayers() || m_is_dead) return;
  const float dealt =
      DamageBox::CalcDamageAndDefence(
      damage.Damage(), EnemyStat::ArmorFor(damage.GetTypeDamage(), m_armor, m_armor_plasma, m_armor_acid).Value(),
      damage.PierceArmor());
  const Vector3 position = GetTransform().Position();
  Messenger::Broadcast(GameEvents::TX_N, position, std::to_string(std::lround(dealt)));
  if (damage.IsCriticalDamage()) {
    Messenger::Broadcast(GameEvents::TX_CL, Raised(position, 1.0f), std::string("CRIT"), EnemyStat::kCritColor);
  }
  m_health.SetCurrValue(m_health.CurrValue() - dealt);
  Messenger::Broadcast(GameEvents::EHP, m_health.CurrValue(), m_health.Value());

  const bool melee = damage.GetTypeWeapon() == Constants::TypeWeapon::ARM;
  if (melee && m_blood) SimplePool::Spawn(m_blood.Get(), Raised(position, 1.0f), GetTransform().Rotation());

  if (m_health.CurrValue() > 0.0f) {
    const Object* from = damage.FromObject();
    OnDamage.Invoke(from ? from->GetTransform().Position() : position);
    return;
  }
  Die(damage);
}

void NPS_Stats::Die(const DamageBox& damage) {
  m_is_dead = true;
  StopAllRoutines();
  Messenger::Broadcast(GameEvents::KILL, 1);
  if (m_is_sound) EnemyStat::PlayAnyOf(m_list_sound_dead);
  const Vector3 position = GetTransform().Position();
  if (m_blood && damage.GetTypeWeapon() != Constants::TypeWeapon::ARM) {
    SimplePool::Spawn(m_blood.Get(), Raised(position, 1.0f), GetTransform().Rotation());
  }
  if (m_decals_blood) SpawnDecal(m_decals_blood.Get());
  if (m_decals_body) SpawnDecal(m_decals_body.Get());

  GetObject()->SetParent(nullptr);
  if (OnDestroyNPS.HasSubscribers()) {
    OnDestroyNPS.Invoke();
    return;
  }
  SimplePool::Despawn(GetObject());
}

void NPS_Stats::SpawnDecal(const Object* decal) const {
  Object* stain = SimplePool::Spawn(decal, GetTransform().Position(), GetTransform().Rotation());
  if (stain) stain->GetTransform().SetRotation(DecalBloods::FloorRotation(stain));
}

}  // namespace zr
