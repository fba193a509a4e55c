/*
 * Maps class names to their descriptions in one table sorted by name, and finds fields and methods
 * inside a description by linear search.
 */
#include "platform/data/class_registry.hpp"

#include <map>
#include <string>

#include "platform/data/class_info.hpp"

namespace zr {
namespace {
std::map<std::string, const ClassInfo*, std::less<>>& Table() {
  // Built on first use, so static initialisers in other source files can register in whatever
  // order they run.
  static std::map<std::string, const ClassInfo*, std::less<>> table;
  return table;
}
}  // namespace

bool ClassRegistry::Register(const ClassInfo* info) {
  // A repeated name replaces the earlier entry. Only the pointer is kept, so the description must
  // outlive its use here.
  Table()[info->name] = info;
  return true;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::All() {
  std::vector<const ClassInfo*> out;
  for (const auto& [name, info] : Table()) out.push_back(info);
  return out;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields) {
    if (f.name == field) return &f;
  }
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
  for (const MethodInfo& m : methods) {
    if (m.name == method) return &m;
  }
  return nullptr;
}

}  // namespace zr
