/*
 * Turns player input into aim, movement and fire, and keeps a lock on an enemy in sight. Each
 * frame the aim is read first, then the body's facing and animation follow from it; the fixed step
 * separately pushes the body. A routine that runs while the component is enabled refreshes the
 * locked target, which the aiming code then prefers over the stick in touch, two-player and
 * resting-pad play. Death and blocked control leave the last aim in place but clear the stick, so
 * the body keeps its facing without walking on.
 */
#include "player/player_controller.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "foundations/get_layer_mask.hpp"
#include "foundations/saved_game.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "player/player_stat.hpp"
#include "player/target_aim_to_enemy.hpp"
#include "player/weapon_manager.hpp"

namespace zr {

ZR_REGISTER_CLASS(PlayerController);

namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Callers keep only the finger id and look the touch up again each frame; null means the finger is
// no longer in the touch list and counts as a release.
const Touch* FindFinger(int finger_id) {
  for (const Touch& t : Input::Touches()) {
    if (t.finger_id == finger_id) return &t;
  }
  return nullptr;
}

// Where aimers point at an object: its "CentreShoot" child when it has one.
Object* AimPointOf(Object* object) {
  if (Object* centre = object->Find("CentreShoot")) return centre;
  return object;
}

}  // namespace

void PlayerController::OnCreate() {
  Object* self = GetObject();
  m_player_stat.Reset(self->GetComponent<PlayerStat>());
  m_weapon_manager.Reset(self->GetComponent<WeaponManager>());
  m_rigidbody.Reset(self->GetComponent<Rigidbody2D>());
  m_animator.Reset(self->GetComponent<Animator>());
  m_gun_slot.Reset(self->Find("Sprites/SlotGuns"));
  m_aim_rot.Reset(self->Find("AIM"));
  m_aim_sprite.Reset(self->Find("AIM/Sprite"));
  m_target_aim_enemy.Reset(self->GetComponentInChildren<TargetAIMtoEnemy>(true));
  // The sound setting is read once here, so a later change does not reach a body that already
  // exists.
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
}

void PlayerController::OnStart() {
  ForgetStick();
  // Player two gets its own axis names, with one pair for desktop and another for other devices.
  // Without a PlayerStat the names stay as they were.
  if (m_player_stat && m_player_stat->GetTypePlayer() == TypePlayer::PLAYERTWO) {
    const bool desktop = Constants::DEVICE == Constants::Device::DESKTOP;
    m_str_horizontal = desktop ? "HorizontalTwo" : "Horizontal2";
    m_str_vertical = desktop ? "VerticalTwo" : "Vertical2";
  }
}

void PlayerController::OnEnable() {
  m_is_dead = false;
  // The handle is kept because the search loop has no end of its own; OnDisable stops it, so
  // enabling again does not leave two searches running.
  m_search = StartRoutine(SearchTargets());
  if (m_target_aim_enemy) m_target_aim_enemy->FastHide();
  Messenger::AddListener(GameEvents::DESTROY_PLAYER, this, &PlayerController::DestroyPlayer);
  Messenger::AddListener(GameEvents::RESTART_LIFE, this, &PlayerController::RestartLife);
}

void PlayerController::OnDisable() {
  Messenger::RemoveListener(GameEvents::DESTROY_PLAYER, this, &PlayerController::DestroyPlayer);
  Messenger::RemoveListener(GameEvents::RESTART_LIFE, this, &PlayerController::RestartLife);
  StopRoutine(m_search);
  m_search = {};
}

void PlayerController::DestroyPlayer(TypePlayer type_player) {
  // Both players' bodies hear this message, so each one reacts only to its own player type.
  if (!m_player_stat || type_player != m_player_stat->GetTypePlayer()) return;
  m_is_dead = true;
  if (m_target_aim_enemy) m_target_aim_enemy->FastHide();
}

void PlayerController::RestartLife(TypePlayer type_player) {
  if (!m_player_stat || type_player != m_player_stat->GetTypePlayer()) return;
  m_is_dead = false;
  if (m_target_aim_enemy) m_target_aim_enemy->FastHide();
}

void PlayerController::OnUpdate() {
  // The aim must come first: UpdateFacing mirrors the body by the sign of m_aim_x that this call
  // sets.
  UpdateAim();
  UpdateFacing();
  UpdateAnimation();
}

void PlayerController::UpdateAim() {
  if (m_is_dead || Constants::IS_BLOCK_CONTROLL) {
    // The direction is zeroed because OnFixedUpdate pushes by it on touch devices. The finger is
    // forgotten too, so after the block a new touch has to begin before the stick works again.
    m_direction_x = m_direction_y = 0.0f;
    ForgetStick();
    return;
  }
  const bool desktop = Constants::DEVICE == Constants::Device::DESKTOP;
  // A pad in use takes precedence over both the mouse and the keys on desktop.
  if (desktop && Input::PlayerUsesPad(PlayerNumber())) {
    AimWithPad();
    return;
  }
  if (desktop && !Constants::IS_TWO_PLAYER) {
    // The mouse aims; a locked target does not steer the gun in this scheme.
    Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector2 mouse = Input::MousePosition();
    const Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
    const Vector2 aim = (Flat(world) - GunSlotPosition()).Normalized();
    m_aim_x = aim.x;
    m_aim_y = aim.y;
    // The aim has length one here, so an x part within 0.01 of zero means nearly straight up or
    // down, and the gun then keeps its last angle.
    if (std::fabs(m_aim_x) > kAimDeadZone) ApplyAimAngle();
    if (m_aim_sprite) {
      Transform& crosshair = m_aim_sprite->GetTransform();
      crosshair.SetPosition({world.x, world.y, crosshair.Position().z});
    }
    return;
  }

  // The stick is read before the target check because its direction also moves the body; a locked
  // target replaces only the aim, and the player can still walk away from it.
  if (Constants::IS_TWO_PLAYER) {
    ReadTwoPlayerStick();
  } else {
    ReadOnePlayerStick();
  }

  if (Object* target = m_enemy_target.Get()) {
    const Vector2 aim = (Flat(target->GetTransform().Position()) - GunSlotPosition()).Normalized();
    m_aim_x = aim.x;
    m_aim_y = aim.y;
    if (std::fabs(m_aim_x) > kAimDeadZone) ApplyAimAngle();
    // Two players on one device fire at a locked target by themselves.
    if (Constants::IS_TWO_PLAYER) Shoot();
    return;
  }

  // The raw key values need no normalizing since only their ratio sets the angle: right and up
  // together give (1, 1), which is 45 degrees.
  if (Constants::IS_TWO_PLAYER && desktop) {
    m_aim_x = Input::GetAxisRaw(m_str_horizontal);
    m_aim_y = Input::GetAxisRaw(m_str_vertical);
  } else {
    m_aim_x = m_direction_x;
    m_aim_y = m_direction_y;
  }
  // A released stick leaves the gun at its last angle.
  if (std::fabs(m_aim_x) > kAimDeadZone || std::fabs(m_aim_y) > kAimDeadZone) ApplyAimAngle();
}

// The right stick aims; while it rests the gun turns to a locked target, else to the walk.
void PlayerController::AimWithPad() {
  const Vector2 stick = Input::PadAim(PlayerNumber());
  Vector2 aim = stick;
  // Only a stick at exactly zero counts as resting; the slightest reading takes the aim back from
  // the locked target.
  if (stick == Vector2{}) {
    if (Object* target = m_enemy_target.Get()) {
      aim = (Flat(target->GetTransform().Position()) - GunSlotPosition()).Normalized();
      if (Constants::IS_TWO_PLAYER) Shoot();
    } else {
      aim = {Input::GetAxisRaw(m_str_horizontal), Input::GetAxisRaw(m_str_vertical)};
    }
  }
  m_aim_x = aim.x;
  m_aim_y = aim.y;
  if (std::fabs(m_aim_x) > kAimDeadZone || std::fabs(m_aim_y) > kAimDeadZone) ApplyAimAngle();
}

// A body without a PlayerStat counts as player one, as it does in OnMyHalf and ReadTwoPlayerStick.
int PlayerController::PlayerNumber() const {
  return m_player_stat && m_player_stat->GetTypePlayer() == TypePlayer::PLAYERTWO ? 2 : 1;
}

// Each player owns a half of the screen, turned by a quarter turn: the stick's
// screen direction is rotated into the player's view.
void PlayerController::ReadTwoPlayerStick() {
  // The half of the screen is tested only when the touch begins, so a finger that has become the
  // stick keeps that role even if it slides over the middle.
  if (m_is_touch < 0) {
    for (const Touch& t : Input::Touches()) {
      if (t.phase == TouchPhase::Began && OnMyHalf(t.position)) {
        m_is_touch = t.finger_id;
        m_mouse_start = {t.position.x, t.position.y, 0.0f};
        break;
      }
    }
  }
  const Touch* stick = m_is_touch >= 0 ? FindFinger(m_is_touch) : nullptr;
  if (!stick) {
    ForgetStick();
    m_direction_x = m_direction_y = 0.0f;
    return;
  }
  const Vector2 start = Flat(m_mouse_start);
  m_mouse_end = {stick->position.x, stick->position.y, 0.0f};
  // A touch that has ended or been cancelled can still be in the list for a frame, so its phase is
  // checked as well as its presence.
  if (!IsOngoing(stick->phase)) {
    ForgetStick();
    m_direction_x = m_direction_y = 0.0f;
    return;
  }
  // The direction changes only while the finger moves; a finger held still keeps the last one. For
  // example, a drag from (300, 500) to (200, 500) gives player one d = (1, 0) and so direction (0,
  // -1), while player two gets d = (-1, 0) and direction (0, 1).
  if (stick->phase == TouchPhase::Moved) {
    const bool player_one = !m_player_stat || m_player_stat->GetTypePlayer() == TypePlayer::PLAYERONE;
    const Vector2 d = (player_one ? start - stick->position : stick->position - start).Normalized();
    m_direction_x = d.y;
    m_direction_y = -d.x;
  }
  // Any other finger on this half fires.
  for (const Touch& t : Input::Touches()) {
    // This is reached only while a stick finger is down, so a lone finger on a half steers and
    // never fires. A held finger counts, not just a new one, and one is enough for the frame.
    if (t.finger_id != m_is_touch && IsOngoing(t.phase) && OnMyHalf(t.position)) {
      Shoot();
      break;
    }
  }
}

void PlayerController::ReadOnePlayerStick() {
  if (m_finger_id < 0) {
    for (const Touch& t : Input::Touches()) {
      // Only a touch that begins on the left half can become the stick; on a screen 1920 wide that
      // is x below 960. Where it begins becomes the stick's centre.
      if (t.phase == TouchPhase::Began && t.position.x < Screen::Width() * 0.5f) {
        m_finger_id = t.finger_id;
        m_mouse_start = {t.position.x, t.position.y, 0.0f};
        break;
      }
    }
    // The direction needs no reset here, because it was already zeroed when the last finger was
    // released.
    if (m_finger_id < 0) return;
  }
  const Touch* stick = FindFinger(m_finger_id);
  if (!stick || !IsOngoing(stick->phase)) {
    ForgetStick();
    m_direction_x = m_direction_y = 0.0f;
    return;
  }
  m_mouse_end = {stick->position.x, stick->position.y, 0.0f};
  // Normalizing drops the length of the drag, so a short pull steers as strongly as a long one.
  const Vector2 d = (stick->position - Flat(m_mouse_start)).Normalized();
  m_direction_x = d.x;
  m_direction_y = d.y;
}

// A point exactly on the middle line belongs to player two, so no touch counts for both players.
bool PlayerController::OnMyHalf(Vector2 screen_point) const {
  const bool left = screen_point.x < Screen::Width() * 0.5f;
  const bool player_one = !m_player_stat || m_player_stat->GetTypePlayer() == TypePlayer::PLAYERONE;
  return player_one ? left : !left;
}

// The gun turns up to a quarter turn either way from the facing; a mirrored body
// turns the other way.
void PlayerController::ApplyAimAngle() {
  // The absolute values give 0 to 90 degrees, and the signs are put back after. Aim (-0.6, 0.8)
  // gives about 53; facing left makes it -53, which the mirrored body shows as up and to the left.
  float angle = std::atan2(std::fabs(m_aim_y), std::fabs(m_aim_x)) * math::kRadToDeg;
  if (m_aim_y < 0.0f) angle = -angle;
  if (m_eye_direction == EyeDir::LEFT) angle = -angle;
  angle += 0.00001f;
  const bool bare_hands = !m_weapon_manager || m_weapon_manager->GetCurrTypeWeapon() == Constants::TypeWeapon::ARM;
  // With bare hands, or no weapon manager, the slot stays level, while the AIM part below still
  // turns to show the direction.
  if (m_gun_slot) m_gun_slot->GetTransform().SetRotation(bare_hands ? 0.0f : angle);
  if (m_aim_rot) m_aim_rot->GetTransform().SetRotation(angle);
  m_prev_angle = angle;
  m_prev_eye_direction = m_eye_direction;
}

void PlayerController::UpdateFacing() {
  if (m_is_dead) return;
  Transform& t = GetTransform();
  Vector3 scale = t.LocalScale();
  // An aim with no sideways part keeps the current facing. Mirroring overwrites the x scale with 1
  // or -1, so any other x scale on the body is lost as soon as it aims sideways.
  if (m_aim_x > 0.0f) {
    m_eye_direction = EyeDir::RIGHT;
    scale.x = 1.0f;
  } else if (m_aim_x < 0.0f) {
    m_eye_direction = EyeDir::LEFT;
    scale.x = -1.0f;
  } else {
    return;
  }
  if (scale != t.LocalScale()) t.SetLocalScale(scale);
}

void PlayerController::UpdateAnimation() {
  if (!m_animator) return;
  if (m_is_dead) {
    m_animator->Play("Dead");
  } else if (m_rigidbody && m_rigidbody->Velocity().SqrMagnitude() > kRunSqrSpeed) {
    m_animator->Play("Run");
    // One short footstep at a time, not restarted while it sounds.
    if (m_is_sound && Time::TimeScale() > 0.1f) {
      if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySoundFull("step3", Random::Range(0.8f, 1.0f), 0.1f);
    }
  } else {
    m_animator->Play("Idle");
  }
}

void PlayerController::OnFixedUpdate() {
  if (m_is_dead || !m_rigidbody || !m_player_stat) return;
  Vector2 direction{m_direction_x, m_direction_y};
  // Desktop movement reads the axes afresh here and ignores the stick direction, which serves
  // touch devices.
  if (Constants::DEVICE == Constants::Device::DESKTOP) {
    // Diagonal and partial presses push as hard as a straight one.
    direction = Vector2{Input::GetAxis(m_str_horizontal), Input::GetAxis(m_str_vertical)}.Normalized();
  }
  // UpdateAim's zeroed direction does not stop desktop movement, since the axes were just read
  // directly; this check does.
  if (Constants::IS_BLOCK_CONTROLL) return;
  const float speed = m_player_stat->GetStat(StatType::SPEED)->Value();
  // The fixed step is a factor of the force itself, so changing the step length changes how hard a
  // given speed value pushes.
  m_rigidbody->AddForce(direction * speed * Time::FixedDeltaTime(), ForceMode2D::Force);
}

// Clears the fingers of both stick schemes but not the direction; callers that need the body to
// stop zero that themselves.
void PlayerController::ForgetStick() {
  m_is_touch = -1;
  m_finger_id = -1;
}

// The target and its marker go together, so the marker does not stay on an enemy the gun no longer
// follows.
void PlayerController::DropTarget() {
  m_enemy_target.Reset(nullptr);
  if (m_target_aim_enemy) m_target_aim_enemy->FastHide();
}

void PlayerController::Shoot() {
  if (m_weapon_manager) m_weapon_manager->Shoot();
}

Vector2 PlayerController::GunSlotPosition() const {
  const Object* origin = m_gun_slot ? m_gun_slot.Get() : GetObject();
  return Flat(origin->GetTransform().Position());
}

Routine PlayerController::SearchTargets() {
  co_await Wait(kSearchStartDelay);
  while (true) {
    if (!m_is_dead || Constants::IS_TWO_PLAYER) {
      // Sampled before the search, which may replace or drop the target.
      const bool held = static_cast<bool>(m_enemy_target);
      const bool found = FindEnemyCircle();
      // With no target before or after, the search repeats next frame, so a new enemy is noticed
      // quickly. A target held, found or just lost makes it wait m_time_find_enemy, 0.05 seconds
      // by default, plus a frame.
      if (!held && !found) {
        co_await NextFrame();
      } else {
        co_await Wait(m_time_find_enemy);
        co_await NextFrame();
      }
    } else {
      // In a one-player game a dead player's target is released here; DestroyPlayer itself hides
      // only the marker.
      DropTarget();
      co_await NextFrame();
    }
  }
}

bool PlayerController::FindEnemyCircle() {
  const Vector2 origin = GunSlotPosition();
  const int enemy_mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetEnemy());
  // Nearest candidates first (ties in the order found): the first one seen settles
  // it, unless what its ray met lies farther than the next candidate.
  struct Candidate {
    Object* object;
    float distance;
  };
  std::vector<Candidate> candidates;
  for (Collider2D* collider : Physics2D::OverlapCircleAll(origin, m_radius_find_enemy, enemy_mask)) {
    if (Object* candidate = collider->GetObject()) {
      candidates.push_back({candidate, Vector2::Distance(Flat(candidate->GetTransform().Position()), origin)});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  Object* chosen = nullptr;
  float chosen_distance = 0.0f;
  for (const Candidate& candidate : candidates) {
    // Say the ray towards a candidate at 3 met another enemy at 6. A next candidate at 5 is still
    // tried, as it may be nearer, but one at 7 ends the search.
    if (chosen && candidate.distance >= chosen_distance) break;
    const Vector2 aim_point = Flat(AimPointOf(candidate.object)->GetTransform().Position());
    Object* seen = FindEnemyRayCastGet(aim_point - origin);
    if (!seen) continue;
    // The enemy seen need not be the candidate aimed at, so its own distance is measured.
    const float distance = Vector2::Distance(Flat(seen->GetTransform().Position()), origin);
    if (!chosen || distance < chosen_distance) {
      chosen = seen;
      chosen_distance = distance;
    }
  }
  if (!chosen) {
    DropTarget();
    return false;
  }
  // The lock is on the aim point, so GetEnemyTarget can return the "CentreShoot" child rather than
  // the enemy object.
  Object* target = AimPointOf(chosen);
  m_enemy_target.Reset(target);
  if (m_target_aim_enemy) m_target_aim_enemy->ShowTarget(target);
  return true;
}

Object* PlayerController::FindEnemyRayCastGet(Vector2 direction) {
  // An aim point exactly at the gun slot gives no direction to look in.
  if (direction.SqrMagnitude() == 0.0f) return nullptr;
  GetLayerMask* layers = GetLayerMask::Instance();
  // The ray covers what stops bullets as well as enemies, so an obstacle in front can hide an
  // enemy from the search.
  const int mask = GetLayerMask::MaskOf(layers->GetBulletCollider()) | GetLayerMask::MaskOf(layers->GetEnemy());
  Object* enemy = nullptr;
  float enemy_distance = 0.0f;
  float wall_distance = kNoWallDistance;
  for (const RaycastHit2D& hit :
       Physics2D::RaycastAll(GunSlotPosition(), direction.Normalized(), m_radius_find_enemy, mask)) {
    // The ray starts at the gun slot, so the player's own colliders and those of its children must
    // not count as walls.
    if (!hit.object || hit.object == GetObject() || hit.object->IsDescendantOf(GetObject())) continue;
    // The tag decides, not the layer: any other hit counts as a wall, even one on the enemy layer.
    if (hit.object->CompareTag("Enemy")) {
      if (!enemy || hit.distance < enemy_distance) {
        enemy = hit.object;
        enemy_distance = hit.distance;
      }
    } else if (hit.distance < wall_distance) {
      wall_distance = hit.distance;
    }
  }
  // An enemy at 6 behind a wall at 4 is hidden, and a tie hides it too. With no wall hit the bound
  // stays at kNoWallDistance, so the enemy must also be nearer than 100.
  return enemy && enemy_distance < wall_distance ? enemy : nullptr;
}

// The component references and finger ids are not listed; OnCreate looks the former up and OnStart
// clears the latter.
void PlayerController::Describe(Fields<PlayerController>& f) {
  f("m_eye_direction", &PlayerController::m_eye_direction);
  f("m_is_dead", &PlayerController::m_is_dead, DumpOnly);
  f("m_aim_x", &PlayerController::m_aim_x, DumpOnly);
  f("m_aim_y", &PlayerController::m_aim_y, DumpOnly);
  f("m_prev_angle", &PlayerController::m_prev_angle, DumpOnly);
  f("m_prev_eye_direction", &PlayerController::m_prev_eye_direction, DumpOnly);
  f("m_time_find_enemy", &PlayerController::m_time_find_enemy);
  f("m_radius_find_enemy", &PlayerController::m_radius_find_enemy);
  f("m_enemy_target", &PlayerController::m_enemy_target, DumpOnly);
  f("m_str_horizontal", &PlayerController::m_str_horizontal);
  f("m_str_vertical", &PlayerController::m_str_vertical);
  f("m_direction_x", &PlayerController::m_direction_x, DumpOnly);
  f("m_direction_y", &PlayerController::m_direction_y, DumpOnly);
}

}  // namespace zr
