#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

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

// A value as it appears in the state dump: numbers, strings, vectors as arrays,
// objects by their path, components by object path and class, assets by name.
// A float as its shortest decimal form, so 0.2f reads 0.2 and not 0.20000000298.
double DumpFloat(float v);

template <class T>
nlohmann::json ToDumpJson(const T& v) {
  if constexpr (std::is_same_v<T, float>) {
    return DumpFloat(v);
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<long long>(v);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return nlohmann::json::array({DumpFloat(v.x), DumpFloat(v.y)});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return nlohmann::json::array({DumpFloat(v.x), DumpFloat(v.y), DumpFloat(v.z)});
  } else if constexpr (std::is_same_v<T, Color>) {
    return nlohmann::json::array({DumpFloat(v.r), DumpFloat(v.g), DumpFloat(v.b), DumpFloat(v.a)});
  } else if constexpr (std::is_pointer_v<T>) {
    if (!v) return nullptr;
    if constexpr (requires { v->Path(); }) {
      return v->Path();
    } else if constexpr (requires { v->GetObject(); v->ClassName(); }) {
      return nlohmann::json{{"object", v->GetObject() ? v->GetObject()->Path() : ""}, {"component", v->ClassName()}};
    } else if constexpr (requires { v->DumpName(); }) {
      return v->DumpName();
    } else {
      return TypeLabel<std::remove_pointer_t<T>>();
    }
  } else if constexpr (requires { v.Get(); }) {
    return ToDumpJson(v.Get());
  } else if constexpr (requires { v.DumpJson(); }) {
    return v.DumpJson();
  } else {
    return TypeLabel<T>();
  }
}

template <class... T>
nlohmann::json DumpTuple(const std::tuple<T...>& t) {
  nlohmann::json out = nlohmann::json::array();
  std::apply([&](const auto&... v) { (out.push_back(ToDumpJson(v)), ...); }, t);
  return out;
}

}  // namespace zr
