#include "platform/data/saved_state.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

const char* TypeName(const SavedStateStore::Value& v) {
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

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void KeepAside(const std::string& file, const std::string& reason) {
  std::string aside;
  for (int n = 1;; ++n) {
    aside = file + ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside)) break;
  }
  std::error_code ec;
  fs::rename(file, aside, ec);
  Log::Error("Saved state " + file + " is unreadable (" + reason + "); kept as " + aside +
             " and starting with defaults");
}

}  // namespace

std::string SavedStateStore::FilePath() const { return (fs::path(m_directory) / kFileName).string(); }

void SavedStateStore::Open(const std::string& directory) {
  m_directory = directory;
  m_values.clear();
  m_dirty = false;
  std::error_code ec;
  fs::create_directories(directory, ec);
  const std::string file = FilePath();
  if (!fs::exists(file)) return;
  const auto text = ReadTextFile(file);
  if (!text) {
    KeepAside(file, "cannot be read");
    return;
  }
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    KeepAside(file, e.what());
    return;
  }
  if (!j.is_object()) {
    KeepAside(file, "not a JSON object");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const auto& v = it.value();
    if (v.is_number_integer()) {
      m_values[it.key()] = static_cast<int>(v.get<long long>());
    } else if (v.is_number_float()) {
      m_values[it.key()] = v.get<float>();
    } else if (v.is_string()) {
      m_values[it.key()] = v.get<std::string>();
    } else {
      Log::Warning("Saved state key \"" + it.key() + "\" holds neither a number nor a string: ignored");
    }
  }
}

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

void SavedStateStore::SetInt(std::string_view key, int value) {
  m_values.insert_or_assign(std::string(key), value);
  m_dirty = true;
}

void SavedStateStore::SetFloat(std::string_view key, float value) {
  m_values.insert_or_assign(std::string(key), value);
  m_dirty = true;
}

void SavedStateStore::SetString(std::string_view key, std::string_view value) {
  m_values.insert_or_assign(std::string(key), std::string(value));
  m_dirty = true;
}

bool SavedStateStore::Flush() {
  if (m_directory.empty()) return false;
  const std::string file = FilePath();
  if (!m_dirty && fs::exists(file)) return true;
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, v] : m_values) {
    std::visit([&](const auto& x) { j[key] = x; }, v);
  }
  const std::string data = j.dump(2) + "\n";
  const std::string tmp = file + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Saved state: cannot write " + tmp);
    return false;
  }
  const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || std::rename(tmp.c_str(), file.c_str()) != 0) {
    Log::Error("Saved state: writing " + file + " failed");
    return false;
  }
  // Sync the directory so the rename itself survives a power cut.
  const int dir = ::open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  m_dirty = false;
  return true;
}

SavedStateStore& SavedState::Store() { return Engine::Current().Module<SavedStateStore>(); }

}  // namespace zr
