/*
 * On release, shows the wave, plays its sound, heals players and then hurts enemies, all at once
 * and around this object's position. The heal and the damage each do their own search, with
 * different radii, so an enemy near the rim of the heal circle is not hurt.
 */
#include "weapons/super/super_health_manager.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "foundations/get_layer_mask.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperHealthManager);

void SuperHealthManager::Describe(Fields<SuperHealthManager>& f) {
  f.Base<SuperWeapon>();
  f("m_super_health", &SuperHealthManager::m_super_health);
  f("m_radius", &SuperHealthManager::m_radius);
  f("m_helath", &SuperHealthManager::m_helath);
  f("m_damage_box", &SuperHealthManager::m_damage_box);
  f("m_sound_heal", &SuperHealthManager::m_sound_heal);
}

void SuperHealthManager::Activate() {
  const PlayerStat* owner = GetPlayerStat();
  // Without a living owner the release has no effect at all: no wave, sound, heal or damage.
  if (!owner || owner->IsDead()) return;
  SpawnHere(m_super_health.Get(), "healing-wave");
  if (!m_sound_heal.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_heal);
  }
  HealPlayers();
  // The default radius of 8 leaves a damage circle of 5.
  HurtEnemiesAround(GetTransform().Position(), m_radius - kDamageRadiusShrink, m_damage_box);
}

void SuperHealthManager::HealPlayers() {
  const Vector3 p = GetTransform().Position();
  const int mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetPlayer());
  // A body made of several colliders is healed once.
  std::vector<const PlayerStat*> healed;
  for (Collider2D* collider : Physics2D::OverlapCircleAll({p.x, p.y}, m_radius, mask)) {
    // The stat is looked up on the collider's own object, so a collider on a child object without
    // one is passed over.
    PlayerStat* stat = collider->GetObject()->GetComponent<PlayerStat>();
    if (!stat || stat->IsDead() || std::find(healed.begin(), healed.end(), stat) != healed.end()) continue;
    // Noted before the health lookup, so a player without a health stat is not looked up again for
    // the next collider.
    healed.push_back(stat);
    StatValue* health = stat->GetStat(StatType::HEALTH);
    if (!health) continue;
    health->SetCurrValue(health->CurrValue() + static_cast<float>(m_helath));
    // The number shown is the configured amount, whatever the stat makes of the sum.
    Messenger::Broadcast(GameEvents::TX_G, stat->GetObject()->GetTransform().Position(), std::to_string(m_helath));
  }
}

}  // namespace zr
