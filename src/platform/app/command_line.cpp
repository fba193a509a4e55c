/*
 * Turns argv into a CommandLine and the text of two of its values into typed ones. CLI11 writes
 * the options straight into the fields, while validators return an empty string to accept a value
 * or the reason to refuse it. Paths, seconds and frame counts are checked during the parse, so a
 * bad one ends it before the caller sees a run to start. The window size is converted during the
 * parse too, but prefs are kept as raw text and go through PrefAssignment::Parse separately. Each
 * refusal carries its reason as text.
 */
#include "platform/app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/app/input_timeline.hpp"
#include "platform/core/application.hpp"
#include "platform/render/window_placement.hpp"

namespace zr {
namespace {

namespace fs = std::filesystem;

// What a path on the command line must name.
enum class PathKind {
  ReadableFile,  // an existing regular file: a scene, an input timeline
  Folder,        // a folder, made when missing
  OutputFile,    // a file to write, in a folder that exists
};

// The start of a name too long to print whole.
std::string Quoted(std::string_view text) {
  // Cuts by bytes: a 61-byte name shows its first 60 and then three dots, while one of exactly 60
  // is shown whole.
  constexpr std::size_t kShown = 60;
  return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

// Empty when `path` is fit for `kind` (and, for a file read, at most `max_bytes` long
// when that is not 0); else why it is not.
std::string CheckPath(const std::string& path, PathKind kind, std::uintmax_t max_bytes) {
  if (path.empty()) return "expects a path";
  // PATH_MAX counts the terminating null, so the longest usable path is one byte shorter and a
  // path of exactly PATH_MAX is refused.
  if (path.size() >= PATH_MAX) {
    return "the path is " + std::to_string(path.size()) + " bytes, longer than the system allows (" +
           std::to_string(PATH_MAX - 1) + ")";
  }
  // NAME_MAX leaves out the terminating null, unlike PATH_MAX, hence the strict comparison here.
  // Each step is checked on its own because a short enough path can still hold one name that is
  // too long.
  for (const fs::path& step : fs::path(path)) {
    if (step.native().size() > NAME_MAX) {
      return "the name " + Quoted(step.native()) + " is " + std::to_string(step.native().size()) +
             " bytes, longer than the system allows (" + std::to_string(NAME_MAX) + ")";
    }
  }
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  const bool exists = fs::exists(status);
  // A missing path may set the error code as well, and for a folder or an output file that is
  // acceptable. Only an error on something that counts as existing, such as a path whose lookup is
  // denied, is reported here.
  if (ec && exists) return path + " cannot be reached (" + ec.message() + ")";
  switch (kind) {
    case PathKind::ReadableFile: {
      if (!exists) return "there is no file " + path;
      if (fs::is_directory(status)) return path + " is a folder, not a file";
      // A device or a pipe may never end (/dev/zero): only a file has a size to check.
      if (!fs::is_regular_file(status)) return path + " is not a regular file";
      const std::uintmax_t size = fs::file_size(path, ec);
      if (ec) return path + " cannot be reached (" + ec.message() + ")";
      // The limit is compared in bytes and printed in whole MB: 67108864 >> 20 gives 64. A file of
      // exactly the limit passes.
      if (max_bytes > 0 && size > max_bytes) {
        return path + " is " + std::to_string(size) + " bytes, more than the " + std::to_string(max_bytes >> 20) +
               " MB it may be";
      }
      return "";
    }
    // A missing folder passes, and nothing is created by the check itself.
    case PathKind::Folder:
      if (exists && !fs::is_directory(status)) return path + " is a file, not a folder";
      return "";
    case PathKind::OutputFile: {
      if (fs::is_directory(status)) return path + " is a folder, not a file";
      // A bare file name has an empty parent and means the working folder, so there is no folder
      // to look for. An output file that already exists is accepted.
      const fs::path folder = fs::path(path).parent_path();
      if (!folder.empty() && !fs::is_directory(folder, ec)) return "there is no folder " + folder.string();
      return "";
    }
  }
  return "";
}

CLI::Validator PathOf(PathKind kind, std::uintmax_t max_bytes = 0) {
  // Both values are captured by copy because the validator is called during the parse, long after
  // this function has returned.
  return CLI::Validator([kind, max_bytes](std::string& path) { return CheckPath(path, kind, max_bytes); }, "PATH");
}

// Seconds that end: a finite number, 0 or more ("nan" and "inf" never end a run).
const CLI::Validator kSeconds(
    [](std::string& text) {
      char* end = nullptr;
      const double seconds = std::strtod(text.c_str(), &end);
      // The empty test is needed because strtod leaves end at the terminator for empty text, which
      // would otherwise pass as 0. Trailing text as in "5s" stops end early, and "1e999" overflows
      // to infinity and fails the finite test.
      if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
        return "expects a number of seconds, 0 or more, got " + Quoted(text);
      }
      return std::string();
    },
    "SECONDS");

// A whole number of frames that fits the frame counter.
const CLI::Validator kFrames(
    [](std::string& text) {
      long long frames = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
      // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" are refused. "12x"
      // leaves end short of the text's end, and 9223372036854775808, one past the maximum, sets
      // ec.
      if (text.empty() || ec != std::errc() || end != text.data() + text.size() || frames < 0) {
        return "expects a whole number of frames from 0 to " + std::to_string(LLONG_MAX) + ", got " + Quoted(text);
      }
      return std::string();
    },
    "N");

}  // namespace

// The options hold references to the fields of c, so c has to outlive the parse. exit_code is left
// untouched on success; when it is set, c may be only partly filled and the caller has to stop.
CommandLine CommandLine::Parse(int argc, char** argv, std::optional<int>& exit_code) {
  CommandLine c;
  CLI::App app{"Zed Rush: a 2D action shooter. Without flags it opens the window on the \"Logo\" scene."};
  app.add_flag("--headless", c.headless, "No window and no sound device; a simulated clock of 1/60 s per frame");
  auto* scene = app.add_option("--scene", c.scene, "Start in assets/Scenes/NAME");
  auto* scene_file = app.add_option("--scene-file", c.scene_file, "Start in the scene file PATH")
                         ->excludes(scene)
                         ->check(PathOf(PathKind::ReadableFile));
  auto* seconds =
      app.add_option("--seconds", c.seconds, "Stop after S seconds of real (unscaled) time")->check(kSeconds);
  app.add_option("--frames", c.frames, "Stop after N frames")->excludes(seconds)->check(kFrames);
  app.add_option("--seed", c.seed, "Seed of the game's random generator (replays a run exactly)");
  app.footer("Saves, the log and window.json live in ~/.local/share/zedrush unless --data-dir names a folder.");
  app.set_version_flag("--version", "zedrush " + Application::Version());
  app.add_option("--data-dir", c.data_dir, "Where the saved state and the log live")->check(PathOf(PathKind::Folder));
  app.add_option("--assets", c.assets_dir, "A data folder searched before the game's own")
      ->check(PathOf(PathKind::Folder));
  app.add_option("--pref", c.prefs, "KEY=VALUE written to the saved state before the first scene (repeatable)");
  auto* desktop = app.add_flag("--desktop", c.desktop, "Keyboard and mouse controls");
  app.add_flag("--touch", c.touch, "Touch sticks and on-screen buttons")->excludes(desktop);
  app.add_flag("--two-players", c.two_players, "Two players, for a run that starts in a level");
  app.add_option("--input", c.input_file, "A JSON timeline of input events by real time")
      ->check(PathOf(PathKind::ReadableFile, InputTimeline::kMaxFileBytes));
  app.add_option("--dump", c.dump_file, "Write the state of the run as JSON to FILE at the end")
      ->check(PathOf(PathKind::OutputFile));
  app.add_option("--until-event", c.until_event, "Stop after the frame in which this bus event was broadcast");
  app.add_option("--screenshot", c.screenshot_file, "Write a PNG of the window after the last frame")
      ->check(PathOf(PathKind::OutputFile));
  app.add_option("--frame-log", c.frame_log_file,
                 "Write one JSON line per frame to FILE: frame number, main-thread CPU and wall time")
      ->check(PathOf(PathKind::OutputFile));
  app.add_flag("--autoplay", c.autoplay, "The built-in player plays the run");
  app.add_option("--autoplay-players", c.autoplay_players, "Players the built-in player drives: 1 or 2")
      ->check(CLI::Range(1, 2));
  app.add_option("--log-level", c.log_level, "Lowest level shown on stderr")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  // Text that WindowSize::Parse refuses is thrown as a ValidationError, which is a ParseError, so
  // it reaches the catch below and ends like other bad flags.
  app.add_option_function<std::string>(
         "--window-size",
         [&c](const std::string& text) {
           std::string error;
           c.window_size = WindowSize::Parse(text, error);
           if (!c.window_size) throw CLI::ValidationError("--window-size", error + ", got \"" + text + "\"");
         },
         "Window size WIDTHxHEIGHT for this run (headless: the size of the screenshot)")
      ->type_name("WxH");
  app.add_option("--check-level", c.check_level,
                 "Load the level NAME (or the scene file PATH) headless, report what a player cannot reach, "
                 "enter or read, and exit 0 when clean, 1 with the list")
      ->excludes(scene)
      ->excludes(scene_file)
      ->type_name("NAME|PATH");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive as exceptions, with code 0. CLI11 gives its errors
    // various other codes, and all of them are folded into 2 here.
    const int code = app.exit(e);
    exit_code = code == 0 ? 0 : 2;
  }
  return c;
}

std::optional<WindowSize> WindowSize::Parse(const std::string& text, std::string& error) {
  // At most six digits a side means that stoll below cannot overflow or throw. Signs, spaces and
  // fractions do not match, so "1000 x 700" is refused while "1000X700" is accepted.
  static const std::regex size(R"(^([0-9]{1,6})[xX]([0-9]{1,6})$)");
  std::smatch m;
  if (!std::regex_match(text, m, size)) {
    error = "expects WIDTHxHEIGHT in whole pixels, such as 1000x700";
    return std::nullopt;
  }
  const long long width = std::stoll(m[1].str());
  const long long height = std::stoll(m[2].str());
  // The range is checked on the wide values, before they are narrowed to int.
  if (!WindowPlacement::IsSaneSize(width, height)) {
    error = "a window is between " + std::to_string(WindowPlacement::kMinWidth) + "x" +
            std::to_string(WindowPlacement::kMinHeight) + " and " + std::to_string(WindowPlacement::kMaxSide) + "x" +
            std::to_string(WindowPlacement::kMaxSide) + " pixels";
    return std::nullopt;
  }
  return WindowSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PrefAssignment> PrefAssignment::Parse(const std::string& text, std::string& error) {
  // Only the first equals sign splits, so "a=b=c" has the key "a" and the value "b=c". An empty
  // key is refused, but an empty value is kept as an empty string.
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = "expects KEY=VALUE";
    return std::nullopt;
  }
  PrefAssignment p;
  p.key = text.substr(0, eq);
  const std::string value = text.substr(eq + 1);
  static const std::regex integer(R"(^[-+]?[0-9]+$)");
  // With a point, an exponent or both ("1.5", "1e3"); an integer literal too large for
  // an int is read as a float as well.
  static const std::regex decimal(R"(^[-+]?([0-9]+\.[0-9]*|\.[0-9]+|[0-9]+)([eE][-+]?[0-9]+)?$)");
  if (std::regex_match(value, integer)) {
    // from_chars rejects a leading plus, so it is stepped over. The pattern guarantees at least
    // one digit, which makes value[0] valid.
    const char* begin = value.data() + (value[0] == '+' ? 1 : 0);
    int v = 0;
    if (std::from_chars(begin, value.data() + value.size(), v).ec == std::errc()) {
      p.type = Type::Int;
      p.int_value = v;
      return p;
    }
  }
  // An integer that did not fit lands here: 3000000000 fails as an int and becomes a float. Text
  // such as "1.2.3" or "0x10" matches neither pattern and stays a string.
  if (std::regex_match(value, decimal)) {
    const double d = std::strtod(value.c_str(), nullptr);
    // The double is tested before narrowing: "1e39" fits a double but not a float, and "1e400" has
    // already become infinity. Both are refused rather than kept as strings.
    if (!(std::fabs(d) <= FLT_MAX)) {
      error = "the decimal " + value + " is beyond the range of a float";
      return std::nullopt;
    }
    p.type = Type::Float;
    p.float_value = static_cast<float>(d);
    return p;
  }
  p.type = Type::String;
  p.string_value = value;
  return p;
}

}  // namespace zr
