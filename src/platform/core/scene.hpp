#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

class Object;

// An ordered set of root objects. The engine keeps three: the open scene, the
// objects that survive scene loads, and the template library (never live, so its
// objects never run).
class Scene {
 public:
  Scene(std::string name, bool live);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // Objects of a live scene can be active.
  bool IsLive() const { return m_live; }

  const std::vector<Object*>& Roots() const { return m_root_view; }
  // Adds a root; an active root of a live scene is activated inside the call.
  Object* AddRoot(std::unique_ptr<Object> root);
  Object* CreateRoot(std::string name);
  // Puts every root in place first, then activates them in order, so each one's
  // OnCreate can already find the others.
  void AddRoots(std::vector<std::unique_ptr<Object>> roots);
  // First root with that name.
  Object* FindRoot(std::string_view name) const;
  // "Root/Child/..." from the scene's roots, inactive objects included.
  Object* Find(std::string_view path) const;
  // Runs OnDisable and OnDestroy of everything, then deletes it.
  void DestroyAll();

 private:
  friend class Object;
  friend class Engine;
  std::unique_ptr<Object> TakeRoot(Object* root);
  void InsertRoot(std::unique_ptr<Object> root);
  void RebuildView();

  std::string m_name;
  bool m_live;
  std::vector<std::unique_ptr<Object>> m_roots;
  std::vector<Object*> m_root_view;
};

}  // namespace zr
