#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zr {

// How this run was started and whether it should end: the control scheme asked for
// on the command line, the two-player flag, the version string and quitting.
class Application {
 public:
  enum class ControlScheme { Automatic, Desktop, Touch };

  static ControlScheme RequestedControlScheme();
  static void SetRequestedControlScheme(ControlScheme scheme);
  static bool TwoPlayersRequested();
  static void SetTwoPlayersRequested(bool two);
  // True on a device with a touch screen; set by the window layer.
  static bool HasTouchScreen();
  static void SetHasTouchScreen(bool has);
  // Players the built-in autoplayer drives (1 or 2); 0 when a person plays.
  static int AutoplayPlayers();
  static void SetAutoplayPlayers(int players);
  static bool IsHeadless();
  static void SetHeadless(bool headless);

  static std::string Version();
  // Game code registers what it must set up from the run's flags (the two-player
  // flag, the control scheme); the runner calls them before the first scene loads.
  static bool AddStartupHook(std::function<void()> hook);
  static void RunStartupHooks();
  // What `--check-level` runs once the level has loaded: the findings, one line each
  // (empty when the level is clean). The game registers it; none without a game.
  using LevelCheck = std::function<std::vector<std::string>(const std::string& scene)>;
  static bool SetLevelCheck(LevelCheck check);
  static const LevelCheck& GetLevelCheck();
  // Ends the main loop after the current frame, with an orderly teardown.
  static void Quit();
  static bool IsQuitRequested();
  static void ResetQuit();
};

}  // namespace zr
