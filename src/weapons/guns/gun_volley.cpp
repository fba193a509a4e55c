/*
 * Supplies the steps of a volley as functions without state of their own, so the guns can combine
 * them freely. Projectiles, attached effects and the light are all spawned through SpawnEffect,
 * and a missing template passes through them as null. The sound position is kept by the caller and
 * handed in by reference.
 */
#include "weapons/guns/gun_volley.hpp"

#include "audio/sound_manager.hpp"

#include "platform/core/random.hpp"
#include "platform/data/simple_pool.hpp"
#include "shared/effects/blink_point_light.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"

namespace zr {

// The world scale counts, so mirroring a parent turns the shot as well. A scale of -1 gives -180
// with `is_flip` and 0 without it; a scale of 0 gives 0 in both cases.
float GunVolley::FlipAngle(const Object& muzzle, bool is_flip) {
  const float sx = muzzle.GetTransform().LossyScale().x;
  const bool faces_left = is_flip ? sx < 0.0f : sx > 0.0f;
  return faces_left ? -180.0f : 0.0f;
}

Object* GunVolley::SpawnEffect(const Object* effect, const Object& muzzle, float angle) {
  if (!effect) return nullptr;
  const Transform& t = muzzle.GetTransform();
  return SimplePool::Spawn(effect, t.Position(), t.Rotation() + angle);
}

Object* GunVolley::SpawnBullet(const Object* bullet, const Object& muzzle, float angle, const DamageBox& damage) {
  Object* shot = SpawnEffect(bullet, muzzle, angle);
  if (!shot) return nullptr;
  // Set on every spawn, because a pooled projectile may be a reused one that still carries an
  // earlier packet.
  if (auto* projectile = shot->GetComponent<AbstractBullet>()) projectile->SetDamage(damage);
  return shot;
}

Object* GunVolley::SpawnAttached(const Object* effect, Object& muzzle) {
  Object* instance = SpawnEffect(effect, muzzle, 0.0f);
  if (instance) instance->SetParent(&muzzle);
  return instance;
}

BlinkPointLight* GunVolley::MakeBlink(const Object* blink, const Object* muzzle) {
  if (!blink || !muzzle) return nullptr;
  Object* instance = SpawnEffect(blink, *muzzle, 0.0f);
  return instance ? instance->GetComponent<BlinkPointLight>() : nullptr;
}

void GunVolley::Flash(BlinkPointLight* blink, const Object& muzzle, float angle) {
  if (!blink) return;
  Object* object = blink->GetObject();
  const Transform& t = muzzle.GetTransform();
  // Moved before it is switched on, so the light does not appear where the last shot left it.
  object->GetTransform().SetPositionAndRotation(t.Position(), t.Rotation() + angle);
  object->SetActive(true);
  blink->StartBlink();
}

float GunVolley::Spread(float accuracy) { return Random::Range(-accuracy, accuracy); }

void GunVolley::PlayShotSound(const std::string& single, const std::vector<std::string>& list, bool in_turn,
                              int& index) {
  SoundManager* sounds = SoundManager::Get();
  if (!sounds) return;
  if (in_turn) {
    // With `in_turn` set, an empty list means silence: `single` does not step in. The return also
    // keeps the modulo below from dividing by zero.
    if (list.empty()) return;
    // An index outside the list starts over at the first entry. With three entries the calls play
    // 0, 1, 2 and then 0 again.
    if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
    sounds->PlaySound(list[static_cast<std::size_t>(index)], Random::Range(0.9f, 1.0f));
    index = (index + 1) % static_cast<int>(list.size());
  } else if (!single.empty()) {
    sounds->PlaySoundOneShoot(single, Random::Range(0.5f, 1.0f));
  }
}

}  // namespace zr
