#pragma once

#include <string>
#include <vector>

#include "platform/core/vector2.hpp"

namespace zr {

class Collider2D;
class Object;

// Looks over the level open in the engine as a player would meet it and lists what
// is wrong, each line naming the object by its path: creators, hordes, safes, chests,
// pickups, the goal, friendly characters and their posts, and the player starts that
// are off the navigation mesh or that no walk from the starts reaches; triggers a
// player cannot enter (a creator whose trigger a player who stops where the goal's
// arrow points never touches); props, pickups and coin throwers inside walls; a
// friendly character standing so near a wall or prop that a player fits neither
// past nor out; text keys the level uses that a language table lacks.
class LevelChecker {
 public:
  // A player walking to where the goal's arrow points stops this near it.
  static constexpr float kArrowArrival = 2.5f;
  // A place a player or an enemy stands must be this near walkable ground.
  static constexpr float kStandTolerance = 1.0f;
  // The feet of a player, when the level has no player to measure.
  static constexpr float kDefaultPlayerFeet = 0.3f;

  // The findings for the open scene, whose language tables are `scene`'s.
  static std::vector<std::string> Check(const std::string& scene);

 private:
  explicit LevelChecker(std::string scene) : m_scene(std::move(scene)) {}

  void Run();
  void CollectStarts();
  void CollectSolids();
  void CheckPoint(const Object& object, const std::string& what, Vector2 point, float tolerance);
  void CheckTrigger(const Collider2D& trigger, const std::string& what);
  void CheckCreatorReach(const Collider2D& trigger);
  void CheckNotInWall(const Object& object, const std::string& what, Vector2 point);
  void CheckFriendlyFeet(const Object& friendly);
  void CheckTextKeys();

  bool OnMesh(Vector2 point, float tolerance, Vector2& snapped) const;
  bool ReachableFromStart(Vector2 point) const;
  void Report(const Object& object, const std::string& text);

  struct Solid {
    const Object* object;
    std::vector<std::vector<Vector2>> pieces;
  };

  std::string m_scene;
  std::vector<Vector2> m_starts;
  std::string m_start_path;
  std::vector<Solid> m_solids;
  float m_player_feet = kDefaultPlayerFeet;
  std::vector<std::string> m_findings;
};

}  // namespace zr
