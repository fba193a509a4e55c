/*
 * Reacts to a touch by an object tagged Player: it broadcasts SUPER_WEAPON_FULL, plays the
 * optional sound and shine, and goes back to the pool. The flag lets this happen once per
 * enabling, and OnEnable clears it for the next use.
 */
#include "weapons/hazards/energy_block.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(EnergyBlock);

void EnergyBlock::Describe(Fields<EnergyBlock>& f) {
  f("m_shine", &EnergyBlock::m_shine);
  f("m_sound", &EnergyBlock::m_sound);
  f("m_is_activate", &EnergyBlock::m_is_activate, DumpOnly);
  f.Method("destroy_object", &EnergyBlock::destroy_object);
}

void EnergyBlock::OnEnable() { m_is_activate = false; }

void EnergyBlock::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject()->CompareTag("Player")) return;
  // If two players touch the block together, only the first touch counts.
  m_is_activate = true;
  Messenger::Broadcast(GameEvents::SUPER_WEAPON_FULL);
  if (!m_sound.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound, Random::Range(0.5f, 1.0f));
  }
  // The shine is an object of its own, so it can outlast the block despawned next.
  if (m_shine) SimplePool::Spawn(m_shine.Get(), GetTransform().Position(), 0.0f);
  SimplePool::Despawn(GetObject());
}

// Removes the block without the bonus: nothing is broadcast and no sound or shine plays.
void EnergyBlock::destroy_object() { SimplePool::Despawn(GetObject()); }

}  // namespace zr
