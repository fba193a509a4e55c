#pragma once

#include <array>
#include <string>
#include <vector>

#include "autoplay/autoplay_clicker.hpp"
#include "autoplay/autoplay_loadout.hpp"
#include "autoplay/autoplay_planner.hpp"
#include "autoplay/autoplay_sight.hpp"
#include "autoplay/autoplay_stuck.hpp"
#include "autoplay/autoplay_tally.hpp"
#include "platform/core/engine_module.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"

namespace zr {

class Camera;
class LevelManager;
class Object;
class SuperWeaponActivate;

// The built-in player (--autoplay): each frame, before input is sampled, it looks at
// what a player sees and answers with a player's input. In menus it taps buttons: the
// consent dialog, play, the player mode, the furthest level open; it pages through the
// comics and shops in the loadout scene (AutoplayLoadout). In a level it walks with a
// controller's left stick, aims with the mouse (one player) or the stick (two), fires,
// switches a drained gun, throws the super weapon, presses "Activate" at safes and
// chests, and answers the panels (the mission's play, game over by the advert, the
// respawn panels, the safe's advert, the chest's take). It never touches the game's
// state. Started in a level, it ends the run once the won level has stored its
// progress; started at the logo, it plays on until the congratulation. It logs one line
// per level and, for a whole game, one line for the game.
class AutoplayPilot : public EngineModule {
 public:
  static constexpr double kReplanInterval = 0.25;
  // How often it looks round (a player's reaction time), and how far.
  static constexpr double kLookInterval = 0.1;
  static constexpr float kLookRadius = 150.0f;
  // Chasing coins this long without getting half a unit nearer to one (a coin lying
  // against a tree trunk or a bench, out of reach of the body), the one chased is left
  // where it lies: coins this near its spot are no longer looked at.
  static constexpr double kCoinTimeout = 5.0;
  static constexpr float kOutOfReach = 0.5f;
  // Shooting this long while no enemy is hurt, the one shot at is walked round to for
  // kWalkRound instead (enemies this near its spot).
  static constexpr double kShotsInVain = 8.0;
  static constexpr double kWalkRound = 5.0;
  static constexpr float kBlockedShotRadius = 1.5f;
  // A comics page is read this long before the next.
  static constexpr double kReadTime = 1.5;
  // A game over still up this long after every answer was tried is a lost level.
  static constexpr double kGiveUpGameOver = 10.0;
  // After the congratulation, the run ends this much later.
  static constexpr double kQuitAfterFinish = 1.0;

  // Drives as many players as the run asked for (--autoplay-players).
  AutoplayPilot();

  void OnInput() override;
  void OnSceneLoaded() override;
  void OnShutdown() override;

 private:
  enum class Stage { Wait, Menu, Comics, Loadout, Level, Finished };
  struct Driver {
    double next_plan = 0.0;
    std::vector<Vector2> corners;
    Vector2 destination;
    bool firing = false;
    bool was_dry = false;
    AutoplayStuck stuck;
    bool switch_down = false;
    Vector2 coin;
    double coin_since = 0.0;
    float coin_nearest = 0.0f;
    double next_look = 0.0;
    AutoplaySight::Scene seen;
    bool super_down = false;
    double shooting_since = 0.0;
    Vector2 blocked_shot;
    double blocked_until = -1.0;
    // Living enemies inside this player's view at the last look.
    int in_view = 0;
  };

  void PlayMenu();
  void PlayComics();
  void PlayLevel();
  // Presses the answer of a panel that is up; true while one that stops the play is up.
  bool AnswerPanels();
  void WatchGameOver(bool up);
  void Drive(int player, Object& body, Driver& driver);
  void Aim(int player, Vector2 self, Vector2 at);
  void Fire(int player, bool fire, Driver& driver);
  // A drained energy gauge with another gun in the belt: the weapon switch.
  void SwitchWhenDry(int player, Driver& driver);
  // A full super-weapon meter is released at a crowd: kCrowd enemies within the
  // stand-off range while shooting.
  void ReleaseSuper(int player, Vector2 self, bool shooting, Driver& driver);
  AutoplayPlanner::View Look(Vector2 self, const AutoplaySight::Scene& seen, const Driver& driver) const;
  // The view a player sees: the main camera, or in a two-player game the camera of the
  // player's own half of the screen.
  const Camera* ViewOf(int player);
  static int InView(const Camera& camera, const AutoplaySight::Scene& seen);
  // One frame of the level's play (the players in control, no panel stopping it): its
  // time, and whether either player's view held a crowd.
  void CountFight();
  void EndLevel(const std::string& outcome);
  void FinishGame(const std::string& outcome);
  void Listen();
  void StopListening();

  int m_players;
  std::array<Driver, 2> m_drivers{};
  AutoplayClicker m_clicker;
  AutoplayLoadout m_loadout;
  Stage m_stage = Stage::Wait;
  bool m_first_scene = true;
  // Started in a level: the run is that level alone.
  bool m_single_level = false;
  std::string m_scene;
  Ref<LevelManager> m_level_manager;
  std::array<Ref<Camera>, 2> m_views;
  std::array<Ref<SuperWeaponActivate>, 2> m_supers;
  bool m_activate_down = false;
  std::vector<Vector2> m_coins_out_of_reach;
  double m_next_page = 0.0;

  // The level being played: its figures until it is won or left.
  AutoplayTally::Level m_level;
  bool m_in_level = false;
  bool m_level_won = false;
  int m_level_number = 0;
  int m_last_money = -1;
  bool m_game_over_up = false;
  double m_last_hurt = 0.0;
  double m_game_over_stuck_since = -1.0;

  AutoplayTally::Game m_game;
  bool m_game_done = false;
  double m_finished_at = -1.0;
};

}  // namespace zr
