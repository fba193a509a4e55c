#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/dump_value.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_registry.hpp"
#include "platform/data/load_context.hpp"
#include "platform/data/resource_loader.hpp"

namespace zr {

class Asset;

// One authored field: how to read it from JSON, write it for the dump and copy it
// into a clone. The erased pointer is the object of the class that declared it.
struct FieldInfo {
  std::string name;
  std::function<void(void*, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const void*)> write;
  std::function<void(const void*, void*, const CloneMap&)> copy;
};

// A method callable by name (animation events); the argument may be null.
struct MethodInfo {
  std::string name;
  std::function<void(void*, const nlohmann::json&)> call;
};

// Everything the data layer knows about a component or asset class.
struct ClassInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Component>()> make_component;
  std::function<std::unique_ptr<Asset>()> make_asset;
  std::function<void*(Component*)> from_component;
  std::function<void*(Asset*)> from_asset;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

// Collects the authored fields of a class in its Describe; defined in fields.hpp, which
// only the .cpp files that describe a class include (it brings in the JSON library).
template <class T>
class Fields;

}  // namespace zr

// Inside a component or asset class: its name and class description. It leaves the
// class body public, as a struct's is; write the access of what follows yourself.
// ZR_REGISTER_CLASS (or ZR_DEFINE_CLASS) in the class's .cpp defines what it declares.
#define ZR_CLASS(Type)                             \
 public:                                           \
  static constexpr const char* kClassName = #Type; \
  const ::zr::ClassInfo& Class() const override;   \
  const std::string& ClassName() const override;
