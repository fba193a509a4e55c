/*
 * Runs the frame that walking friendly characters share. OnUpdate halts a dead character; a living
 * one turns, picks its animation and steps aside for a near player, and only when it is not doing
 * so does the derived class's MoveStep choose where to go. GiveWay and MoveStep steer the same
 * agent, so their order decides who sets the destination. Winning the level runs separately,
 * through the NEXT_LEVEL message.
 */
#include "enemies/npc/abstract_nps_move.hpp"

#include <cmath>

#include "enemies/npc/nps_stats.hpp"
#include "enemies/npc/simple_solder_shooter.hpp"
#include "foundations/game_events.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(AbstractNpsMove);

void AbstractNpsMove::Describe(Fields<AbstractNpsMove>& f) {
  f("m_bonus", &AbstractNpsMove::m_bonus);
  f("m_radius_throw", &AbstractNpsMove::m_radius_throw);
  f("m_eye_direction", &AbstractNpsMove::m_eye_direction);
  f("m_distance_stop", &AbstractNpsMove::m_distance_stop);
  f("m_speed_run", &AbstractNpsMove::m_speed_run);
}

void AbstractNpsMove::OnCreate() {
  Object* self = GetObject();
  m_nav_mesh_agent.Reset(self->GetComponent<NavMeshAgent>());
  m_animator.Reset(self->GetComponent<Animator>());
  m_simple_solder_shooter.Reset(self->GetComponent<SimpleSolderShooter>());
  m_nps_stats.Reset(self->GetComponent<NPS_Stats>());
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) {
    // Walking stays in the screen plane; facing is ours.
    agent->SetUpdateRotation(false);
    agent->SetUpdateUpAxis(false);
  } else {
    Log::Warning(ClassName() + " on '" + self->Path() + "' has no NavMeshAgent: it cannot walk");
  }
  // Facing flips the sign of this scale, so only its size is kept; a zero would flatten the sprite
  // for good and becomes 1.
  const float scale_x = std::fabs(GetTransform().LocalScale().x);
  m_scale_x = scale_x > 0.0f ? scale_x : 1.0f;
}

void AbstractNpsMove::OnEnable() {
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) {
    agent->SetSpeed(m_speed_run);
    // Arrival or death leaves the agent stopped, and a character enabled again has to be able to
    // walk.
    agent->SetStopped(false);
  }
  Play("Idle");
  Messenger::AddListener(GameEvents::NEXT_LEVEL, this, &AbstractNpsMove::OnNextLevel);
}

void AbstractNpsMove::OnDisable() {
  Messenger::RemoveListener(GameEvents::NEXT_LEVEL, this, &AbstractNpsMove::OnNextLevel);
}

void AbstractNpsMove::OnUpdate() {
  if (IsDead()) {
    StopAgent();
    return;
  }
  Face();
  const NavMeshAgent* agent = m_nav_mesh_agent.Get();
  const float speed = agent ? agent->Velocity().Magnitude() : 0.0f;
  // Judged by the agent's actual velocity, so a character that is held up stands idle even with a
  // goal set.
  Play(speed > kRunAnimationSpeed ? "Run" : "Idle");
  // MoveStep must be skipped here, or its own destination would replace the step aside.
  if (GiveWay()) return;
  MoveStep();
}

bool AbstractNpsMove::GiveWay() {
  NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!agent) return false;
  // While the time runs, the destination chosen earlier stands and no player is measured again.
  if (Time::GameTime() < m_give_way_until) return true;
  const Vector2 self = GetTransform().Position().XY();
  for (const PlayerStat* player : {PlayerStat::GetPlayerStat_ONE(), PlayerStat::GetPlayerStat_TWO()}) {
    if (!player || player->IsDead()) continue;
    const Vector2 from = player->GetTransform().Position().XY();
    const float distance = Vector2::Distance(self, from);
    if (distance >= kGiveWayDistance) continue;
    // A unit vector away from the player: with the player at x 0 and the character at x 0.4 it is
    // (1, 0), and the goal becomes x 1.9. When both stand on one spot there is no direction to
    // take and no distance to divide by, so it goes right.
    const Vector2 away = distance > 0.01f ? (self - from) * (1.0f / distance) : Vector2{1.0f, 0.0f};
    agent->SetStopped(false);
    agent->SetDestination(self + away * kGiveWayStep);
    m_give_way_until = Time::GameTime() + kGiveWaySeconds;
    return true;
  }
  return false;
}

// An enemy in the shooter's sights outranks the walking direction, so the character can back off
// while facing its target. With neither an enemy nor enough speed, the last facing stays.
void AbstractNpsMove::Face() {
  const NavMeshAgent* agent = m_nav_mesh_agent.Get();
  const SimpleSolderShooter* shooter = m_simple_solder_shooter.Get();
  const Object* enemy = shooter ? shooter->EnemyTarget() : nullptr;
  float toward = 0.0f;
  if (enemy) {
    toward = enemy->GetTransform().Position().x - GetTransform().Position().x;
  } else if (agent && agent->Velocity().Magnitude() > kFacingSpeed) {
    toward = agent->Velocity().x;
  } else {
    return;
  }
  m_eye_direction = toward > 0.0f ? EyeDir::RIGHT : EyeDir::LEFT;
  Vector3 scale = GetTransform().LocalScale();
  scale.x = m_eye_direction == EyeDir::RIGHT ? m_scale_x : -m_scale_x;
  GetTransform().SetLocalScale(scale);
}

bool AbstractNpsMove::IsDead() const {
  const NPS_Stats* stats = m_nps_stats.Get();
  // A character without NPS_Stats counts as alive.
  return stats && stats->IsDead();
}

// A false result also covers a missing agent, so it does not prove that the character is on its
// way.
bool AbstractNpsMove::ApproachOrStop(Vector2 goal) {
  NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!agent) return false;
  if (Vector2::Distance(GetTransform().Position().XY(), goal) <= m_distance_stop) {
    agent->SetStopped(true);
    return true;
  }
  // Lifts the stop left by an earlier arrival, so that the character sets off again when its goal
  // moves away.
  agent->SetStopped(false);
  agent->SetDestination(goal);
  return false;
}

void AbstractNpsMove::StopAgent() const {
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) agent->SetStopped(true);
}

void AbstractNpsMove::OnNextLevel() {
  if (!m_bonus || IsDead()) return;
  // A random spot at most kBonusRadius from the character; depth stays the same.
  const Vector2 offset = Random::InsideUnitCircle() * kBonusRadius;
  const Vector3 here = GetTransform().Position();
  SimplePool::Spawn(m_bonus.Get(), {here.x + offset.x, here.y + offset.y, here.z});
}

void AbstractNpsMove::Play(const char* state) const {
  if (Animator* animator = m_animator.Get()) animator->Play(state);
}

}  // namespace zr
