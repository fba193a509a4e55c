#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/fields.hpp"
#include "platform/data/load_context.hpp"

namespace zr {

// A settings section with its own reader (one that checks more than described fields can).
template <class T>
concept ReadsItsOwnSection = requires(const nlohmann::json& j, LoadContext& ctx) {
  { T::FromJson(j, ctx) } -> std::same_as<T>;
};

// The project settings file ("ProjectSettings.json" under the resource root): named
// layers and tags, and the sections other modules read (collisions, input axes,
// adverts, links, the UI font).
class ProjectSettings {
 public:
  static constexpr int kLayerCount = 32;

  // Reads the file from the resource roots; false (and defaults) when missing or broken.
  static bool Load();
  // Index of a named layer, -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static const std::vector<std::string>& Tags();
  // A whole section of the file (null when absent).
  static const nlohmann::json& Section(std::string_view name);

  // Section `name` read into a T as a scene reads a component: through T's described
  // fields, or T::FromJson. A missing section, a wrong type, an unknown field or a value
  // outside its range is an error naming the file and the JSON path, and what it would
  // have set keeps its default. Read once per load of the file.
  template <class T>
  static const T& Get(std::string_view name) {
    struct Cache {
      std::uint64_t generation = 0;
      T value{};
    };
    static Cache cache;
    if (cache.generation != Generation()) {
      T fresh{};
      ReadSection(name, [&fresh](const nlohmann::json& j, LoadContext& ctx) {
        if constexpr (ReadsItsOwnSection<T>) {
          fresh = T::FromJson(j, ctx);
        } else {
          ReadField(j, fresh, ctx);
        }
      });
      cache.value = std::move(fresh);
      cache.generation = Generation();
    }
    return cache.value;
  }

 private:
  // Counts the loads of the file, from 1.
  static std::uint64_t Generation();
  // Runs `read` on section `name` with the context at its path; a section missing from
  // a file that was read is an error there, and `read` does not run.
  static void ReadSection(std::string_view name, const std::function<void(const nlohmann::json&, LoadContext&)>& read);
};

}  // namespace zr
