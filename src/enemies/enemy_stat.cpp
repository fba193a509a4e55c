/*
 * Turns damage packets into lost health and, when none is left, into one death. OnEnable hooks
 * SlotOnDamage to the damage receiver and OnDisable unhooks it, so a pooled copy listens only
 * while it is in play. SlotOnDamage weighs the packet against the matching armour, broadcasts the
 * outcome, then raises OnDamage or passes to Die, which leaves the remains and drops before it
 * gives the object up. m_is_dead links these steps: it shuts out further packets, ends the voices,
 * and is cleared when the enemy is enabled again.
 */
#include "enemies/enemy_stat.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_manager.hpp"
#include "enemies/decal_bloods.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/take_damage.hpp"
#include "level/bonus_throw.hpp"
#include "level/money_throw.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/camera.hpp"

namespace zr {

ZR_REGISTER_CLASS(EnemyStat);

namespace {

Vector3 Raised(Vector3 p, float up) { return {p.x, p.y + up, p.z}; }

}  // namespace

void EnemyStat::OnCreate() {
  Object* self = GetObject();
  m_take_damage.Reset(self->GetComponent<TakeDamage>());
  m_money_throw.Reset(self->GetComponent<MoneyThrow>());
  m_bonus_throw.Reset(self->GetComponent<BonusThrow>());
  Object* centre = self->Find("CentreShoot");
  // Without a "CentreShoot" child the enemy itself is the aim point, so GetCentreShoot has a
  // target either way.
  m_centre_shoot.Reset(centre ? centre : self);
  // Only ever switches sound off here: an enemy authored as silent stays silent even when the
  // player has sound on.
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
  m_health.setStatType(StatType::HEALTH);
  m_armor.setStatType(StatType::ARMOR);
  m_armor_plasma.setStatType(StatType::ARMOR_PLASMA);
  m_armor_acid.setStatType(StatType::ARMOR_ACID);
  // Must be read before a spawner overrides the health, because OnEnable restores the base from
  // this copy.
  m_authored_health = m_health.BaseValue();
  if (!m_take_damage) Log::Warning("EnemyStat on '" + self->Path() + "' has no TakeDamage: nothing can hurt it");
  if (!m_money_throw) Log::Warning("EnemyStat on '" + self->Path() + "' has no MoneyThrow: it will drop no coins");
}

void EnemyStat::OnEnable() {
  m_is_dead = false;
  if (m_take_damage) m_take_damage->DelegateOnDamage.Add(this, &EnemyStat::SlotOnDamage);
  // Base first, then current: the refill reads Value(), which has to reflect the restored base and
  // not the last spawner's override.
  m_health.SetBaseValue(m_authored_health);
  m_health.SetCurrValue(m_health.Value());
  if (m_is_sound) StartRoutine(Voices());
}

void EnemyStat::OnDisable() {
  if (m_take_damage) m_take_damage->DelegateOnDamage.Remove(this, &EnemyStat::SlotOnDamage);
}

void EnemyStat::PlayAnyOf(const std::vector<std::string>& sounds) {
  if (sounds.empty()) return;
  if (SoundManager* manager = SoundManager::Get()) {
    // The index relies on an integer range that leaves out its upper end: three sounds give 0, 1
    // or 2.
    const int pick = Random::Range(0, static_cast<int>(sounds.size()));
    manager->PlaySoundFull(sounds[static_cast<std::size_t>(pick)], Random::Range(0.9f, 1.0f));
  }
}

// Now and then a living enemy groans, when a camera is near enough to hear it.
Routine EnemyStat::Voices() {
  co_await Wait(0.5f);
  const std::vector<Camera*> cameras = Camera::AllCameras();
  co_await Wait(1.0f);
  // With no hearing distance, no sound or nothing to play, the routine ends here instead of waking
  // up for nothing.
  if (m_distance_voices <= 0.0f || !m_is_sound || m_list_sound_voices.empty()) co_return;
  while (true) {
    co_await Wait(Random::Range(5.0f, 15.0f));
    if (m_is_dead) co_return;
    const Vector3 here = GetTransform().Position();
    for (Camera* camera : cameras) {
      if (camera && Vector3::Distance(camera->GetTransform().Position(), here) < m_distance_voices) {
        PlayAnyOf(m_list_sound_voices);
        // One camera in range is enough; without the break two near cameras would ask for two
        // groans at once.
        break;
      }
    }
  }
}

// Returns one of the references passed in, so the three stats must outlive the use of the result.
// A kind without an armour of its own falls to the plain one.
const StatValue& EnemyStat::ArmorFor(Constants::TypeDamage type, const StatValue& armor, const StatValue& plasma,
                                     const StatValue& acid) {
  switch (DamageBox::ArmorStatFor(type)) {
    case StatType::ARMOR_ACID: return acid;
    case StatType::ARMOR_PLASMA: return plasma;
    default: return armor;
  }
}

void EnemyStat::SlotOnDamage(const DamageBox& damage) {
  // The death check keeps a packet that arrives after the killing one from paying out coins and
  // the kill a second time.
  if (!damage.HurtsEnemies() || m_is_dead) return;
  const float dealt =
      DamageBox::CalcDamageAndDefence(
      damage.Damage(), ArmorFor(damage.GetTypeDamage(), m_armor, m_armor_plasma, m_armor_acid).Value(),
      damage.PierceArmor());

  const Vector3 position = GetTransform().Position();
  // The super-weapon charge counts only the damage that lands; the number shows it all.
  Messenger::Broadcast(GameEvents::DMG, std::min(dealt, m_health.CurrValue()));
  Messenger::Broadcast(GameEvents::TX_N, position, std::to_string(std::lround(dealt)));
  if (damage.IsCriticalDamage()) {
    Messenger::Broadcast(GameEvents::TX_CL, Raised(position, 1.0f), std::string("CRIT"), kCritColor);
  }
  // Comes after the DMG broadcast, which needs the health from before the hit: with 20 left and 50
  // dealt, DMG carries 20 while the floating number reads 50.
  m_health.SetCurrValue(m_health.CurrValue() - dealt);
  Messenger::Broadcast(GameEvents::EHP, m_health.CurrValue(), m_health.Value());

  const bool melee = damage.GetTypeWeapon() == Constants::TypeWeapon::ARM;
  if (melee && m_blood) SimplePool::Spawn(m_blood.Get(), Raised(position, 1.0f), GetTransform().Rotation());

  // Health of exactly zero already counts as dead.
  if (m_health.CurrValue() > 0.0f) {
    OnDamage.Invoke(damage.FromObject());
    return;
  }
  Die(damage);
}

// Sets the flag before anything is broadcast or spawned, so a packet set off by those steps is
// turned away. The effects and drops come before the object is unparented and handed over, while
// it still stands where it fell.
void EnemyStat::Die(const DamageBox& damage) {
  m_is_dead = true;
  StopAllRoutines();
  Messenger::Broadcast(GameEvents::KILL, 1);
  if (m_is_sound) PlayAnyOf(m_list_sound_dead);

  const Vector3 position = GetTransform().Position();
  const float rotation = GetTransform().Rotation();
  // A melee hit has bled already.
  if (m_blood && damage.GetTypeWeapon() != Constants::TypeWeapon::ARM) {
    SimplePool::Spawn(m_blood.Get(), Raised(position, 1.0f), rotation);
  }
  if (m_decals_blood) SpawnDecal(m_decals_blood.Get(), true);
  // The flag is inverted: when it is set, the body decal keeps the enemy's own rotation.
  if (m_decals_body) SpawnDecal(m_decals_body.Get(), !m_is_disable_decals_body_rot);
  if (m_drops_blood) SimplePool::Spawn(m_drops_blood.Get(), Raised(position, 1.0f), rotation);

  if (m_money_throw) m_money_throw->TrowMoney();
  if (m_bonus_throw) m_bonus_throw->TrowBonus();

  // Out of the level goal's enemy container: a dead enemy no longer counts.
  GetObject()->SetParent(nullptr);
  if (OnDestroyEnemy.HasSubscribers()) {
    OnDestroyEnemy.Invoke();
    // Leaving here keeps the body out of the pool while a subscriber is still using it.
    return;
  }
  SimplePool::Despawn(GetObject());
}

// The decal starts with the enemy's position and rotation; `random_rotation` then replaces only
// the rotation.
void EnemyStat::SpawnDecal(const Object* decal, bool random_rotation) const {
  Object* stain = SimplePool::Spawn(decal, GetTransform().Position(), GetTransform().Rotation());
  if (stain && random_rotation) stain->GetTransform().SetRotation(DecalBloods::FloorRotation(stain));
}

// The authored health and the sibling components are not listed, since OnCreate works them out
// from these fields and from the object.
void EnemyStat::Describe(Fields<EnemyStat>& f) {
  f("m_health", &EnemyStat::m_health)
   ("m_armor", &EnemyStat::m_armor)
   ("m_armor_plasma", &EnemyStat::m_armor_plasma)
   ("m_armor_acid", &EnemyStat::m_armor_acid)
   ("m_is_dead", &EnemyStat::m_is_dead)
   ("m_is_sound", &EnemyStat::m_is_sound)
   ("m_blood", &EnemyStat::m_blood)
   ("m_decals_blood", &EnemyStat::m_decals_blood)
   ("m_decals_body", &EnemyStat::m_decals_body)
   ("m_is_disable_decals_body_rot", &EnemyStat::m_is_disable_decals_body_rot)
   ("m_drops_blood", &EnemyStat::m_drops_blood)
   ("m_list_sound_voices", &EnemyStat::m_list_sound_voices)
   ("m_distance_voices", &EnemyStat::m_distance_voices)
   ("m_list_sound_dead", &EnemyStat::m_list_sound_dead);
}

}  // namespace zr
