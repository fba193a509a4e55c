#pragma once

#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"

namespace zr {

class BlinkPointLight;
class DamageBox;

// The pieces of one volley that every gun shares: the flip angle from the muzzle's
// mirroring, pooled projectiles carrying the shooter's packet, sparks and the muzzle
// light. Every rotation is about the screen axis, added to the muzzle's own.
class GunVolley {
 public:
  // -180 when the muzzle faces left, else 0. With `is_flip` a negative world x scale
  // of the muzzle means facing left, without it a positive one.
  static float FlipAngle(const Object& muzzle, bool is_flip);
  // A pooled projectile at the muzzle, turned by `angle`; its projectile component
  // (if any) carries `damage`. None when there is no template.
  static Object* SpawnBullet(const Object* bullet, const Object& muzzle, float angle, const DamageBox& damage);
  // A pooled effect at the muzzle's pose turned by `angle`; none without a template.
  static Object* SpawnEffect(const Object* effect, const Object& muzzle, float angle);
  // A pooled effect attached to the muzzle, so it moves with the gun.
  static Object* SpawnAttached(const Object* effect, Object& muzzle);
  // The gun's one muzzle light, made from its template at creation.
  static BlinkPointLight* MakeBlink(const Object* blink, const Object* muzzle);
  // Moves the light to the muzzle, turned by `angle`, and flashes it.
  static void Flash(BlinkPointLight* blink, const Object& muzzle, float angle);
  // A uniform spread in [-accuracy, +accuracy] degrees.
  static float Spread(float accuracy);
  // The volley's sound: with `in_turn` and a non-empty list, the list's entries one
  // after the other (restarted, pitch 0.9-1; `index` moves on and wraps); otherwise
  // `single` on top of any shot still sounding (pitch 0.5-1). Empty names play nothing.
  static void PlayShotSound(const std::string& single, const std::vector<std::string>& list, bool in_turn, int& index);
};

}  // namespace zr
