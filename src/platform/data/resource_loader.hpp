#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace zr {

class Object;
class Asset;

// How a resource type is loaded by path. Assets described by JSON use the default;
// sprites, sounds and the like specialise it next to their class.
template <class T, class Enable = void>
struct ResourceLoader;

Asset* LoadAssetErased(std::string_view path);
Object* LoadTemplateErased(std::string_view path);

template <class T>
struct ResourceLoader<T, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static constexpr const char* kReferenceKey = "asset";
  static T* Load(std::string_view path) { return dynamic_cast<T*>(LoadAssetErased(path)); }
};

}  // namespace zr
