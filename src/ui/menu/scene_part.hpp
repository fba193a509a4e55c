#pragma once

#include <string>
#include <string_view>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace zr {

// The component of type T on the object at `path` below `root`; none, with a log line
// naming the scene controller `owner`, when the scene lacks it.
template <class T>
T* ScenePart(const Object& root, std::string_view path, std::string_view owner) {
  Object* o = root.Find(path);
  T* c = o ? o->GetComponent<T>() : nullptr;
  if (!c) Log::Warning(std::string(owner) + ": no " + T::kClassName + " at '" + std::string(path) + "'");
  return c;
}

}  // namespace zr
