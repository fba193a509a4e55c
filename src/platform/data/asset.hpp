#pragma once

#include <string>

namespace zr {

struct ClassInfo;

// A shared data object loaded from a JSON file under the resource root (items,
// buffs). The same path gives the same object for the whole run; fields written at
// run time are seen by every holder.
class Asset {
 public:
  virtual ~Asset() = default;
  virtual const ClassInfo& Class() const = 0;
  virtual const std::string& ClassName() const = 0;

  // "Items/Weapons/MIP400"
  const std::string& ResourcePath() const { return m_resource_path; }
  // "MIP400": the file name, which is what saved state stores to load it back.
  std::string ResourceName() const;
  std::string DumpName() const { return m_resource_path; }

 private:
  friend class Resources;
  std::string m_resource_path;
};

}  // namespace zr
