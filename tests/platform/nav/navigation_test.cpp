#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/nav/nav_mesh_surface2d.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {
namespace {

// The fixture level: a wall open at the top, a closed room, a zombie left of the wall.
class NavWalls : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    ASSERT_TRUE(engine.LoadSceneNow("nav_walls"));
    zombie = engine.ActiveScene().Find("Zombie");
    ASSERT_NE(zombie, nullptr);
    agent = zombie->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(Navigation::Current().HasMesh());
  }

  // Runs frames until `done` holds or `seconds` of game time pass.
  template <class Fn>
  bool RunUntil(float seconds, Fn&& done) {
    for (int frame = 0; frame < static_cast<int>(seconds / 0.02f); ++frame) {
      engine.Tick(0.02);
      if (done()) return true;
    }
    return false;
  }

  Vector2 Position() const { return zombie->GetTransform().Position().XY(); }

  Engine engine;
  Object* zombie = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(NavWalls, AgentSentAroundTheWallReachesTheFarSide) {
  ASSERT_TRUE(agent->SetDestination({8, -5}));
  float highest = Position().y;
  const bool arrived = RunUntil(20.0f, [&] {
    highest = std::max(highest, Position().y);
    return Vector2::Distance(Position(), {8, -5}) < 0.2f;
  });
  EXPECT_TRUE(arrived) << "stuck at " << Position().x << ", " << Position().y;
  RunUntil(1.0f, [] { return false; });
  // Around the open end of the wall, which reaches up to y = 4.
  EXPECT_GT(highest, 4.0f);
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Complete);
  // With both switches off only x and y are written.
  EXPECT_EQ(zombie->GetTransform().Position().z, 2.0f);
  EXPECT_EQ(zombie->GetTransform().Rotation(), 0.0f);
  EXPECT_LT(agent->Velocity().Magnitude(), 0.5f);
}

TEST_F(NavWalls, HeadingForOnlyTheDestinationOfAPlannedCompletePath) {
  EXPECT_FALSE(agent->IsHeadingFor({8, -5}));
  ASSERT_TRUE(agent->SetDestination({8, -5}));
  RunUntil(0.2f, [] { return false; });
  EXPECT_TRUE(agent->IsHeadingFor({8, -5}));
  EXPECT_FALSE(agent->IsHeadingFor({8, -4.9f}));
  agent->ResetPath();
  EXPECT_FALSE(agent->IsHeadingFor({8, -5}));
}

TEST_F(NavWalls, DestinationInsideAClosedRoomIsPartial) {
  ASSERT_TRUE(agent->SetDestination({15, -5}));
  EXPECT_TRUE(RunUntil(2.0f, [&] { return !agent->PathPending(); }));
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Partial);
  RunUntil(15.0f, [] { return false; });
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Partial);
  // It walked as near as it gets, outside the room.
  const Vector2 p = Position();
  EXPECT_FALSE(p.x > 12.0f && p.x < 18.0f && p.y > -8.0f && p.y < -2.0f) << p.x << ", " << p.y;
  EXPECT_LT(Vector2::Distance(p, {15, -5}), 4.5f);
  EXPECT_FALSE(Navigation::Current().Reachable(Position(), {15, -5}));

  // While the next path is planned the old status stands.
  agent->SetDestination({-15, 8});
  EXPECT_TRUE(agent->PathPending());
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Partial);
  EXPECT_TRUE(RunUntil(2.0f, [&] { return !agent->PathPending(); }));
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Complete);
}

TEST_F(NavWalls, DestinationALittleOffTheSurfaceIsComplete) {
  // Right against the wall, inside the band the agent radius erodes: a player
  // standing at a wall must stay reachable.
  const Vector2 at_wall{-0.6f, -5.0f};
  Vector2 snapped;
  dtPolyRef ref = 0;
  EXPECT_FALSE(Navigation::Current().Snap(at_wall, 0.1f, snapped, ref));
  ASSERT_TRUE(agent->SetDestination(at_wall));
  // It walks up to the edge of the surface, about a radius off the wall.
  EXPECT_TRUE(RunUntil(10.0f, [&] { return Vector2::Distance(Position(), at_wall) < 0.8f; }));
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Complete);
}

TEST_F(NavWalls, TriggersNoticeTheAgentsKinematicBody) {
  auto* pickup = engine.ActiveScene().Find("Pickup");
  agent->SetDestination({-12, 5});
  EXPECT_TRUE(RunUntil(10.0f, [&] {
    const auto hits = Physics2D::OverlapCircleAll(pickup->GetTransform().Position().XY(), 1.0f, 1 << 8);
    return !hits.empty();
  }));
  // The body followed the agent.
  EXPECT_NEAR(zombie->GetComponent<Rigidbody2D>()->Position().x, Position().x, 0.2f);
}

TEST_F(NavWalls, PathGoesRoundTheWallAndNotIntoTheClosedRoom) {
  // The wall stands from y -10 to 4 at x 0: the walk crosses it above its top end.
  const std::vector<Vector2> path = Navigation::Current().FindPath({-8, -5}, {8, -5});
  ASSERT_GE(path.size(), 3u);
  EXPECT_LT(Vector2::Distance(path.front(), {-8, -5}), 0.1f);
  EXPECT_LT(Vector2::Distance(path.back(), {8, -5}), 0.1f);
  const bool over_the_top = std::any_of(path.begin(), path.end(), [](Vector2 c) { return c.y > 4.0f; });
  EXPECT_TRUE(over_the_top);
  // An open line is one straight leg.
  EXPECT_EQ(Navigation::Current().FindPath({-8, -5}, {-8, 5}).size(), 2u);
  EXPECT_TRUE(Navigation::Current().FindPath({-8, -5}, {15, -5}).empty());
  EXPECT_TRUE(Navigation::Current().FindPath({-8, -5}, {60, 60}).empty());
}

TEST_F(NavWalls, RespawnedAgentStartsMovingFromItsNewPlace) {
  agent->SetDestination({-8, 8});
  RunUntil(0.5f, [] { return false; });
  agent->SetStopped(true);
  RunUntil(1.0f, [] { return false; });
  const Vector2 stopped_at = Position();
  RunUntil(0.5f, [] { return false; });
  EXPECT_LT(Vector2::Distance(Position(), stopped_at), 0.01f);

  // Back to the pool, out again elsewhere.
  zombie->SetActive(false);
  zombie->GetTransform().SetPosition({-15.0f, -5.0f, 2.0f});
  zombie->SetActive(true);
  EXPECT_FALSE(agent->IsStopped());
  EXPECT_FALSE(agent->HasPath());
  ASSERT_TRUE(agent->SetDestination({-15, 5}));
  EXPECT_TRUE(RunUntil(5.0f, [&] { return Vector2::Distance(Position(), {-15, 5}) < 0.2f; }));

  // A position written by the game is a teleport.
  zombie->GetTransform().SetPosition({5.0f, 5.0f, 2.0f});
  agent->SetDestination({8, 5});
  EXPECT_TRUE(RunUntil(3.0f, [&] { return Vector2::Distance(Position(), {8, 5}) < 0.2f; }));
}

TEST_F(NavWalls, AgentsStandStillWhenGameTimeStops) {
  agent->SetDestination({-8, 8});
  RunUntil(0.2f, [] { return false; });
  Time::SetTimeScale(0.0f);
  engine.Tick(0.02);
  const Vector2 frozen = Position();
  RunUntil(1.0f, [] { return false; });
  EXPECT_EQ(Position(), frozen);
  Time::SetTimeScale(1.0f);
  RunUntil(0.5f, [] { return false; });
  EXPECT_GT(Vector2::Distance(Position(), frozen), 0.5f);
}

TEST(Navigation, TwoAgentsThroughAGapDoNotOverlap) {
  Engine engine;
  Object* ground = engine.CreateObject("Ground");
  ground->SetActive(false);
  auto* surface = ground->AddComponent<NavMeshSurface2D>();
  surface->SetOutline({{-10, -6}, {10, -6}, {10, 6}, {-10, 6}});
  // A wall across the level with a gap of three units around y = 0.
  std::vector<Ref<Object>> walls;
  for (float y : {-4.0f, 4.0f}) {
    Object* wall = engine.CreateObject("Wall");
    wall->SetActive(false);
    wall->GetTransform().SetPosition({0.0f, y, 0.0f});
    wall->AddComponent<BoxCollider2D>()->SetSize({1.0f, 5.0f});
    wall->SetActive(true);
    walls.emplace_back(wall);
  }
  surface->SetObstacles(walls);
  surface->SetObstacleLayers(0);
  ground->SetActive(true);
  ASSERT_TRUE(Navigation::Current().Bake());

  std::vector<NavMeshAgent*> agents;
  for (float y : {-1.0f, 1.0f}) {
    Object* o = engine.CreateObject("Zombie");
    o->GetTransform().SetPosition({-6.0f, y, 0.0f});
    auto* a = o->AddComponent<NavMeshAgent>();
    a->SetRadius(0.5f);
    a->SetSpeed(3.0f);
    agents.push_back(a);
  }
  // Crossing paths on the way through the gap.
  agents[0]->SetDestination({6.0f, 1.0f});
  agents[1]->SetDestination({6.0f, -1.0f});
  float closest = 100.0f;
  for (int frame = 0; frame < 750; ++frame) {
    engine.Tick(0.02);
    const Vector2 a = agents[0]->GetTransform().Position().XY();
    const Vector2 b = agents[1]->GetTransform().Position().XY();
    closest = std::min(closest, Vector2::Distance(a, b));
  }
  // Two radii of 0.5: a little squeeze is allowed, no passing through each other.
  EXPECT_GT(closest, 0.85f);
  EXPECT_LT(Vector2::Distance(agents[0]->GetTransform().Position().XY(), {6.0f, 1.0f}), 0.3f);
  EXPECT_LT(Vector2::Distance(agents[1]->GetTransform().Position().XY(), {6.0f, -1.0f}), 0.3f);
}

}  // namespace
}  // namespace zr
