#include "platform/app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "platform/render/window_placement.hpp"

namespace zr {

CommandLine CommandLine::Parse(int argc, char** argv, std::optional<int>& exit_code) {
  CommandLine c;
  CLI::App app{"Zed Rush: a 2D action shooter. Without flags it opens the window on the \"Logo\" scene."};
  app.add_flag("--headless", c.headless, "No window and no sound device; a simulated clock of 1/60 s per frame");
  auto* scene = app.add_option("--scene", c.scene, "Start in assets/Scenes/NAME");
  app.add_option("--scene-file", c.scene_file, "Start in the scene file PATH")->excludes(scene);
  auto* seconds = app.add_option("--seconds", c.seconds, "Stop after S seconds of real (unscaled) time")
                      ->check(CLI::NonNegativeNumber);
  app.add_option("--frames", c.frames, "Stop after N frames")->excludes(seconds)->check(CLI::NonNegativeNumber);
  app.add_option("--seed", c.seed, "Seed of the game's random generator (replays a run exactly)");
  app.add_option("--data-dir", c.data_dir, "Where the saved state and the log live");
  app.add_option("--pref", c.prefs, "KEY=VALUE written to the saved state before the first scene (repeatable)");
  auto* desktop = app.add_flag("--desktop", c.desktop, "Keyboard and mouse controls");
  app.add_flag("--touch", c.touch, "Touch sticks and on-screen buttons")->excludes(desktop);
  app.add_flag("--two-players", c.two_players, "Two players, for a run that starts in a level");
  app.add_option("--input", c.input_file, "A JSON timeline of input events by real time");
  app.add_option("--record", c.record_file, "Write every input of the run to FILE as such a timeline");
  app.add_option("--dump", c.dump_file, "Write the state of the run as JSON to FILE at the end");
  app.add_option("--until-event", c.until_event, "Stop after the frame in which this bus event was broadcast");
  app.add_option("--screenshot", c.screenshot_file, "Write a PNG of the window after the last frame");
  app.add_flag("--autoplay", c.autoplay, "The built-in player plays the run");
  app.add_option("--autoplay-players", c.autoplay_players, "Players the built-in player drives: 1 or 2")
      ->check(CLI::Range(1, 2));
  app.add_option("--log-level", c.log_level, "Lowest level shown on stderr")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  app.add_option_function<std::string>(
         "--window-size",
         [&c](const std::string& text) {
           std::string error;
           c.window_size = WindowSize::Parse(text, error);
           if (!c.window_size) throw CLI::ValidationError("--window-size", error + ", got \"" + text + "\"");
         },
         "Window size WIDTHxHEIGHT for this run (headless: the size of the screenshot)")
      ->type_name("WxH");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    exit_code = code == 0 ? 0 : 2;
  }
  return c;
}

std::optional<WindowSize> WindowSize::Parse(const std::string& text, std::string& error) {
  static const std::regex size(R"(^([0-9]{1,6})[xX]([0-9]{1,6})$)");
  std::smatch m;
  if (!std::regex_match(text, m, size)) {
    error = "expects WIDTHxHEIGHT in whole pixels, such as 1000x700";
    return std::nullopt;
  }
  const long long width = std::stoll(m[1].str());
  const long long height = std::stoll(m[2].str());
  if (!WindowPlacement::IsSaneSize(width, height)) {
    error = "a window is between " + std::to_string(WindowPlacement::kMinWidth) + "x" +
            std::to_string(WindowPlacement::kMinHeight) + " and " + std::to_string(WindowPlacement::kMaxSide) + "x" +
            std::to_string(WindowPlacement::kMaxSide) + " pixels";
    return std::nullopt;
  }
  return WindowSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PrefAssignment> PrefAssignment::Parse(const std::string& text, std::string& error) {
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
    const char* begin = value.data() + (value[0] == '+' ? 1 : 0);
    int v = 0;
    if (std::from_chars(begin, value.data() + value.size(), v).ec == std::errc()) {
      p.type = Type::Int;
      p.int_value = v;
      return p;
    }
  }
  if (std::regex_match(value, decimal)) {
    const double d = std::strtod(value.c_str(), nullptr);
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
