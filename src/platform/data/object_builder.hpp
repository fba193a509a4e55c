#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/load_context.hpp"

namespace zr {

class Object;
class Scene;

// Builds object trees from scene and template files.
//
// An object is {"name", "active", "tag", "layer", "position", "rotation", "scale",
// "components": [{"type": "Class", "enabled": bool, <fields>}], "children": [...]}.
// An instance of a template adds "template": "Prefabs/...", and may override the
// template's values: "fields": {"Class": {<fields>}} for its own components and
// "overrides": {"child/path": {<the same keys; "children" are added below that child>}};
// "components" and "children" then add to what the template has.
// References to objects of the same file are {"path": ...} from the file's root.
//
// Numbers are checked where they are read: a coordinate beyond kMaxCoordinate, an
// angle beyond kMaxAngle (degrees), a scale beyond kMaxScale, a number beyond the range
// of its field's type or a file nested deeper than kMaxJsonDepth (json_file.hpp) is an
// error naming the file and the JSON path, and the value keeps its default.
class ObjectBuilder {
 public:
  static constexpr float kMaxCoordinate = 1e5f;
  static constexpr float kMaxAngle = 1e5f;
  static constexpr float kMaxScale = 1e3f;

  // Builds every root of a scene file into `scene` and activates them; false when
  // the file cannot be read or is not a scene. Field errors are logged and skipped.
  static bool LoadScene(const std::string& file, Scene& scene);
  // A detached template tree; none when the file cannot be read.
  static std::unique_ptr<Object> LoadTemplate(const std::string& file);

 private:
  static std::unique_ptr<Object> Build(const nlohmann::json& j, LoadContext& ctx);
  static void ApplyCommon(Object& o, const nlohmann::json& j, LoadContext& ctx, bool allow_tree_keys);
  static void AddComponents(Object& o, const nlohmann::json& list, LoadContext& ctx);
  static void ApplyFieldOverrides(Object& o, const nlohmann::json& fields, LoadContext& ctx);
};

}  // namespace zr
