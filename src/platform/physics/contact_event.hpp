#pragma once

#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"

namespace zr {

class Collider2D;

// A contact change recorded during a step (or by a body leaving the world), waiting
// to be delivered to both colliders' objects after the step.
struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };

  Kind kind = Kind::TriggerEnter;
  Ref<Collider2D> a;
  Ref<Collider2D> b;
  // Body velocities when the contact began (collisions only).
  Vector2 velocity_a{};
  Vector2 velocity_b{};
};

}  // namespace zr
