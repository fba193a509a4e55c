#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zr {

// A --window-size WIDTHxHEIGHT in window pixels, within the sizes a window can sanely
// have (WindowPlacement).
struct WindowSize {
  int width = 0;
  int height = 0;

  // None, with the reason in `error`, for text that is not WIDTHxHEIGHT or a size
  // too small to play in or beyond any display.
  static std::optional<WindowSize> Parse(const std::string& text, std::string& error);
};

// Everything the zedrush command line can ask for.
struct CommandLine {
  bool headless = false;
  std::string scene;
  std::string scene_file;
  std::optional<double> seconds;
  std::optional<long long> frames;
  std::optional<unsigned> seed;
  std::string data_dir;
  std::string assets_dir;
  std::vector<std::string> prefs;
  bool desktop = false;
  bool touch = false;
  bool two_players = false;
  std::string input_file;
  std::string dump_file;
  std::string until_event;
  std::string screenshot_file;
  std::string frame_log_file;
  std::string log_level = "info";
  bool autoplay = false;
  int autoplay_players = 1;
  std::optional<WindowSize> window_size;
  // A level scene's name or a scene file to check instead of playing.
  std::string check_level;

  // Parses argv; on --help or a bad flag it prints and sets exit_code.
  static CommandLine Parse(int argc, char** argv, std::optional<int>& exit_code);
};

// A --pref KEY=VALUE: an integer literal is an int, a decimal literal a float,
// anything else a string.
struct PrefAssignment {
  enum class Type { Int, Float, String };
  std::string key;
  Type type = Type::String;
  int int_value = 0;
  float float_value = 0.0f;
  std::string string_value;

  // None, with the reason in `error`, for text that is not KEY=VALUE or a decimal
  // beyond the range of a float.
  static std::optional<PrefAssignment> Parse(const std::string& text, std::string& error);
};

}  // namespace zr
