#pragma once

// The raw side of the crowd benchmarks: what a hand-written loop on Box2D and
// Detour alone would do with the same level. It copies every body and fixture of a
// level our engine has just set up (walls with both their fixtures, each enemy's
// capsule pieces and feet, players, trigger zones) with its layer, keeps the same
// layer table as a contact filter, moves each enemy's kinematic body with a Detour
// crowd agent of the same settings, and flies the same number of bullets, re-fired
// from their muzzle on every hit and after the same flight time.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/vector2.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/layer_collision_matrix.hpp"

namespace zr {

// Directions of fire shared by both sides of a benchmark: a fan towards +x.
class FireSequence {
 public:
  // Degrees, in [-40, 40].
  float NextAngle() {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24) * 80.0f - 40.0f;
  }

 private:
  std::uint32_t m_state = 12345u;
};

// What a body of the source world is to the raw loop.
struct RawRole {
  enum class Kind { Scenery, Player, Chaser };
  Kind kind = Kind::Scenery;
  // A chaser's crowd settings.
  float speed = 0.0f;
  float acceleration = 0.0f;
  float radius = 0.4f;
};

class RawArena : public b2ContactFilter, public b2ContactListener {
 public:
  static constexpr float kBulletRadius = 0.08f;
  static constexpr float kBulletMass = 0.05f;
  static constexpr float kBulletSpeed = 22.0f;  // the bullet's 1100 per fixed step of 0.02 s
  static constexpr float kBulletLife = 1.2f;
  static constexpr float kMuzzleHeight = 0.9f;
  // A chaser plans anew once its player has moved this far (pushes move players a
  // little every step; planning for each of them would be a strawman).
  static constexpr float kReplanDistance = 0.25f;
  static constexpr float kStopDistance = 1.0f;

  // `layer_of(fixture)` names a source fixture's layer, `role_of(body)` what the
  // body is; `bullet_layer` is the layer of player bullets.
  template <class LayerOf, class RoleOf>
  RawArena(const b2World& source, const LayerCollisionMatrix& matrix, int bullet_layer, dtNavMesh* mesh,
           LayerOf&& layer_of, RoleOf&& role_of)
      : m_world(b2Vec2(0.0f, 0.0f)),
        m_matrix(matrix),
        m_bullet_layer(bullet_layer),
        m_query(dtAllocNavMeshQuery()),
        m_crowd(dtAllocCrowd()) {
    m_world.SetAllowSleeping(false);
    m_world.SetContactFilter(this);
    m_world.SetContactListener(this);
    m_query->init(mesh, Navigation::kQueryNodes);
    std::vector<std::pair<b2Body*, RawRole>> chasers;
    for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
      b2BodyDef def;
      def.type = b->GetType();
      def.position = b->GetPosition();
      def.angle = b->GetAngle();
      def.fixedRotation = b->IsFixedRotation();
      def.bullet = b->IsBullet();
      def.linearVelocity = b->GetLinearVelocity();
      b2Body* copy = m_world.CreateBody(&def);
      for (b2Fixture* f = const_cast<b2Body*>(b)->GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fd;
        fd.shape = f->GetShape();
        fd.density = f->GetDensity();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        fd.userData.pointer = static_cast<std::uintptr_t>(layer_of(f)) + 1;
        copy->CreateFixture(&fd);
      }
      const RawRole role = role_of(b);
      if (role.kind == RawRole::Kind::Player) m_players.push_back(copy);
      if (role.kind == RawRole::Kind::Chaser) chasers.push_back({copy, role});
    }
    m_crowd->init(static_cast<int>(chasers.size()) + 1, Navigation::kMaxAgentRadius, mesh);
    // The engine's avoidance settings.
    dtObstacleAvoidanceParams avoidance;
    avoidance = *m_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    m_crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (const auto& [body, role] : chasers) AddChaser(body, role);
  }
  ~RawArena() override {
    dtFreeCrowd(m_crowd);
    dtFreeNavMeshQuery(m_query);
  }
  RawArena(const RawArena&) = delete;
  RawArena& operator=(const RawArena&) = delete;

  // `count` bullets, fired in turn from behind each player (at `fire_x`, the
  // player's height) along `fire`.
  void AddBullets(int count, float fire_x, FireSequence& fire) {
    m_fire_x = fire_x;
    b2CircleShape circle;
    circle.m_radius = kBulletRadius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = kBulletMass / (b2_pi * kBulletRadius * kBulletRadius);
    fd.isSensor = true;
    fd.userData.pointer = static_cast<std::uintptr_t>(m_bullet_layer) + 1;
    for (int i = 0; i < count; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.bullet = true;
      def.fixedRotation = true;
      def.userData.pointer = m_bullets.size() + 1;
      b2Body* body = m_world.CreateBody(&def);
      body->CreateFixture(&fd);
      m_bullets.push_back({body, {}, 0.0f, i % static_cast<int>(m_players.size()), false});
      Fire(m_bullets.back(), fire);
    }
  }

  // One frame: bodies take their agents' places, bullets fly, the world steps, hit
  // or spent bullets fire again, chasers whose player moved get a new target, the
  // crowd moves on.
  void Step(float dt, FireSequence& fire) {
    for (std::size_t i = 0; i < m_chasers.size(); ++i) {
      const float* p = m_crowd->getAgent(static_cast<int>(i))->npos;
      m_chasers[i]->SetTransform({p[0], p[2]}, m_chasers[i]->GetAngle());
    }
    for (Bullet& b : m_bullets) b.body->SetLinearVelocity({b.direction.x * kBulletSpeed, b.direction.y * kBulletSpeed});
    m_world.Step(dt, 8, 3);
    for (Bullet& b : m_bullets) {
      b.age += dt;
      if (b.hit || b.age >= kBulletLife) Fire(b, fire);
    }
    for (std::size_t i = 0; i < m_chasers.size(); ++i) {
      const Vector2 goal = PlayerPosition(m_targets[i]);
      if (Vector2::Distance(goal, m_requested[i]) > kReplanDistance) Request(static_cast<int>(i), goal);
      // A walker stands still once it is close enough to bite, as the game's do.
      const b2Vec2 at = m_chasers[i]->GetPosition();
      const bool stop = Vector2::Distance({at.x, at.y}, goal) <= kStopDistance;
      if (stop != m_stopped[i]) {
        m_stopped[i] = stop;
        dtCrowdAgentParams params = m_crowd->getAgent(static_cast<int>(i))->params;
        params.maxSpeed = stop ? 0.0f : m_speeds[i];
        m_crowd->updateAgentParameters(static_cast<int>(i), &params);
      }
    }
    m_crowd->update(dt, nullptr);
  }

  std::size_t Chasers() const { return m_chasers.size(); }
  b2World& World() { return m_world; }

  // Contact filter: the same layer table as the engine's.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->GetBody() == b->GetBody()) return false;
    return m_matrix.Collides(Layer(a), Layer(b));
  }
  void BeginContact(b2Contact* contact) override {
    MarkHit(contact->GetFixtureA());
    MarkHit(contact->GetFixtureB());
  }

 private:
  struct Bullet {
    b2Body* body;
    Vector2 direction;
    float age;
    int player;
    bool hit;
  };

  static int Layer(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer) - 1; }

  void MarkHit(b2Fixture* f) {
    if (Layer(f) == m_bullet_layer) m_bullets[f->GetBody()->GetUserData().pointer - 1].hit = true;
  }

  Vector2 PlayerPosition(int index) const {
    const b2Vec2 p = m_players[static_cast<std::size_t>(index)]->GetPosition();
    return {p.x, p.y};
  }

  void Fire(Bullet& b, FireSequence& fire) {
    const float angle = fire.NextAngle() * b2_pi / 180.0f;
    b.direction = {std::cos(angle), std::sin(angle)};
    const Vector2 from{m_fire_x, PlayerPosition(b.player).y + kMuzzleHeight};
    b.body->SetTransform({from.x, from.y}, 0.0f);
    b.body->SetLinearVelocity({b.direction.x * kBulletSpeed, b.direction.y * kBulletSpeed});
    b.age = 0.0f;
    b.hit = false;
  }

  void AddChaser(b2Body* body, const RawRole& c) {
    dtCrowdAgentParams params{};
    params.radius = c.radius;
    params.height = 2.0f;
    params.maxAcceleration = c.acceleration;
    params.maxSpeed = c.speed;
    params.collisionQueryRange = c.radius * 12.0f;
    params.pathOptimizationRange = c.radius * 30.0f;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    const b2Vec2 p = body->GetPosition();
    const float pos[3] = {p.x, 0.0f, p.y};
    const int index = m_crowd->addAgent(pos, &params);
    if (index < 0) return;
    m_chasers.push_back(body);
    // The nearer player, as the walkers choose.
    int target = 0;
    for (int i = 1; i < static_cast<int>(m_players.size()); ++i) {
      if (Vector2::Distance({p.x, p.y}, PlayerPosition(i)) < Vector2::Distance({p.x, p.y}, PlayerPosition(target))) {
        target = i;
      }
    }
    m_targets.push_back(target);
    m_speeds.push_back(c.speed);
    m_stopped.push_back(0);
    m_requested.push_back({1e9f, 1e9f});
  }

  void Request(int index, Vector2 goal) {
    const float target[3] = {goal.x, 0.0f, goal.y};
    const float extents[3] = {Navigation::kSnapTolerance, 1.0f, Navigation::kSnapTolerance};
    dtPolyRef ref = 0;
    float nearest[3];
    m_query->findNearestPoly(target, extents, &m_filter, &ref, nearest);
    if (ref) m_crowd->requestMoveTarget(index, ref, nearest);
    m_requested[static_cast<std::size_t>(index)] = goal;
  }

  b2World m_world;
  LayerCollisionMatrix m_matrix;
  int m_bullet_layer;
  std::vector<b2Body*> m_players;
  dtNavMeshQuery* m_query;
  dtCrowd* m_crowd;
  dtQueryFilter m_filter;
  std::vector<b2Body*> m_chasers;
  std::vector<int> m_targets;
  std::vector<float> m_speeds;
  std::vector<char> m_stopped;
  std::vector<Vector2> m_requested;
  std::vector<Bullet> m_bullets;
  float m_fire_x = 0.0f;
};

}  // namespace zr
