#pragma once

#include <vector>

#include "platform/core/vector3.hpp"

namespace zr {

class Object;

// Per template, a stack of inactive copies. Spawn places a copy before activating
// it (so OnEnable sees the new pose) and keeps its parent; Despawn deactivates a
// pooled copy and returns it, and destroys an object that did not come from a pool.
// Copies destroyed meanwhile (a scene unload) are forgotten; an active copy is never
// handed out twice.
class SimplePool {
 public:
  static constexpr int kDefaultPreload = 3;

  // Creates inactive copies ahead of time, under `parent` if given; copies made later
  // when the stack runs dry go under the same parent.
  static void Preload(const Object* tmpl, int count = kDefaultPreload, Object* parent = nullptr);
  static Object* Spawn(const Object* tmpl, Vector3 position, float rotation = 0.0f);
  static void Despawn(Object* object);
  // Inactive copies waiting in the template's stack.
  static int Available(const Object* tmpl);
};

}  // namespace zr
