#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/resource_loader.hpp"

namespace zr {

class Asset;
class Object;

// Loads resources by path below the resource roots, without extension
// ("Items/Weapons/MIP400"). Roots are searched in order: the authored assets, then
// what the build generates. A loaded resource is shared and kept for the whole run;
// a missing one answers none without a fuss.
class Resources {
 public:
  static void AddRoot(std::string directory);
  static void ClearRoots();
  static const std::vector<std::string>& Roots();

  // A plain relative path: no "..", no leading '/', no drive or backslash.
  static bool IsSafePath(std::string_view path);
  // The file for a resource path with one of the extensions, searched root by root.
  static std::optional<std::string> FindFile(std::string_view path, std::initializer_list<const char*> extensions);
  // Resource paths (without extension) of the files with these extensions directly
  // in a folder, over all roots, sorted and without duplicates.
  static std::vector<std::string> ListFolder(std::string_view folder, std::initializer_list<const char*> extensions);

  // Templates are live objects in the template library.
  static Object* LoadTemplate(std::string_view path);
  static Asset* LoadAsset(std::string_view path);
  template <class T>
  static T* Load(std::string_view path) {
    return ResourceLoader<T>::Load(path);
  }
  // Every resource of type T in a folder, sorted by path; the same objects as Load.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> out;
    for (const std::string& p : ListFolder(folder, {".json", ".svg", ".png", ".wav", ".ogg"})) {
      if (T* t = ResourceLoader<T>::Load(p)) out.push_back(t);
    }
    return out;
  }
  // The contents of a text resource (.json or .txt).
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace zr
