#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/color.hpp"
#include "platform/core/type_name.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

template <class T>
std::string TypeLabel() {
  if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else {
    return DemangledName(typeid(T));
  }
}

// A float as its shortest decimal form, so 0.2f reads 0.2 and not 0.20000000298.
double DumpFloat(float v);

// A value as it appears in the state dump: numbers, strings, vectors as arrays,
// objects by their path, components by object path and class, assets by name. It is
// kept apart from the JSON library so the bus and the component headers stay light;
// dump_json.hpp writes it as JSON.
struct DumpValue {
  struct ComponentName {
    std::string object;
    std::string component;
  };
  // A value that writes its own JSON (a type with DumpJson()).
  using Json = std::shared_ptr<const nlohmann::json>;

  std::variant<std::nullptr_t, bool, long long, unsigned long long, double, std::string, std::vector<double>,
               ComponentName, Json>
      value;
};

template <class T>
DumpValue ToDumpValue(const T& v) {
  if constexpr (std::is_same_v<T, float>) {
    return {DumpFloat(v)};
  } else if constexpr (std::is_same_v<T, bool>) {
    return {v};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {static_cast<double>(v)};
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return {static_cast<long long>(v)};
  } else if constexpr (std::is_integral_v<T>) {
    return {static_cast<unsigned long long>(v)};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {v};
  } else if constexpr (std::is_enum_v<T>) {
    return {static_cast<long long>(v)};
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return {std::vector<double>{DumpFloat(v.x), DumpFloat(v.y)}};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return {std::vector<double>{DumpFloat(v.x), DumpFloat(v.y), DumpFloat(v.z)}};
  } else if constexpr (std::is_same_v<T, Color>) {
    return {std::vector<double>{DumpFloat(v.r), DumpFloat(v.g), DumpFloat(v.b), DumpFloat(v.a)}};
  } else if constexpr (std::is_pointer_v<T>) {
    if (!v) return {nullptr};
    if constexpr (requires { v->Path(); }) {
      return {std::string(v->Path())};
    } else if constexpr (requires {
                           v->GetObject();
                           v->ClassName();
                         }) {
      return {DumpValue::ComponentName{v->GetObject() ? v->GetObject()->Path() : "", v->ClassName()}};
    } else if constexpr (requires { v->DumpName(); }) {
      return {std::string(v->DumpName())};
    } else {
      return {TypeLabel<std::remove_pointer_t<T>>()};
    }
  } else if constexpr (requires { v.Get(); }) {
    return ToDumpValue(v.Get());
  } else if constexpr (requires { v.DumpJson(); }) {
    // Only a type whose header brings the JSON library has DumpJson().
    return {std::make_shared<const nlohmann::json>(v.DumpJson())};
  } else {
    return {TypeLabel<T>()};
  }
}

template <class... T>
std::vector<DumpValue> ToDumpValues(const std::tuple<T...>& t) {
  std::vector<DumpValue> out;
  out.reserve(sizeof...(T));
  std::apply([&](const auto&... v) { (out.push_back(ToDumpValue(v)), ...); }, t);
  return out;
}

}  // namespace zr
