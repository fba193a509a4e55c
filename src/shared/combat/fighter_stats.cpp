/*
 * Supplies the hit and death steps that a derived stat block strings together. SetUpStats runs
 * once and remembers the authored health, which Revive restores at each enable. For a hit, DealtBy
 * works out the damage without changing anything, and its result is passed to TakeHit. No step
 * tests the remaining health or m_is_dead, so the caller decides when a hit is fatal and calls
 * BeginDeath, SpawnDecal and EndDeath in that order.
 */
#include "shared/combat/fighter_stats.hpp"

#include <cmath>

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "shared/effects/decal_bloods.hpp"

namespace zr {
namespace {

Vector3 Raised(Vector3 p, float up) { return {p.x, p.y + up, p.z}; }

}  // namespace

ZR_DEFINE_CLASS(FighterStats);

void FighterStats::Describe(Fields<FighterStats>& f) {
  f("m_health", &FighterStats::m_health);
  f("m_armor", &FighterStats::m_armor);
  f("m_armor_plasma", &FighterStats::m_armor_plasma);
  f("m_armor_acid", &FighterStats::m_armor_acid);
  f("m_is_dead", &FighterStats::m_is_dead, DumpOnly);
  f("m_is_sound", &FighterStats::m_is_sound);
  f("m_blood", &FighterStats::m_blood);
  f("m_decals_blood", &FighterStats::m_decals_blood);
  f("m_decals_body", &FighterStats::m_decals_body);
  f("m_list_sound_dead", &FighterStats::m_list_sound_dead);
}

// Acid and plasma damage meet their own armour and every other kind meets the plain one, so
// armours never add up. The result refers to one of the arguments and must not outlive it.
const StatValue& FighterStats::ArmorFor(Constants::TypeDamage type, const StatValue& armor, const StatValue& plasma,
                                        const StatValue& acid) {
  switch (DamageBox::ArmorStatFor(type)) {
    case StatType::ARMOR_ACID: return acid;
    case StatType::ARMOR_PLASMA: return plasma;
    default: return armor;
  }
}

void FighterStats::PlayAnyOf(const std::vector<std::string>& sounds) {
  if (sounds.empty()) return;
  if (SoundManager* manager = SoundManager::Get()) {
    // The upper bound is excluded: three sounds give an index of 0 to 2.
    const int pick = Random::Range(0, static_cast<int>(sounds.size()));
    manager->PlaySoundFull(sounds[static_cast<std::size_t>(pick)], Random::Range(0.9f, 1.0f));
  }
}

void FighterStats::SetUpStats() {
  Object* self = GetObject();
  m_take_damage.Reset(self->GetComponent<TakeDamage>());
  Object* centre = self->Find("CentreShoot");
  // Falling back to the fighter itself gives aimers a target even when the child is absent.
  m_centre_shoot.Reset(centre ? centre : self);
  // The setting can only silence: a fighter authored without sound stays silent when sound is on.
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
  m_health.setStatType(StatType::HEALTH);
  m_armor.setStatType(StatType::ARMOR);
  m_armor_plasma.setStatType(StatType::ARMOR_PLASMA);
  m_armor_acid.setStatType(StatType::ARMOR_ACID);
  // Must be read before a spawner overrides the base, or the override would become the health that
  // Revive restores.
  m_authored_health = m_health.BaseValue();
  if (!m_take_damage) Log::Warning(ClassName() + " on '" + self->Path() + "' has no TakeDamage: nothing can hurt it");
}

void FighterStats::Revive() {
  m_is_dead = false;
  m_health.SetBaseValue(m_authored_health);
  // Taken after the base is restored, so that current health starts from the new full value and
  // not the last user's.
  m_health.SetCurrValue(m_health.Value());
}

float FighterStats::DealtBy(const DamageBox& damage) const {
  return DamageBox::CalcDamageAndDefence(
      damage.Damage(), ArmorFor(damage.GetTypeDamage(), m_armor, m_armor_plasma, m_armor_acid).Value(),
      damage.PierceArmor());
}

void FighterStats::TakeHit(const DamageBox& damage, float dealt) {
  const Vector3 position = GetTransform().Position();
  // Only the displayed number is rounded: a hit of 12.6 shows 13 but takes 12.6 from health.
  // Scripted damage shows no number, yet still lowers health below.
  if (!damage.IsScripted()) Messenger::Broadcast(GameEvents::TX_N, position, std::to_string(std::lround(dealt)));
  if (damage.IsCriticalDamage()) {
    Messenger::Broadcast(GameEvents::TX_CL, Raised(position, 1.0f), std::string("CRIT"), kCritColor);
  }
  m_health.SetCurrValue(m_health.CurrValue() - dealt);
  Messenger::Broadcast(GameEvents::EHP, m_health.CurrValue(), m_health.Value());
  const bool melee = damage.GetTypeWeapon() == Constants::TypeWeapon::ARM;
  if (melee && m_blood) SimplePool::Spawn(m_blood.Get(), Raised(position, 1.0f), GetTransform().Rotation());
}

void FighterStats::BeginDeath(const DamageBox& damage) {
  m_is_dead = true;
  // Stops every routine of this component, so a derived class must start its death routine after
  // this call, not before.
  StopAllRoutines();
  Messenger::Broadcast(GameEvents::KILL, 1);
  if (m_is_sound) PlayAnyOf(m_list_sound_dead);
  if (m_blood && damage.GetTypeWeapon() != Constants::TypeWeapon::ARM) {
    SimplePool::Spawn(m_blood.Get(), Raised(GetTransform().Position(), 1.0f), GetTransform().Rotation());
  }
}

void FighterStats::SpawnDecal(const Object* decal, bool random_rotation) const {
  Object* stain = SimplePool::Spawn(decal, GetTransform().Position(), GetTransform().Rotation());
  // Turned after spawning because FloorRotation reads the copy's own DecalBloods to tell a body
  // from a stain.
  if (stain && random_rotation) stain->GetTransform().SetRotation(DecalBloods::FloorRotation(stain));
}

void FighterStats::EndDeath(MulticastEvent<>& on_destroy) {
  // Out of the level goal's enemy container: a dead enemy no longer counts.
  GetObject()->SetParent(nullptr);
  // A subscriber takes over the body, including its return to the pool; despawning here as well
  // would pull it away from that subscriber.
  if (on_destroy.HasSubscribers()) {
    on_destroy.Invoke();
    return;
  }
  SimplePool::Despawn(GetObject());
}

}  // namespace zr
