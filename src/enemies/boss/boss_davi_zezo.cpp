/*
 * Runs the boss as a state machine in which OnUpdate is the dispatcher and coroutines do the timed
 * work. Whoever wants a phase writes it to m_curr_state; the next OnUpdate hands it to StartPhase,
 * which parks the state at IDLE and starts the matching routine. An attack routine ends by asking
 * for RANDOM_MOVE, and RandomMove ends by asking for the attack at m_number_state. The scripted
 * opening uses states that OnUpdate does not dispatch, so they hold until another call replaces
 * them. Death stops the routines and sets m_is_dead, which OnUpdate and the public state changes
 * check first.
 */
#include "enemies/boss/boss_davi_zezo.hpp"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.hpp"
#include "enemies/boss/ai_boss_davi_zezo_atack_player.hpp"
#include "enemies/enemy_horde.hpp"
#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "foundations/get_layer_mask.hpp"
#include "foundations/saved_game.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "weapons/guns/gun_volley.hpp"
#include "weapons/hazards/hazard_blast.hpp"

namespace zr {

ZR_REGISTER_CLASS(BossDaviZezo);

void BossDaviZezo::Describe(Fields<BossDaviZezo>& f) {
  f("m_curr_state", &BossDaviZezo::m_curr_state);
  f("m_next_state", &BossDaviZezo::m_next_state);
  f("m_state_move", &BossDaviZezo::m_state_move);
  f("m_number_state", &BossDaviZezo::m_number_state);
  f("m_eye_direction", &BossDaviZezo::m_eye_direction);
  f("m_time_update_move", &BossDaviZezo::m_time_update_move);
  f("m_radius_find_point_move", &BossDaviZezo::m_radius_find_point_move);
  f("m_radius", &BossDaviZezo::m_radius);
  f("m_speed_walk", &BossDaviZezo::m_speed_walk);
  f("m_destionation", &BossDaviZezo::m_destionation);
  f("m_radius_centre_point", &BossDaviZezo::m_radius_centre_point);
  f("m_muzzle_shoot", &BossDaviZezo::m_muzzle_shoot);
  f("m_point_shoot", &BossDaviZezo::m_point_shoot);
  f("m_damage_box", &BossDaviZezo::m_damage_box);
  f("m_bullet", &BossDaviZezo::m_bullet);
  f("m_sound_shoot", &BossDaviZezo::m_sound_shoot);
  f("m_sound_big_kick", &BossDaviZezo::m_sound_big_kick);
  f("m_is_dead", &BossDaviZezo::m_is_dead, DumpOnly);
  f("m_is_disable_animation_run", &BossDaviZezo::m_is_disable_animation_run, DumpOnly);
  f("m_anim_explosion", &BossDaviZezo::m_anim_explosion);
  f("m_sound_expl", &BossDaviZezo::m_sound_expl);
  f("m_is_sound", &BossDaviZezo::m_is_sound);
  // The "Roar" clip reaches CallEnemy by this name, so the string and the clip have to change
  // together.
  f.Method("CallEnemy", &BossDaviZezo::CallEnemy);
}

// Position 4 and anything outside 0 to 3 fall to the roar, so a bad number still gives a playable
// phase.
BossDaviZezo::BossState BossDaviZezo::CyclePhase(int number) {
  switch (number) {
    case 0:
    case 2: return BossState::KICK_PLAYER;
    case 1: return BossState::SHOOT_CIRCLE;
    case 3: return BossState::SHOOT_RANDOM;
    default: return BossState::CALL_ENEMY;
  }
}

// Wraps after the fifth position: 3 gives 4, and 4 or more gives 0.
int BossDaviZezo::NextCycleNumber(int number) { return number >= 4 ? 0 : number + 1; }

PlayerStat* BossDaviZezo::ChooseTarget(int draw) {
  if (Constants::IS_TWO_PLAYER && draw > 50) return PlayerStat::GetPlayerStat_TWO();
  return PlayerStat::GetPlayerStat_ONE();
}

// The time scale is tested before the cadence, so the stride does not advance while the game is
// nearly stopped.
void BossDaviZezo::Footstep() {
  if (Time::TimeScale() <= 0.1f || !m_steps.Walk(Time::DeltaTime())) return;
  if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySoundFull("MonsterStep", Random::Range(0.8f, 1.0f), 0.1f);
}

// Looks up the components once; later code tests each reference before use, so a boss lacking one
// of them skips that part. The agent's own rotation and up-axis updates are turned off because
// this is a 2D body that faces left or right by mirroring its scale.
void BossDaviZezo::OnCreate() {
  Object* self = GetObject();
  m_animator.Reset(self->GetComponent<Animator>());
  m_enemy_stat.Reset(self->GetComponent<EnemyStat>());
  m_nav_mesh_agent.Reset(self->GetComponent<NavMeshAgent>());
  m_attack_player.Reset(self->GetComponent<AIBossDaviZezoAtackPlayer>());
  m_box_collider2d.Reset(self->GetComponent<BoxCollider2D>());
  if (Object* feet = self->Find("Feet")) m_feet.Reset(feet->GetComponent<Collider2D>());
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) {
    agent->SetUpdateRotation(false);
    agent->SetUpdateUpAxis(false);
    agent->SetSpeed(m_speed_walk);
  }
  m_centre_point = GetTransform().Position().XY();
  // This flag gates only the footsteps; the shots and the roar go to the sound manager without
  // asking it.
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
  m_damage_box.SetFromObject(self);
}

// Base and current health are set together, so the boss starts the two-player game full: with a
// share of 0.75 for the second player, 1000 becomes 1750.
void BossDaviZezo::OnStart() {
  EnemyStat* stat = m_enemy_stat.Get();
  if (!stat || !Constants::IS_TWO_PLAYER) return;
  const float health = stat->GetHealth().BaseValue() * EnemyHorde::PlayersFactor(EnemyHorde::PlayersInPlay());
  stat->GetHealth().SetBaseValue(health);
  stat->GetHealth().SetCurrValue(health);
}

// Each subscription made here has its counterpart in OnDisable; add or remove them in pairs. The
// attack component starts switched off, since only EngageTarget should set it going.
void BossDaviZezo::OnEnable() {
  if (EnemyStat* stat = m_enemy_stat.Get()) {
    stat->OnDamage.Add(this, &BossDaviZezo::IgnoreDamage);
    stat->OnDestroyEnemy.Add(this, &BossDaviZezo::OnDestroyEnemy);
  }
  m_is_dead = false;
  if (AIBossDaviZezoAtackPlayer* attack = m_attack_player.Get()) {
    attack->OnFindPlayer.Add(this, &BossDaviZezo::OnFindPlayer);
    attack->SetEnabled(false);
  }
  m_is_disable_animation_run = false;
}

void BossDaviZezo::OnDisable() {
  StopAllRoutines();
  if (EnemyStat* stat = m_enemy_stat.Get()) {
    stat->OnDamage.Remove(this, &BossDaviZezo::IgnoreDamage);
    stat->OnDestroyEnemy.Remove(this, &BossDaviZezo::OnDestroyEnemy);
  }
  if (AIBossDaviZezoAtackPlayer* attack = m_attack_player.Get()) {
    attack->OnFindPlayer.Remove(this, &BossDaviZezo::OnFindPlayer);
  }
}

// Hits do not change the boss's plan; only its death does.
void BossDaviZezo::IgnoreDamage(Object* /*attacker*/) {}

void BossDaviZezo::OnUpdate() {
  if (m_is_dead) return;
  NavMeshAgent* agent = m_nav_mesh_agent.Get();
  const Vector2 here = GetTransform().Position().XY();

  // The countdown starts at zero, so the first frame checks at once and later checks come every
  // m_time_update_move seconds. A partial path counts as an arrival: the boss cannot reach that
  // point, and waiting for it would keep RandomMove from picking another.
  m_colldown_update_move -= Time::DeltaTime();
  if (m_colldown_update_move <= 0.0f) {
    m_colldown_update_move = m_time_update_move;
    const bool arrived = Vector2::Distance(here, m_destionation) < kArrivalDistance;
    const bool unreachable = agent && agent->PathStatus() == NavMeshPathStatus::Partial;
    if (m_state_move == StateMove::MOVE && (arrived || unreachable || !agent)) m_state_move = StateMove::IDLE;
  }

  const Vector2 velocity = agent ? agent->Velocity() : Vector2{};
  const AIBossDaviZezoAtackPlayer* attack = m_attack_player.Get();
  // The walking and idle clips give way to the attack component while it is enabled, and to a
  // roar, volley or scripted pose while the flag is set. Otherwise they would replace that clip on
  // the next frame.
  if (!(attack && attack->Enabled()) && !m_is_disable_animation_run) {
    if (velocity.Magnitude() > kRunAnimationSpeed) {
      Play("Move");
      if (m_is_sound) Footstep();
    } else {
      Play("Idle");
    }
  }
  // Below this speed the last facing is kept, so a standing boss does not flicker. The threshold
  // is lower than the one for the walking clip: at 0.07 the boss turns but still plays "Idle".
  // Taking the absolute value first makes the mirroring independent of the current sign.
  if (velocity.Magnitude() > kFacingSpeed) {
    Transform& t = GetTransform();
    Vector3 scale = t.LocalScale();
    scale.x = std::fabs(scale.x) * (velocity.x > 0.0f ? 1.0f : -1.0f);
    t.SetLocalScale(scale);
    m_eye_direction = velocity.x > 0.0f ? 1 : -1;
  }

  // Only these five states start a routine. MOVE_TO_POINT, ATTACK_CONTAINER and
  // KICK_PLAYER_ALL_THE_TIME pass through untouched and last until something else writes the
  // state.
  switch (m_curr_state) {
    case BossState::RANDOM_MOVE:
    case BossState::KICK_PLAYER:
    case BossState::SHOOT_CIRCLE:
    case BossState::SHOOT_RANDOM:
    case BossState::CALL_ENEMY: StartPhase(m_curr_state); break;
    default: break;
  }
}

// The state goes to IDLE before the routine starts; left as it was, OnUpdate would restart the
// phase every frame and it would never get past its first wait. Stopping the old routines first
// means two phases never run side by side.
void BossDaviZezo::StartPhase(BossState phase) {
  StopAllRoutines();
  m_curr_state = BossState::IDLE;
  switch (phase) {
    case BossState::RANDOM_MOVE: StartRoutine(RandomMove()); break;
    case BossState::KICK_PLAYER: StartRoutine(KickPlayer()); break;
    case BossState::SHOOT_CIRCLE: StartRoutine(ShootVolleys(kRingInterval, true)); break;
    case BossState::SHOOT_RANDOM: StartRoutine(ShootVolleys(kSprayInterval, false)); break;
    default: StartRoutine(CallEnemys()); break;
  }
}

// The position in the cycle is kept, so the wandering that starts here leads to whichever attack
// m_number_state already points at.
void BossDaviZezo::ActivateBoss() {
  if (m_is_dead) return;
  DisableAttack();
  // A scripted attack may have held the walking animation.
  m_is_disable_animation_run = false;
  m_curr_state = m_next_state = BossState::RANDOM_MOVE;
}

// Arrival shows as m_state_move returning to IDLE, which OnUpdate does; m_curr_state stays
// MOVE_TO_POINT until the next call.
void BossDaviZezo::MoveToPointAndSetState(Vector2 point) {
  if (m_is_dead) return;
  m_curr_state = BossState::MOVE_TO_POINT;
  m_destionation = point;
  NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!agent) return;  // nothing could carry it there
  agent->SetStopped(false);
  agent->SetDestination(point);
  m_state_move = StateMove::MOVE;
}

void BossDaviZezo::AnimationAttackState() {
  if (m_is_dead) return;
  m_curr_state = BossState::ATTACK_CONTAINER;
  Play("Attak_Scene_1");
  // Keeps OnUpdate from putting "Idle" or "Move" over the scripted clip; the calls that hand the
  // boss on clear it again.
  m_is_disable_animation_run = true;
}

// Unlike KickPlayer this has no countdown. The hunt lasts until OnFindPlayer sends the boss
// wandering, and so into its cycle, or another call takes over.
void BossDaviZezo::AttackOnlyPlayerState() {
  if (m_is_dead) return;
  m_is_disable_animation_run = false;
  m_curr_state = BossState::KICK_PLAYER_ALL_THE_TIME;
  EngageTarget();
}

void BossDaviZezo::BeginFight() {
  if (m_is_dead) return;
  DisableAttack();
  m_is_disable_animation_run = false;
  // Passing the last position yields 0, so after this opening roar and a spell of wandering the
  // first attack is the bite at the head of the cycle.
  m_number_state = NextCycleNumber(4);
  m_curr_state = m_next_state = BossState::CALL_ENEMY;
}

void BossDaviZezo::EngageTarget() {
  AIBossDaviZezoAtackPlayer* attack = m_attack_player.Get();
  if (!attack) return;
  // The target is set before the component is enabled, so it does not start on the previous one.
  attack->SetTargetPlayer(ChooseTarget(Random::Range(0, 100)));
  attack->SetEnabled(true);
}

void BossDaviZezo::DisableAttack() {
  if (AIBossDaviZezoAtackPlayer* attack = m_attack_player.Get()) attack->SetEnabled(false);
}

void BossDaviZezo::CallEnemy() {
  if (const EnemyStat* stat = m_enemy_stat.Get()) {
    const float base = stat->GetHealth().Value();
    // Health is sent as a percentage: 300 left of 1200 gives 25. A base of zero gives 0 instead of
    // a division by zero.
    const float percent = base > 0.0f ? stat->GetHealth().CurrValue() * 100.0f / base : 0.0f;
    Messenger::Broadcast(GameEvents::BOSS1_ROAR, percent);
  }
  // The broadcast has already gone out, so a boss without a roar sound still calls its hordes.
  if (m_sound_big_kick.empty()) return;
  if (SoundManager* sounds = SoundManager::Get())
    sounds->PlaySoundOneShoot(m_sound_big_kick, Random::Range(0.5f, 1.0f));
}

// Ends the bite early when the attack component reports its player. A report that comes while the
// component is off is ignored, so it cannot break into another phase. Stopping the routines drops
// what is left of KickPlayer's countdown.
void BossDaviZezo::OnFindPlayer() {
  AIBossDaviZezoAtackPlayer* attack = m_attack_player.Get();
  if (!attack || !attack->Enabled()) return;
  StopAllRoutines();
  attack->SetEnabled(false);
  attack->SetTargetPlayer(nullptr);
  m_curr_state = BossState::RANDOM_MOVE;
}

// The early return makes the death happen once: one broadcast and one blast, even if the event
// comes again. Stopping the routines matters because a phase still running would go on shooting or
// write a new state.
void BossDaviZezo::OnDestroyEnemy() {
  if (m_is_dead) return;
  StopAllRoutines();
  DisableAttack();
  if (BoxCollider2D* box = m_box_collider2d.Get()) box->SetEnabled(false);
  // The body stays where it fell, but nobody trips over it.
  if (Collider2D* feet = m_feet.Get()) feet->SetEnabled(false);
  // From here on OnUpdate returns at its first line, so nothing replaces the "Dead" clip.
  m_is_dead = true;
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) {
    agent->SetStopped(true);
    agent->ResetPath();
  }
  m_state_move = StateMove::IDLE;
  Play("Dead");
  Messenger::Broadcast(GameEvents::BOSS_IS_DEAD);
  HazardBlast::Show(GetTransform().Position(), 0.0f, m_anim_explosion.Get(), m_sound_expl);
}

void BossDaviZezo::Play(const char* state) const {
  if (Animator* animator = m_animator.Get()) animator->Play(state);
}

// Picks a point in a square around the boss, up to m_radius_find_point_move away on each axis, and
// walks there only if the straight way is clear. On a blocked way m_state_move stays IDLE, which
// is what makes RandomMove call again.
void BossDaviZezo::TryRandomPoint() {
  NavMeshAgent* agent = m_nav_mesh_agent.Get();
  if (!agent) return;
  const Vector2 here = GetTransform().Position().XY();
  const Vector2 candidate = here + Vector2{Random::Range(-m_radius_find_point_move, m_radius_find_point_move),
                                           Random::Range(-m_radius_find_point_move, m_radius_find_point_move)};
  const Vector2 way = candidate - here;
  const int walls = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetDefault());
  // The agent keeps only its own radius from a wall: a sweep as wide or wider would
  // touch the wall the boss stands by whichever way it looks, and pin it there.
  const float sweep = std::min(m_radius, agent->Radius() - kSweepSkin);
  for (const RaycastHit2D& hit : Physics2D::CircleCastAll(here, sweep, way.Normalized(), way.Magnitude(), walls)) {
    if (!hit.is_trigger) return;  // a wall in the way: try again next frame
  }
  m_destionation = candidate;
  agent->SetStopped(false);
  agent->SetDestination(candidate);
  m_state_move = StateMove::MOVE;
}

Routine BossDaviZezo::RandomMove() {
  float left = Random::Range(3.0f, 5.0f);
  // Forgets a walk left over from an earlier phase, so a new point is picked as soon as the wait
  // ends.
  m_state_move = StateMove::IDLE;
  co_await Wait(0.2f);
  while (left > 0.0f) {
    if (m_state_move == StateMove::IDLE) TryRandomPoint();
    left -= Time::DeltaTime();
    co_await NextFrame();
  }
  // The phase is read before the position moves on: position 1 asks for the ring and leaves 2 for
  // the next wandering.
  const BossState phase = CyclePhase(m_number_state);
  m_number_state = NextCycleNumber(m_number_state);
  m_curr_state = m_next_state = phase;
}

Routine BossDaviZezo::KickPlayer() {
  float left = Random::Range(15.0f, 20.0f);
  // The hunt begins before the one-second wait, so it lasts 16 to 21 seconds in all unless
  // OnFindPlayer cuts it short.
  EngageTarget();
  co_await Wait(1.0f);
  while (left > 0.0f) {
    left -= Time::DeltaTime();
    co_await NextFrame();
  }
  DisableAttack();
  m_curr_state = BossState::RANDOM_MOVE;
}

Routine BossDaviZezo::ShootVolleys(float interval, bool ring) {
  float left = Random::Range(15.0f, 20.0f);
  float volley_timer = 0.0f;
  // Each phase begins with an unturned ring, whatever turn the last one reached.
  m_ring.Reset();
  co_await Wait(1.0f);
  m_is_disable_animation_run = true;
  Play("Attak_2");
  co_await Wait(1.0f);
  while (left > 0.0f) {
    // The first volley leaves at once, and at most one leaves per frame. The frame that fires does
    // not count down, so when frames last longer than 0.05 seconds the spray fires on every second
    // frame.
    if (volley_timer <= 0.0f) {
      volley_timer = interval;
      ShootOnce(ring);
    } else {
      volley_timer -= Time::DeltaTime();
    }
    left -= Time::DeltaTime();
    co_await NextFrame();
  }
  // Cleared before the pause, so the boss is back to its ordinary clips for two seconds before it
  // wanders.
  m_is_disable_animation_run = false;
  co_await Wait(2.0f);
  m_curr_state = BossState::RANDOM_MOVE;
}

Vector2 BossDaviZezo::ShotOrigin(const Object& point) const {
  const Vector2 feet = GetTransform().Position().XY();
  const Vector2 target = point.GetTransform().Position().XY();
  const Vector2 way = target - feet;
  const float length = way.Magnitude();
  // The point sits on the feet: there is no direction to cast along, and dividing by the length
  // would fail.
  if (length <= 0.0f) return target;
  const GetLayerMask& layers = *GetLayerMask::Instance();
  // Walls stop projectiles with their own colliders or with a bullet collider of theirs.
  const int walls = GetLayerMask::MaskOf(layers.GetDefault()) | GetLayerMask::MaskOf(layers.GetBulletCollider());
  // A point closer to a wall than the margin is as bad as one inside it.
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(feet, way / length, length + kShotWallMargin, walls)) {
    if (hit.is_trigger) continue;
    // For a point 2 units from the feet, a wall at 1.5 puts the start at 0.9. A wall at 0.4 would
    // give a negative distance, which the clamp turns into the feet themselves.
    return feet + way / length * std::clamp(hit.distance - kShotWallMargin, 0.0f, length);
  }
  return target;
}

void BossDaviZezo::ShootOnce(bool ring) {
  Object* origin = m_point_shoot ? m_point_shoot.Get() : GetObject();
  // A shooting point inside a wall would spend the volley on it: for this volley the
  // point stands short of the wall, and goes back to its place on the body after it.
  Transform& point = origin->GetTransform();
  // The local position is saved, not the world one, so the point returns to its place on the body.
  const Vector3 authored = point.LocalPosition();
  const Vector2 start = origin == GetObject() ? point.Position().XY() : ShotOrigin(*origin);
  const Vector3 at = point.Position();
  point.SetPosition({start.x, start.y, at.z});
  // The volleys turn from the boss's own bearing, whatever the shooting point's.
  const float rotation = GetTransform().Rotation();
  GunVolley::SpawnEffect(m_muzzle_shoot.Get(), *origin, static_cast<float>(Random::Range(-180, 180)));
  if (ring) {
    m_ring.Fire(m_bullet.Get(), *origin, rotation, m_damage_box);
  } else {
    // SpawnBullet adds the origin's rotation, so it is taken off here: with the boss at 0, the
    // point at 90 and a draw of 30, the turn is -60 and the shot flies at 30.
    const float turn = rotation - origin->GetTransform().Rotation() + static_cast<float>(Random::Range(0, 360));
    GunVolley::SpawnBullet(m_bullet.Get(), *origin, turn, m_damage_box);
  }
  // Put back before the early return below; otherwise a boss without a shot sound would leave its
  // point displaced.
  point.SetLocalPosition(authored);
  if (m_sound_shoot.empty()) return;
  if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySoundOneShoot(m_sound_shoot, Random::Range(0.5f, 1.0f));
}

// Only plays and times the roar. The hordes are called by CallEnemy from within the clip, so the
// 2.1 seconds must cover that moment or "Idle" would cut the clip off first.
Routine BossDaviZezo::CallEnemys() {
  co_await Wait(1.0f);
  m_is_disable_animation_run = true;
  Play("Roar");
  co_await Wait(2.1f);
  m_is_disable_animation_run = false;
  m_curr_state = BossState::RANDOM_MOVE;
}

}  // namespace zr
