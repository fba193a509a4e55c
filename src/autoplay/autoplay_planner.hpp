#pragma once

#include <optional>
#include <vector>

#include "platform/core/vector2.hpp"

namespace zr {

// What the autoplayer wants next, from what a player sees on screen: itself, the
// enemies, the coins, the goal's arrow, the safes and chests, the hazards. Pure
// choice, so it can be tried on small made-up scenes; walking it is the pilot's job.
class AutoplayPlanner {
 public:
  // Enemies nearer than this are fought before anything else.
  static constexpr float kFightRange = 11.0f;
  // Within this range the bot stops walking at an enemy and holds its ground...
  static constexpr float kStandOffRange = 7.0f;
  // ...and nearer than this it backs off while shooting: zombies bite up close.
  static constexpr float kKeepAway = 3.5f;
  // Coins this near are worth a detour.
  static constexpr float kCoinRange = 9.0f;
  // This near the place the arrow points at counts as there: well inside the small
  // trigger of a door or a shop the arrow may point at.
  static constexpr float kArrival = 0.5f;
  // Steps this near a hazard's centre are pushed away from it.
  static constexpr float kHazardClearance = 2.0f;
  // Standing this near one (on spikes, say) in a fight, the bot steps off it first.
  static constexpr float kOnHazard = 1.2f;

  enum class Goal { None, Fight, Coin, Arrow, Hunt, Open };

  struct Seen {
    Vector2 position;
    // Whether a straight shot or walk reaches it (no wall in between).
    bool in_sight = true;
  };
  struct View {
    Vector2 self;
    std::vector<Seen> enemies;
    std::vector<Seen> coins;
    std::vector<Seen> openables;   // safes and chests not yet opened
    std::optional<Vector2> arrow;  // where the goal's arrow points
    std::vector<Vector2> hazards;  // mines, saws, spikes, barrels
  };
  struct Plan {
    Goal goal = Goal::None;
    Vector2 destination;
    // The enemy to aim at and shoot, when one is in sight and range.
    std::optional<Vector2> shoot_at;
    bool walk = false;
  };

  static Plan Choose(const View& view);
  // The next step of a planned walk (its corners, first one where the bot
  // stands), pushed off any hazard the step would cross.
  static Vector2 Steer(Vector2 self, const std::vector<Vector2>& corners, const std::vector<Vector2>& hazards);
};

}  // namespace zr
