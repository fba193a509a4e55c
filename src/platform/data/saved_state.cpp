/*
 * Holds typed key and value pairs in memory and mirrors them to one JSON file in a directory. Open
 * replaces the pairs with what the file holds, getters read memory alone, and setters check a
 * value, store it and mark the store dirty. No value reaches the disk until Flush, which writes
 * the whole map at once. Open has to run first, as Flush refuses to work without a directory.
 */
#include "platform/data/saved_state.hpp"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/atomic_file.hpp"
#include "platform/data/json_file.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

const char* TypeName(const SavedStateStore::Value& v) {
  // The indices follow the order of the alternatives in Value; a change there has to be made here
  // too.
  switch (v.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

template <class T>
constexpr const char* WantedName() {
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, float>) return "float";
  return "string";
}

// The nearest int to a whole number read from the file; a value beyond the range is
// reported (the file is then written back with the bound).
int ClampedInt(const std::string& key, const nlohmann::json& v, bool& clamped) {
  long long n = 0;
  if (v.is_number_unsigned()) {
    const auto u = v.get<nlohmann::json::number_unsigned_t>();
    // Capped before the cast, which would turn a huge unsigned value negative and pick the wrong
    // bound: 18446744073709551615 becomes LLONG_MAX here and 2147483647 below.
    n = u > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(u);
  } else {
    n = v.get<long long>();
  }
  clamped = n < INT_MIN || n > INT_MAX;
  if (!clamped) return static_cast<int>(n);
  const int bound = n < 0 ? INT_MIN : INT_MAX;
  Log::Error("Saved state key \"" + key + "\": " + v.dump() + " is beyond the range of a whole number; limited to " +
             std::to_string(bound));
  return bound;
}

float ClampedFloat(const std::string& key, const nlohmann::json& v, bool& clamped) {
  const double d = v.get<double>();
  // Tested as a double, since converting an out-of-range double to float is undefined: 1e39 gives
  // FLT_MAX and -1e39 gives -FLT_MAX. The negated form also catches NaN.
  clamped = !(std::fabs(d) <= FLT_MAX);
  if (!clamped) return static_cast<float>(d);
  const float bound = d < 0 ? -FLT_MAX : FLT_MAX;
  Log::Error("Saved state key \"" + key + "\": " + v.dump() + " is beyond the range of a decimal number; limited to " +
             nlohmann::json(bound).dump());
  return bound;
}

// A string the file can hold: valid UTF-8 (the file is JSON).
bool IsStorableText(std::string_view text) {
  // A trial dump does the check, as the library throws on invalid UTF-8 by default.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

bool StorableKey(std::string_view key) {
  if (IsStorableText(key)) return true;
  Log::Error("Saved state: a key that is not valid UTF-8 cannot be stored; ignored");
  return false;
}

void KeepAside(const std::string& file, const std::string& reason) {
  std::string aside;
  std::error_code ec;
  // Takes the first free number, because a rename may replace an existing file: with .corrupt-1
  // present the next is .corrupt-2.
  for (int n = 1;; ++n) {
    aside = file + ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(file, aside, ec);
  Log::Error("Saved state " + file + " is unreadable (" + reason + "); kept as " + aside +
             " and starting with defaults");
}

}  // namespace

std::string SavedStateStore::FilePath() const { return (fs::path(m_directory) / kFileName).string(); }

void SavedStateStore::Open(const std::string& directory) {
  m_directory = directory;
  // Cleared before anything can fail, so each early return below leaves an empty store; changes
  // not yet flushed are dropped.
  m_values.clear();
  m_dirty = false;
  std::error_code ec;
  fs::create_directories(directory, ec);
  const std::string file = FilePath();
  // A name the system refuses (too long) reads as no file; writing it says why.
  if (!fs::exists(file, ec)) return;
  const auto text = ReadTextFile(file);
  if (!text) {
    KeepAside(file, "cannot be read");
    return;
  }
  std::string error;
  const std::optional<nlohmann::json> parsed = TryParseJson(*text, error);
  if (!parsed) {
    KeepAside(file, error);
    return;
  }
  const nlohmann::json& j = *parsed;
  if (!j.is_object()) {
    KeepAside(file, "not a JSON object");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const auto& v = it.value();
    bool clamped = false;
    // The written form decides the type: 5 is read as an int and 5.0 as a float. An integer too
    // large for 64 bits is parsed as a float by the library.
    if (v.is_number_integer()) {
      m_values[it.key()] = ClampedInt(it.key(), v, clamped);
    } else if (v.is_number_float()) {
      m_values[it.key()] = ClampedFloat(it.key(), v, clamped);
    } else if (v.is_string()) {
      m_values[it.key()] = v.get<std::string>();
    } else {
      Log::Warning("Saved state key \"" + it.key() + "\" holds neither a number nor a string: ignored");
    }
    if (clamped) m_dirty = true;
  }
}

// Types are matched exactly, with no conversion: a key stored as int 3 makes GetFloat warn and
// answer its default. An absent key gives null silently. The pointer leads into the map, so it
// must be used before that key changes.
template <class T>
const T* SavedStateStore::Typed(std::string_view key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return nullptr;
  if (const T* v = std::get_if<T>(&it->second)) return v;
  Log::Warning("Saved state key \"" + std::string(key) + "\" holds a " + TypeName(it->second) + ", read as " +
               WantedName<T>() + ": using the default");
  return nullptr;
}

bool SavedStateStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

int SavedStateStore::GetInt(std::string_view key, int default_value) const {
  const int* v = Typed<int>(key);
  return v ? *v : default_value;
}

float SavedStateStore::GetFloat(std::string_view key, float default_value) const {
  const float* v = Typed<float>(key);
  return v ? *v : default_value;
}

std::string SavedStateStore::GetString(std::string_view key, std::string_view default_value) const {
  const std::string* v = Typed<std::string>(key);
  return v ? *v : std::string(default_value);
}

bool SavedStateStore::SetInt(std::string_view key, int value) {
  if (!StorableKey(key)) return false;
  m_values.insert_or_assign(std::string(key), value);
  m_dirty = true;
  return true;
}

bool SavedStateStore::SetFloat(std::string_view key, float value) {
  if (!StorableKey(key)) return false;
  // JSON has no form for infinity or NaN; the library would write null, which Open ignores.
  if (!std::isfinite(value)) {
    Log::Error("Saved state key \"" + std::string(key) + "\": " + std::to_string(value) +
               " cannot be stored; the key keeps its value");
    return false;
  }
  m_values.insert_or_assign(std::string(key), value);
  m_dirty = true;
  return true;
}

bool SavedStateStore::SetString(std::string_view key, std::string_view value) {
  if (!StorableKey(key)) return false;
  if (!IsStorableText(value)) {
    Log::Error("Saved state key \"" + std::string(key) +
               "\": the text is not valid UTF-8 and cannot be stored; the "
               "key keeps its value");
    return false;
  }
  m_values.insert_or_assign(std::string(key), std::string(value));
  m_dirty = true;
  return true;
}

bool SavedStateStore::Flush() {
  if (m_directory.empty()) return false;
  const std::string file = FilePath();
  std::error_code ec;
  // A clean store still writes when the file does not exist, as after Open moved an unreadable one
  // aside.
  if (!m_dirty && fs::exists(file, ec)) return true;
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, v] : m_values) {
    // A whole float is written with its fraction, 5 as 5.0, so that Open reads it back as a float.
    std::visit([&j, &name = key](const auto& x) { j[name] = x; }, v);
  }
  // Every value was checked on the way in; replacing keeps a flush from ever failing
  // on text.
  const std::string data = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string error;
  if (!ReplaceFileAtomically(file, data, error)) {
    Log::Error("Saved state: writing " + file + " failed (" + error + "); the old file is kept");
    return false;
  }
  // Cleared only after the file is replaced, so a failed write is tried again by the next Flush.
  m_dirty = false;
  return true;
}

SavedStateStore& SavedState::Store() { return Engine::Current().Module<SavedStateStore>(); }

}  // namespace zr
