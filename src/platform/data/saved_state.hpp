#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/engine_module.hpp"

namespace zr {

// The persistent key-value store of ints, floats and strings: one JSON file in the
// data directory. Writes are visible at once; Flush writes a temporary file, syncs
// it and renames it over the old one, so a crash never leaves a half-written file.
// Keys are never deleted. Reading a key as another type answers the default.
class SavedStateStore : public EngineModule {
 public:
  static constexpr const char* kFileName = "saved_state.json";

  using Value = std::variant<int, float, std::string>;

  // Points the store at a directory and reads its file. An unreadable file is moved
  // aside (saved_state.json.corrupt-N), logged, and the store starts empty. A number
  // beyond the range of an int or a float is logged and limited to the nearest bound.
  void Open(const std::string& directory);
  bool IsOpen() const { return !m_directory.empty(); }
  const std::string& Directory() const { return m_directory; }
  std::string FilePath() const;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = "") const;
  // False (logged, the key keeps its value) for what the file cannot hold: a key or
  // text that is not valid UTF-8, a float that is not finite.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  // False (and logged, every time) when the file could not be written; the old file
  // then stays as it was and no temporary file is left behind.
  bool Flush();

  const std::map<std::string, Value, std::less<>>& Values() const { return m_values; }

  void OnShutdown() override { Flush(); }

 private:
  template <class T>
  const T* Typed(std::string_view key) const;

  std::string m_directory;
  std::map<std::string, Value, std::less<>> m_values;
  bool m_dirty = false;
};

// The store of the running engine, for game code.
class SavedState {
 public:
  static SavedStateStore& Store();
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static int GetInt(std::string_view key, int d = 0) { return Store().GetInt(key, d); }
  static float GetFloat(std::string_view key, float d = 0.0f) { return Store().GetFloat(key, d); }
  static std::string GetString(std::string_view key, std::string_view d = "") { return Store().GetString(key, d); }
  static void SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
  static void SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
  static void SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
  static bool Flush() { return Store().Flush(); }
};

}  // namespace zr
