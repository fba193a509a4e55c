#pragma once

#include <optional>
#include <vector>

#include "platform/core/vector2.hpp"

namespace zr {

class Object;

// What the built-in player sees around it, read from the physics world, which keeps
// every body by layer and place: enemies, coins and pickups, safes and chests not yet
// opened, and hazards. Only the bodies near the player are looked at, never every
// object of the scene.
class AutoplaySight {
 public:
  // Where on a body a shot may go, from the chest down to the hips: a desk or a bench
  // can hide a chest and leave the hips open, or the other way round.
  static constexpr Vector2 kAimHeights[] = {{0.0f, 1.0f}, {0.0f, 0.25f}, {0.0f, 1.5f}};
  // Where the player's gun is, above its feet.
  static constexpr Vector2 kMuzzle{0.0f, 1.0f};

  struct Enemy {
    Vector2 feet;
    // The point of its body a shot from the player's gun reaches; none behind a wall.
    std::optional<Vector2> aim;
  };
  struct Scene {
    std::vector<Enemy> enemies;
    std::vector<Vector2> loot;       // coins and pickups
    std::vector<Vector2> openables;  // safes and weapon chests not yet opened
    std::vector<Vector2> hazards;    // mines, saws, spikes, barrels
  };

  // The walking body: feet at the bottom of a capsule this big.
  static constexpr Vector2 kBodySize{0.8f, 1.7f};

  // Whether a body standing with its feet at `feet` would be inside a wall or a prop;
  // with `others_than`, also inside another player's body or an ally's (never that body's
  // own colliders).
  static bool BodyBlocked(Vector2 feet, const Object* others_than = nullptr);
  // A walk's corners moved down, where needed, so the whole body fits: the navigation
  // mesh knows only the feet, and a corner that hugs the foot of a wall above leaves
  // the head in the wall.
  static void FitBody(std::vector<Vector2>& corners);

  // The walking body's step, turned aside when the body would run into a wall, a prop,
  // the other player or an ally a little ahead (the mesh knows only the feet; a post, a
  // bench's end or a wall above catches the head or the shoulders, and two players wedge
  // each other between a tree and sandbags): turned by kProbeTurn, then twice that, up
  // to four times, either way (the lower one first), the first way the body fits; as it
  // is when none does.
  static constexpr float kProbe = 0.3f;
  static constexpr float kProbeTurn = 0.35f;  // radians, about 20 degrees
  static Vector2 ClearStep(const Object& body, Vector2 step);
  // Where an object stands on the floor.
  static Vector2 Flat(const Object& o);
  // Everything within `radius` of the player's feet at `self`.
  static Scene Around(Vector2 self, float radius);
  // Whether nothing that stops a bullet lies on the straight line.
  static bool ShotReaches(Vector2 from, Vector2 to);
  // The first point of kAimHeights on an enemy standing at `feet` that a shot from a
  // player standing at `self` reaches.
  static std::optional<Vector2> AimPoint(Vector2 self, Vector2 feet);
};

}  // namespace zr
