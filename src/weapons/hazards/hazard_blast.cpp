/*
 * Presents a blast through Show and, in Explode, follows it with area damage and force; neither
 * keeps any state.
 */
#include "weapons/hazards/hazard_blast.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/common_functions.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/random.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

void HazardBlast::Show(Vector3 position, float rotation, const Object* effect, const std::string& sound) {
  if (!sound.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(sound, Random::Range(kMinPitch, 1.0f));
  }
  // The shake goes out even when there is neither a sound nor an effect.
  Messenger::Broadcast(GameEvents::SHAKE, kShakeDuration, kShakePower);
  if (effect) SimplePool::Spawn(effect, position, rotation);
}

void HazardBlast::Explode(Vector3 position, const Object* effect, const std::string& sound, float force, float radius,
                          const DamageBox& damage, Object* self) {
  // Explode already includes the show, so a caller that also called Show would get the sound and
  // the shake twice.
  Show(position, 0.0f, effect, sound);
  CommonFunctions::ExplosionDamageAndForceALLV2(force, position, radius, &damage, true, self);
}

}  // namespace zr
