/*
 * Turns raw counters into report lines and folds a level's counters into the run's total; it holds
 * no state of its own, so the caller keeps both records.
 */
#include "autoplay/autoplay_tally.hpp"

#include <cmath>
#include <cstdio>

namespace zr {
namespace {

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

}  // namespace

int AutoplayTally::CrowdedPercent(const Level& level) {
  // A level with no fight time yields 0 instead of a division by zero; otherwise 10 s crowded of
  // 80.5 s gives 12.4, rounded to 12.
  if (level.fight_time <= 0.0) return 0;
  return static_cast<int>(std::lround(100.0 * level.crowded_time / level.fight_time));
}

std::string AutoplayTally::LevelLine(const Level& level, const std::string& outcome) {
  return level.name + " " + outcome + ", game time " + Seconds(level.game_time) + " s, deaths " +
         std::to_string(level.deaths) + ", kills " + std::to_string(level.kills) + ", money " +
         std::to_string(level.money) + ", game overs " + std::to_string(level.game_overs) + ", crowded fight " +
         std::to_string(CrowdedPercent(level)) + " % of " + Seconds(level.fight_time) + " s";
}

std::string AutoplayTally::GameLine(const Game& game, const std::string& outcome) {
  return "game " + outcome + ", game time " + Seconds(game.game_time) + " s, levels won " +
         std::to_string(game.levels_won) + ", deaths " + std::to_string(game.deaths) + ", game overs " +
         std::to_string(game.game_overs) + ", kills " + std::to_string(game.kills) + ", money earned " +
         std::to_string(game.money_earned) + ", spent " + std::to_string(game.money_spent) + ", purchases " +
         std::to_string(game.purchases);
}

// A lost level adds its deaths, kills and money too, just no win. Spending and purchases are left
// alone here, and a second call with the same level would count it twice.
void AutoplayTally::Add(Game& game, const Level& level, bool won) {
  game.levels_won += won ? 1 : 0;
  game.deaths += level.deaths;
  game.game_overs += level.game_overs;
  game.kills += level.kills;
  game.money_earned += level.money;
  game.game_time += level.game_time;
}

}  // namespace zr
