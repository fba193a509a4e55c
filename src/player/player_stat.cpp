/*
 * Turns incoming damage packets into lost health, floating texts, blood and, at zero health, one
 * death. The component listens to the TakeDamage on its own object, so SlotOnDamage runs only
 * between OnEnable and OnDisable. Death raises a flag that turns away further hits until
 * RestartLife or a new enable clears it. Other code reaches the stats through GetStat and the
 * modifier lists, and finds the two players through the class-wide references kept by Register and
 * OnDestroy.
 */
#include "player/player_stat.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/player_rumble.hpp"
#include "shared/effects/decal_bloods.hpp"

namespace zr {

ZR_REGISTER_CLASS(PlayerStat);

namespace {

// A damage number as the floating texts show it: rounded to a whole number.
std::string WholeNumber(float value) { return std::to_string(std::lround(value)); }

Vector3 Raised(Vector3 p, float up) { return {p.x, p.y + up, p.z}; }

}  // namespace

void PlayerStat::OnCreate() {
  m_take_damage.Reset(GetObject()->GetComponent<TakeDamage>());
  // A missing child or component leaves the reference empty; Die then keeps the remains' own
  // colour.
  if (Object* body = GetObject()->Find("Sprites/Тело")) m_body_sprite.Reset(body->GetComponent<SpriteRenderer>());
  m_centre_shoot.Reset(GetObject()->Find("CentreShoot"));
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
  m_health.setStatType(StatType::HEALTH);
  m_armor.setStatType(StatType::ARMOR);
  m_speed.setStatType(StatType::SPEED);
  m_damage.setStatType(StatType::DAMAGE);
  m_damage_plasma.setStatType(StatType::DAMAGE_PLASMA);
  m_damage_acid.setStatType(StatType::DAMAGE_ACID);
  m_pierce_armor.setStatType(StatType::PIERCE_ARMOR);
}

void PlayerStat::OnEnable() {
  // Registered at once, so enemies that attack in the level's first frames find us.
  Register();
  // An NPS goes back to the pool when it dies, so a reused one has to come alive again here.
  m_is_dead = false;
  StartRoutine(ImmortalEnable(kImmortalOnEnable));
  if (m_take_damage) m_take_damage->DelegateOnDamage.Add(this, &PlayerStat::SlotOnDamage);
  Messenger::AddListener(GameEvents::RESTART_LIFE, this, &PlayerStat::RestartLife);
}

// Writes the same reference again; if two blocks claim one slot, the one that registers last holds
// it.
void PlayerStat::OnStart() { Register(); }

// An NPS matches neither test and is never published as a player.
void PlayerStat::Register() {
  if (m_type_player == TypePlayer::PLAYERONE) m_player_stat_one->Reset(this);
  if (m_type_player == TypePlayer::PLAYERTWO) m_player_stat_two->Reset(this);
}

void PlayerStat::OnDisable() {
  if (m_take_damage) m_take_damage->DelegateOnDamage.Remove(this, &PlayerStat::SlotOnDamage);
  Messenger::RemoveListener(GameEvents::RESTART_LIFE, this, &PlayerStat::RestartLife);
}

void PlayerStat::OnDestroy() {
  // The comparison keeps a dying block from clearing the reference of another block that has since
  // taken the slot.
  if (m_player_stat_one->Raw() == this) m_player_stat_one->Reset(nullptr);
  if (m_player_stat_two->Raw() == this) m_player_stat_two->Reset(nullptr);
}

void PlayerStat::SlotOnDamage(const DamageBox& damage) {
  if (!damage.HurtsPlayers() || m_is_immortal || m_is_dead) return;
  // A scripted scene holds the players still; nothing may hurt them meanwhile.
  if (Constants::IS_BLOCK_CONTROLL && m_type_player != TypePlayer::NPS) return;
  // Armour comes off first, then the piercing share of the raw damage is added back. Damage 20
  // against armour 5 with pierce 10 gives 15 + 2 = 17. Damage 5 against armour 8 would be -3, so
  // it becomes 1 before the piercing share is added.
  float d = damage.Damage() - m_armor.Value();
  if (d < 0.0f) d = 1.0f;
  d += std::clamp(damage.PierceArmor(), 0.0f, 100.0f) * damage.Damage() * 0.01f;
  // Matters for negative raw damage, whose piercing share is negative too: without this floor such
  // a hit would heal.
  d = std::max(d, 0.0f);

  const Vector3 position = GetTransform().Position();
  const float rotation = GetTransform().Rotation();
  Messenger::Broadcast(GameEvents::TX_R, Raised(position, 2.0f), WholeNumber(d));
  // Half a unit above the number, so the two texts do not start on the same spot.
  if (damage.IsCriticalDamage()) Messenger::Broadcast(GameEvents::TX_R, Raised(position, 2.5f), std::string("CRIT"));
  if (m_blood) SimplePool::Spawn(m_blood.Get(), Raised(position, 1.0f), rotation);
  if (m_decals_blood) SpawnDecal(m_decals_blood.Get());

  m_health.SetCurrValue(m_health.CurrValue() - d);
  PlayerRumble::Hit(m_type_player);
  // m_is_dead is raised in Die, so later hits stop at the first line of this method and death runs
  // once per life.
  if (m_health.CurrValue() <= 0.0f) Die();
}

void PlayerStat::Die() {
  // Set before the broadcast, so listeners already see the character as dead and a hit they cause
  // is refused.
  m_is_dead = true;
  if (m_type_player != TypePlayer::NPS) Messenger::Broadcast(GameEvents::DESTROY_PLAYER, m_type_player);
  if (m_decals_body) {
    // The remains take this character's colour, whoever else shares the template.
    Object* remains = SpawnDecal(m_decals_body.Get());
    DecalBloods* decal = remains ? remains->GetComponent<DecalBloods>() : nullptr;
    if (decal && m_body_sprite) decal->SetColorBody(m_body_sprite->GetColor());
  }
  // Comes last because the remains still need this object's position and body colour. A player's
  // object stays in the scene, where RestartLife can revive it.
  if (m_type_player == TypePlayer::NPS) SimplePool::Despawn(GetObject());
}

// Stains lie at the character's feet, each turned its own way; remains fall on one side.
Object* PlayerStat::SpawnDecal(const Object* decal) const {
  const Vector3 position = GetTransform().Position();
  Object* stain = SimplePool::Spawn(decal, position, GetTransform().Rotation());
  // Replaces the rotation passed to Spawn, which may have returned nothing.
  if (stain) stain->GetTransform().SetRotation(DecalBloods::FloorRotation(stain));
  return stain;
}

// The pointer leads into this component, so callers change the live stat and must not keep it
// longer than the component lives.
StatValue* PlayerStat::GetStat(StatType type) {
  switch (type) {
    case StatType::HEALTH: return &m_health;
    case StatType::SPEED: return &m_speed;
    case StatType::CHARGE: return &m_charge;
    case StatType::ARMOR: return &m_armor;
    case StatType::DAMAGE: return &m_damage;
    case StatType::DAMAGE_PLASMA: return &m_damage_plasma;
    case StatType::DAMAGE_ACID: return &m_damage_acid;
    case StatType::DAMAGE_ARM: return &m_damage_arm;
    case StatType::PIERCE_ARMOR: return &m_pierce_armor;
    default: return nullptr;
  }
}

void PlayerStat::AddModifier(const std::vector<StatModifier>& modifiers) {
  for (const StatModifier& mod : modifiers) {
    if (StatValue* stat = GetStat(mod.m_stat_type)) stat->AddModifier(mod);
  }
}

void PlayerStat::RemoveModifier(const std::vector<StatModifier>& modifiers) {
  for (const StatModifier& mod : modifiers) {
    if (StatValue* stat = GetStat(mod.m_stat_type)) stat->RemoveModifier(mod);
  }
}

Routine PlayerStat::ImmortalEnable(float time) {
  m_is_immortal = true;
  co_await Wait(time);
  m_is_immortal = false;
}

void PlayerStat::CurrAllValueToMax() { m_health.CurrValueToMax(); }

// The message reaches the blocks of both players, so each one answers only to its own slot.
void PlayerStat::RestartLife(TypePlayer type_player) {
  if (type_player != m_type_player) return;
  m_is_dead = false;
  StartRoutine(ImmortalEnable(kImmortalOnRestart));
  m_health.CurrValueToMax();
}

// The references that OnCreate looks up are left out, since they are found anew on each object;
// m_is_dead is marked DumpOnly because OnEnable resets it anyway.
void PlayerStat::Describe(Fields<PlayerStat>& f) {
  f("m_type_player", &PlayerStat::m_type_player);
  f("m_health", &PlayerStat::m_health);
  f("m_charge", &PlayerStat::m_charge);
  f("m_armor", &PlayerStat::m_armor);
  f("m_speed", &PlayerStat::m_speed);
  f("m_damage", &PlayerStat::m_damage);
  f("m_damage_plasma", &PlayerStat::m_damage_plasma);
  f("m_damage_acid", &PlayerStat::m_damage_acid);
  f("m_pierce_armor", &PlayerStat::m_pierce_armor);
  f("m_damage_arm", &PlayerStat::m_damage_arm);
  f("m_is_immortal", &PlayerStat::m_is_immortal);
  f("m_is_dead", &PlayerStat::m_is_dead, DumpOnly);
  f("m_is_sound", &PlayerStat::m_is_sound);
  f("m_blood", &PlayerStat::m_blood);
  f("m_decals_blood", &PlayerStat::m_decals_blood);
  f("m_decals_body", &PlayerStat::m_decals_body);
}

}  // namespace zr
