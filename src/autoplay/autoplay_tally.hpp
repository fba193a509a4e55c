#pragma once

#include <string>

namespace zr {

// The built-in player's figures: one level's, and the whole run's. Every count comes
// from what the game reported (the kill and player-death events, the level's money
// counter, the saved money the shops take from), so the lines say what a dump shows.
class AutoplayTally {
 public:
  struct Level {
    std::string name;
    double game_time = 0.0;  // seconds of game time in the level
    int deaths = 0;
    int kills = 0;
    int money = 0;  // earned in the level
    int game_overs = 0;
    // Seconds of the level's play (the players in control: after the mission's play
    // button and any scripted opening, no panel stopping the game, until the win or the
    // loss), and of those the ones with three or more living enemies in a player's view.
    double fight_time = 0.0;
    double crowded_time = 0.0;
  };
  struct Game {
    int levels_won = 0;
    int deaths = 0;
    int game_overs = 0;
    int kills = 0;
    int money_earned = 0;
    int money_spent = 0;
    int purchases = 0;
    double game_time = 0.0;
  };

  static constexpr int kCrowd = 3;

  // "level_4 won, game time 160.0 s, deaths 0, kills 18, money 740, game overs 0,
  // crowded fight 12 % of 80.5 s"
  static std::string LevelLine(const Level& level, const std::string& outcome);
  // "game finished, game time 1900.0 s, levels won 10, deaths 2, game overs 1, kills 500,
  // money earned 9000, spent 7000, purchases 6"
  static std::string GameLine(const Game& game, const std::string& outcome);
  // Adds a finished level's figures to the run's.
  static void Add(Game& game, const Level& level, bool won);
  static int CrowdedPercent(const Level& level);
};

}  // namespace zr
