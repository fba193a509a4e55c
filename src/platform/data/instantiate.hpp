#pragma once

#include <memory>

#include "platform/core/vector3.hpp"
#include "platform/data/load_context.hpp"

namespace zr {

class Object;

// A detached copy of a tree with the original's current field values; references
// into the tree point at the copy, references elsewhere stay shared.
std::unique_ptr<Object> CloneTree(const Object& original, CloneMap& map);

// A copy in the open scene (or under `parent`), placed at the world pose before it
// activates.
Object* Instantiate(const Object& original, Object* parent = nullptr);
Object* Instantiate(const Object& original, Vector3 position, float rotation, Object* parent = nullptr);

}  // namespace zr
