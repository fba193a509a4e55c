#pragma once

#include "platform/core/vector2.hpp"

namespace zr {

class Collider2D;
class Object;
class Rigidbody2D;

// What OnCollisionEnter hears about the other side of a contact.
struct Collision2D {
  Collider2D* collider = nullptr;    // the other collider
  Object* object = nullptr;          // the other collider's object
  Rigidbody2D* rigidbody = nullptr;  // the other body, none for static colliders
  Vector2 relative_velocity{};       // other minus own, at the moment of contact
};

}  // namespace zr
