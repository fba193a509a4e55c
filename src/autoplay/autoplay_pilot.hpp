#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "autoplay/autoplay_planner.hpp"
#include "platform/core/engine_module.hpp"
#include "platform/core/vector2.hpp"

namespace zr {

class Object;

// The built-in player (--autoplay): each frame, before input is sampled, it looks
// at what a player sees and answers with a player's input: the left stick of a
// controller to walk, the mouse (one player) or the stick (two players) to aim, the
// fire and weapon buttons, "Activate" at safes and chests, and clicks on the panels
// that ask something (the mission's play button, continue after game over, the safe's
// take button). It never touches the game's state. It ends the run a little after
// the level is won and logs one line with the result.
class AutoplayPilot : public EngineModule {
 public:
  static constexpr double kReplanInterval = 0.25;
  static constexpr double kClickInterval = 0.5;
  static constexpr int kPressesPerButton = 3;
  static constexpr double kQuitAfterWin = 2.0;
  // Standing still this long on a walk means stuck: pick the next corner by a nudge.
  static constexpr double kStuckTime = 1.0;
  static constexpr double kDetourTime = 0.8;
  // A coin still not taken after this long on the way to it (one lying against a tree
  // trunk or a bench, out of reach of the body) is left where it lies: coins this near
  // its spot are no longer looked at.
  static constexpr double kCoinTimeout = 5.0;
  static constexpr float kOutOfReach = 0.5f;
  // Where on a body the bot aims: the middle of a character two units tall.
  static constexpr Vector2 kChest{0.0f, 1.0f};

  // Drives as many players as the run asked for (--autoplay-players).
  AutoplayPilot();
  ~AutoplayPilot() override;

  void OnInput() override;
  void OnSceneLoaded() override;
  void OnShutdown() override;

 private:
  struct Driver {
    Vector2 last_position;
    double still_since = 0.0;
    double next_plan = 0.0;
    std::vector<Vector2> corners;
    Vector2 destination;
    bool firing = false;
    bool was_dead = false;
    bool was_dry = false;
    Vector2 detour;
    double detour_until = 0.0;
    float detour_side = 1.0f;
    bool switch_down = false;
    Vector2 coin;
    double coin_since = 0.0;
  };

  bool ClickPanels();
  void Drive(int player, Object& body, Driver& driver);
  void Aim(int player, Vector2 at);
  void Fire(int player, bool fire, Driver& driver);
  // A drained energy gauge with another gun in the belt: the weapon switch.
  void SwitchWhenDry(int player, Driver& driver);
  AutoplayPlanner::View Look(Vector2 self) const;
  // Where the mines, saws and spikes are now.
  static std::vector<Vector2> Hazards();
  void ReportWin();
  // One log line with the result: "won" or "not won", game time, deaths, kills, money.
  void LogResult(const std::string& outcome) const;

  int m_players;
  std::array<Driver, 2> m_drivers{};
  double m_next_click = 0.0;
  std::map<std::string, int> m_presses;
  double m_won_at = -1.0;
  bool m_activate_down = false;
  bool m_super_ready = false;
  std::vector<Vector2> m_coins_out_of_reach;
  int m_kills = 0;
  int m_deaths = 0;
  std::string m_level;
};

}  // namespace zr
