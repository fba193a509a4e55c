#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zr {

class Object;
class Component;

// Where a file is being read: the file name, the JSON path of the value at hand
// (for error lines) and the references to resolve once the whole tree exists.
class LoadContext {
 public:
  explicit LoadContext(std::string file) : m_file(std::move(file)) {}

  const std::string& File() const { return m_file; }
  std::string JsonPath() const;
  void Push(std::string_view key) { m_path.emplace_back(key); }
  void Push(std::size_t index) { m_path.push_back(std::to_string(index)); }
  void Pop() { m_path.pop_back(); }

  // Logs "<file>: <json path>: <message>" and counts it.
  void Error(std::string_view message);
  int ErrorCount() const { return m_errors; }

  // Paths in this file are resolved from these roots: the template's root object
  // (paths below it), or the scene's root objects (paths start with a root name).
  void SetTemplateRoot(Object* root) {
    m_template_root = root;
    m_scene_roots.clear();
  }
  void SetSceneRoots(std::vector<Object*> roots) {
    m_scene_roots = std::move(roots);
    m_template_root = nullptr;
  }
  Object* ResolvePath(std::string_view path) const;

  void Defer(std::function<void(LoadContext&)> fn) { m_deferred.push_back({std::move(fn), m_path}); }
  void RunDeferred();

 private:
  struct Deferred {
    std::function<void(LoadContext&)> fn;
    std::vector<std::string> path;
  };
  std::string m_file;
  std::vector<std::string> m_path;
  int m_errors = 0;
  Object* m_template_root = nullptr;
  std::vector<Object*> m_scene_roots;
  std::vector<Deferred> m_deferred;
};

// Source-to-copy map of one cloning: references into the cloned tree point at the copy.
struct CloneMap {
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
};

// Scoped JSON path step.
class JsonPathStep {
 public:
  template <class K>
  JsonPathStep(LoadContext& ctx, K key) : m_ctx(ctx) {
    ctx.Push(key);
  }
  ~JsonPathStep() { m_ctx.Pop(); }
  JsonPathStep(const JsonPathStep&) = delete;
  JsonPathStep& operator=(const JsonPathStep&) = delete;

 private:
  LoadContext& m_ctx;
};

}  // namespace zr
