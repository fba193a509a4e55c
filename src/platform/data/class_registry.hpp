#pragma once

#include <string_view>
#include <vector>

namespace zr {

struct ClassInfo;

// Component and asset classes by name, for scene, template and asset files.
class ClassRegistry {
 public:
  static bool Register(const ClassInfo* info);
  static const ClassInfo* Find(std::string_view name);
  static std::vector<const ClassInfo*> All();
};

}  // namespace zr
