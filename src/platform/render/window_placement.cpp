/*
 * Reads and writes the window's placement as one JSON object. Load starts from the defaults and
 * overwrites size, position and fullscreen separately, so a bad entry costs only its own part.
 * Field and Whole turn an entry into an optional whole number, and the range checks run on long
 * long before anything is narrowed to int. Save writes the same keys but leaves the position out
 * when there is none, which Load reads back as centred without a warning.
 */
#include "platform/render/window_placement.hpp"

#include <climits>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/data/atomic_file.hpp"
#include "platform/data/json_file.hpp"

namespace zr {
namespace {

// Desktops span a few displays; anything further out is a broken value.
constexpr long long kMaxCoordinate = 100000;

// A whole number of the file (a huge one stays huge, for the range checks); none
// for anything else.
std::optional<long long> Whole(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<nlohmann::json::number_unsigned_t>();
    // A plain cast would wrap huge values: 18446744073709551615 would become -1 and pass as a
    // coordinate. Held at LLONG_MAX, it fails the range check.
    return u > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(u);
  }
  // This test also holds for unsigned values, so the unsigned branch has to come first. A number
  // such as 1280.0 is a float and gives none.
  if (v.is_number_integer()) return v.get<long long>();
  return std::nullopt;
}

std::optional<long long> Field(const nlohmann::json& j, const char* name) {
  const auto it = j.find(name);
  return it == j.end() ? std::nullopt : Whole(*it);
}

void Warn(const std::string& file, const std::string& what) { Log::Warning("Window settings " + file + ": " + what); }

}  // namespace

bool WindowPlacement::IsSaneSize(long long width, long long height) {
  return width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide;
}

WindowPlacement WindowPlacement::Load(const std::string& file) {
  WindowPlacement p;
  std::error_code ec;
  // The error_code overload doesn't throw; a check that fails counts as no file and gives the
  // defaults silently.
  if (!std::filesystem::exists(file, ec)) return p;
  const auto text = ReadTextFile(file);
  std::string error = "cannot be read";
  std::optional<nlohmann::json> j;
  if (text) j = TryParseJson(*text, error);
  if (!j || !j->is_object()) {
    Warn(file, (j ? std::string("not a JSON object") : error) + "; the window opens at its default size");
    return p;
  }
  const auto w = Field(*j, "width");
  const auto h = Field(*j, "height");
  // Width and height stand or fall together: 1920x100 opens at 1280x720, not at 1920x720.
  if (w && h && IsSaneSize(*w, *h)) {
    p.width = static_cast<int>(*w);
    p.height = static_cast<int>(*h);
  } else {
    Warn(file, "no size between " + std::to_string(kMinWidth) + "x" + std::to_string(kMinHeight) + " and " +
                   std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) + "; the window opens at " +
                   std::to_string(kDefaultWidth) + "x" + std::to_string(kDefaultHeight));
  }
  // One coordinate alone enters this branch too, and is warned about rather than paired with a
  // zero.
  if (j->contains("x") || j->contains("y")) {
    const auto x = Field(*j, "x");
    const auto y = Field(*j, "y");
    const auto within = [](long long v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; };
    if (x && y && within(*x) && within(*y)) {
      p.position = Position{static_cast<int>(*x), static_cast<int>(*y)};
    } else {
      Warn(file, "the position is not a pair of whole numbers within " + std::to_string(kMaxCoordinate) +
                     "; the window opens centred");
    }
  }
  if (const auto full = j->find("fullscreen"); full != j->end()) {
    if (full->is_boolean()) {
      p.fullscreen = full->get<bool>();
    } else {
      Warn(file, "\"fullscreen\" is not true or false; the game opens in a window");
    }
  }
  return p;
}

bool WindowPlacement::Save(const std::string& file) const {
  nlohmann::json j = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
  if (position) {
    j["x"] = position->x;
    j["y"] = position->y;
  }
  std::string error;
  if (!ReplaceFileAtomically(file, j.dump(2) + "\n", error)) {
    Log::Error("Window settings: writing " + file + " failed (" + error + ")");
    return false;
  }
  return true;
}

}  // namespace zr
