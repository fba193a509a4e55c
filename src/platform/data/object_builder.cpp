/*
 * Builds object trees from JSON for scenes and templates. LoadScene and LoadTemplate read the
 * file, let Build create the tree recursively, then give the LoadContext its roots and run the
 * deferred work, which needs the whole tree in place. Build starts from a cloned template or a
 * blank object and lays the file's values over it. Most mistakes are logged with their JSON path
 * and skipped, so one load can report many of them. The JsonPathStep guards keep that path right
 * through each early continue or return.
 */
#include "platform/data/object_builder.hpp"

#include <cmath>
#include <set>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/class_registry.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"

namespace zr {
namespace {

const std::set<std::string, std::less<>> kCommonKeys = {"name",     "active",   "tag",  "layer",
                                                        "position", "rotation", "scale"};
// Build acts on these keys itself; ApplyCommon only lets them pass without an error.
const std::set<std::string, std::less<>> kTreeKeys = {"template", "components", "children", "fields", "overrides"};

void ReadLayer(Object& o, const nlohmann::json& v, LoadContext& ctx) {
  if (v.is_string()) {
    const int layer = ProjectSettings::NameToLayer(v.get<std::string>());
    // A negative index means the name is unknown; the object then keeps the layer it had.
    if (layer < 0) return ctx.Error("unknown layer \"" + v.get<std::string>() + "\"");
    o.SetLayer(layer);
  } else if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < ProjectSettings::kLayerCount) {
    o.SetLayer(v.get<int>());
  } else {
    ctx.Error("expected a layer name or an index 0-31");
  }
}

// Two or three numbers; a third left out is `fill`'s.
bool ReadVector(const nlohmann::json& v, Vector3& out, Vector3 fill, LoadContext& ctx) {
  float f[3] = {fill.x, fill.y, fill.z};
  if (!fields_detail::ReadFloats(v, f, 2, 3, ctx)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

// A transform value beyond its bound is an error and leaves the object's own.
bool WithinBound(const float* v, int n, float bound, const char* what, LoadContext& ctx) {
  for (int i = 0; i < n; ++i) {
    // The sign is ignored and a value equal to the bound still passes.
    if (std::fabs(v[i]) > bound) {
      ctx.Error(std::string(what) + " beyond " + nlohmann::json(bound).dump() + " is refused");
      return false;
    }
  }
  return true;
}

}  // namespace

// Walks the keys that are present, so whatever the file leaves out keeps its current value; that
// is how a cloned object retains its template's settings. A bad value is logged and only its own
// key is skipped.
void ObjectBuilder::ApplyCommon(Object& o, const nlohmann::json& j, LoadContext& ctx, bool allow_tree_keys) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    JsonPathStep step(ctx, key);
    if (key == "name") {
      if (v.is_string())
        o.SetName(v.get<std::string>());
      else
        ctx.Error("expected a string");
    } else if (key == "active") {
      if (v.is_boolean())
        o.SetActive(v.get<bool>());
      else
        ctx.Error("expected true or false");
    } else if (key == "tag") {
      if (v.is_string())
        o.SetTag(v.get<std::string>());
      else
        ctx.Error("expected a string");
    } else if (key == "layer") {
      ReadLayer(o, v, ctx);
    } else if (key == "position") {
      Vector3 p;
      if (ReadVector(v, p, {0, 0, 0}, ctx) && WithinBound(&p.x, 3, kMaxCoordinate, "a coordinate", ctx)) {
        o.GetTransform().SetLocalPosition(p);
      }
    } else if (key == "rotation") {
      // A plain number goes to SetLocalRotation, while a list of two or three sets the Euler
      // angles, with a missing third angle taken as 0.
      if (v.is_number()) {
        float r = 0;
        if (fields_detail::ReadFloat(v, r, ctx) && WithinBound(&r, 1, kMaxAngle, "an angle", ctx)) {
          o.GetTransform().SetLocalRotation(r);
        }
      } else {
        Vector3 e;
        if (ReadVector(v, e, {0, 0, 0}, ctx) && WithinBound(&e.x, 3, kMaxAngle, "an angle", ctx)) {
          o.GetTransform().SetLocalEulerAngles(e);
        }
      }
    } else if (key == "scale") {
      Vector3 s;
      // The fill is 1 here, not 0, so that [2, 2] becomes (2, 2, 1) instead of flattening the
      // object along z.
      if (ReadVector(v, s, {1, 1, 1}, ctx) && WithinBound(&s.x, 3, kMaxScale, "a scale", ctx)) {
        o.GetTransform().SetLocalScale(s);
      }
    } else if (!(allow_tree_keys && kTreeKeys.count(key)) && !(key == "fields" || key == "children")) {
      ctx.Error("unknown key");
    }
  }
}

// Creates each listed component through its class's factory and reads its fields before the object
// takes ownership, so AddComponent receives it already configured. An entry without a usable type
// is skipped as a whole, but a bad field costs only that field.
void ObjectBuilder::AddComponents(Object& o, const nlohmann::json& list, LoadContext& ctx) {
  JsonPathStep step(ctx, "components");
  if (!list.is_array()) return ctx.Error("expected a list of components");
  for (std::size_t i = 0; i < list.size(); ++i) {
    JsonPathStep at(ctx, i);
    const nlohmann::json& cj = list[i];
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
      ctx.Error("expected {\"type\": \"ComponentClass\", ...}");
      continue;
    }
    const std::string type = cj["type"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Find(type);
    if (!info || !info->make_component) {
      ctx.Error("unknown component class \"" + type + "\"");
      continue;
    }
    std::unique_ptr<Component> c = info->make_component();
    Component* raw = c.get();
    // The field readers work on this untyped pointer, not on the Component pointer, so it has to
    // come from the same ClassInfo as the fields.
    void* target = info->from_component(raw);
    for (auto it = cj.begin(); it != cj.end(); ++it) {
      if (it.key() == "type") continue;
      JsonPathStep field_step(ctx, it.key());
      // "enabled" belongs to the component itself and is not looked up among the class's fields.
      if (it.key() == "enabled") {
        if (it.value().is_boolean())
          raw->SetEnabled(it.value().get<bool>());
        else
          ctx.Error("expected true or false");
        continue;
      }
      const FieldInfo* f = info->FindField(it.key());
      if (!f) {
        ctx.Error("unknown field of " + type);
        continue;
      }
      f->read(target, it.value(), ctx);
    }
    o.AddComponent(std::move(c));
  }
}

// Changes fields on components the object already has and creates none. {"Gun": {"damage": 5}}
// looks for a component whose class name is Gun and reads 5 into its damage field, with
// /fields/Gun/damage at the end of the path in any error.
void ObjectBuilder::ApplyFieldOverrides(Object& o, const nlohmann::json& fields, LoadContext& ctx) {
  JsonPathStep step(ctx, "fields");
  if (!fields.is_object()) return ctx.Error("expected {\"ComponentClass\": {fields}}");
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    JsonPathStep cls(ctx, it.key());
    Component* target = nullptr;
    for (const auto& c : o.Components()) {
      // The first match wins, so with two components of one class the override goes to the earlier
      // one.
      if (c->ClassName() == it.key()) {
        target = c.get();
        break;
      }
    }
    if (!target) {
      ctx.Error("'" + o.Name() + "' has no component " + it.key());
      continue;
    }
    if (!it.value().is_object()) {
      ctx.Error("expected an object of fields");
      continue;
    }
    const ClassInfo& info = target->Class();
    void* raw = info.from_component(target);
    for (auto f = it.value().begin(); f != it.value().end(); ++f) {
      JsonPathStep fs(ctx, f.key());
      if (f.key() == "enabled") {
        if (f.value().is_boolean())
          target->SetEnabled(f.value().get<bool>());
        else
          ctx.Error("expected true or false");
        continue;
      }
      const FieldInfo* field = info.FindField(f.key());
      if (!field) {
        ctx.Error("unknown field of " + it.key());
        continue;
      }
      field->read(raw, f.value(), ctx);
    }
  }
}

// Answers null only when the value is not an object or its template cannot be had; callers then
// leave that object out and carry on with its siblings. Any other error is logged and the object
// is still built. Each generation of children is one more recursive call.
std::unique_ptr<Object> ObjectBuilder::Build(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected an object");
    return nullptr;
  }
  std::unique_ptr<Object> o;
  if (j.contains("template")) {
    JsonPathStep step(ctx, "template");
    const nlohmann::json& t = j["template"];
    const Object* tmpl = t.is_string() ? Resources::LoadTemplate(t.get<std::string>()) : nullptr;
    if (!tmpl) {
      ctx.Error(t.is_string() ? "no template '" + t.get<std::string>() + "'" : "expected a template path");
      return nullptr;
    }
    CloneMap map;
    // The template is only read; later changes go to this copy. The map is needed just for the
    // cloning and is dropped after it.
    o = CloneTree(*tmpl, map);
  } else {
    o = std::make_unique<Object>("Object");
  }
  ApplyCommon(*o, j, ctx, true);
  // Field and child overrides run before this object's own "components" and "children" are added,
  // so they reach only what the template brought. Moving them below would let them match the new
  // parts as well.
  if (j.contains("fields")) ApplyFieldOverrides(*o, j["fields"], ctx);
  if (j.contains("overrides")) {
    JsonPathStep step(ctx, "overrides");
    const nlohmann::json& ov = j["overrides"];
    if (!ov.is_object()) {
      ctx.Error("expected {\"child/path\": {...}}");
    } else {
      for (auto it = ov.begin(); it != ov.end(); ++it) {
        JsonPathStep at(ctx, it.key());
        // The path is looked up from the object being built, not from the root of the file.
        Object* child = o->Find(it.key());
        if (!child) {
          ctx.Error("no child at this path");
          continue;
        }
        if (!it.value().is_object()) {
          ctx.Error("expected an object");
          continue;
        }
        ApplyCommon(*child, it.value(), ctx, false);
        if (it.value().contains("fields")) ApplyFieldOverrides(*child, it.value()["fields"], ctx);
        // New objects below a template's child (a gun model in an enemy's gun slot).
        if (it.value().contains("children")) {
          JsonPathStep kids(ctx, "children");
          const nlohmann::json& list = it.value()["children"];
          if (!list.is_array()) {
            ctx.Error("expected a list of objects");
          } else {
            for (std::size_t i = 0; i < list.size(); ++i) {
              JsonPathStep at(ctx, i);
              if (auto grandchild = Build(list[i], ctx)) child->AddChild(std::move(grandchild));
            }
          }
        }
      }
    }
  }
  if (j.contains("components")) AddComponents(*o, j["components"], ctx);
  if (j.contains("children")) {
    JsonPathStep step(ctx, "children");
    const nlohmann::json& children = j["children"];
    if (!children.is_array()) {
      ctx.Error("expected a list of objects");
    } else {
      for (std::size_t i = 0; i < children.size(); ++i) {
        JsonPathStep at(ctx, i);
        if (auto child = Build(children[i], ctx)) o->AddChild(std::move(child));
      }
    }
  }
  return o;
}

// The scene is touched only at the very end, so a false answer leaves it as it was. True means the
// file had the right outline; single objects may still have been logged and left out.
bool ObjectBuilder::LoadScene(const std::string& file, Scene& scene) {
  auto j = ReadJsonFile(file);
  if (!j) return false;
  LoadContext ctx(file);
  if (!j->is_object() || !(*j).contains("objects") || !(*j)["objects"].is_array()) {
    ctx.Error("a scene is {\"objects\": [...]}");
    return false;
  }
  for (auto it = j->begin(); it != j->end(); ++it) {
    // Unknown keys at the top level are reported but do not stop the load.
    if (it.key() != "objects") {
      JsonPathStep step(ctx, it.key());
      ctx.Error("unknown key");
    }
  }
  std::vector<std::unique_ptr<Object>> roots;
  {
    JsonPathStep step(ctx, "objects");
    const nlohmann::json& objects = (*j)["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
      JsonPathStep at(ctx, i);
      if (auto o = Build(objects[i], ctx)) roots.push_back(std::move(o));
    }
  }
  std::vector<Object*> views;
  // Plain pointers for path lookup, taken while `roots` still owns the objects; it gives them up
  // in AddRoots.
  for (auto& r : roots) views.push_back(r.get());
  ctx.SetSceneRoots(views);
  // Has to wait until all roots are built, since a path may name one further down the list, and
  // comes before the scene receives them.
  ctx.RunDeferred();
  scene.AddRoots(std::move(roots));
  return true;
}

std::unique_ptr<Object> ObjectBuilder::LoadTemplate(const std::string& file) {
  auto j = ReadJsonFile(file);
  if (!j) return nullptr;
  LoadContext ctx(file);
  std::unique_ptr<Object> root = Build(*j, ctx);
  if (!root) return nullptr;
  // Paths now start below this root, unlike in a scene, where they begin with a root's name. The
  // context only borrows the pointer; the caller gets the tree.
  ctx.SetTemplateRoot(root.get());
  ctx.RunDeferred();
  return root;
}

}  // namespace zr
