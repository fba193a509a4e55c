#pragma once

#include <string>

#include "platform/core/vector3.hpp"

namespace zr {

class DamageBox;
class Object;

// What a blast looks and sounds like when a hazard, a rocket or an exploding enemy
// goes off: the blast sound at a random pitch, a short camera shake and the explosion
// effect; for hazards and enemies then the area blast that hurts enemies ten times over.
class HazardBlast {
 public:
  static constexpr float kShakeDuration = 0.3f;
  static constexpr float kShakePower = 1.0f;
  static constexpr float kMinPitch = 0.8f;

  // Sound, shake and effect turned by `rotation` (none without a template; no sound
  // for an empty name).
  static void Show(Vector3 position, float rotation, const Object* effect, const std::string& sound);
  // The show and the blast; `self` is neither hurt nor pushed by its own blast.
  static void Explode(Vector3 position, const Object* effect, const std::string& sound, float force, float radius,
                      const DamageBox& damage, Object* self);
};

}  // namespace zr
