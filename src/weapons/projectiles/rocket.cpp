/*
 * Steers a thrust-driven projectile towards a target and explodes on contact. Enabling starts a
 * routine that looks for the nearest candidate until one is in view; OnUpdate then turns the
 * rocket towards it, while OnFixedUpdate pushes it along its current heading, target or not. Hit
 * delivers the packet directly, then blasts the surroundings and returns the object to the pool.
 */
#include "weapons/projectiles/rocket.hpp"

#include <cmath>

#include "foundations/damage_box.hpp"
#include "foundations/get_layer_mask.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/singleton.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "weapons/hazards/hazard_blast.hpp"

namespace zr {

ZR_REGISTER_CLASS(Rocket);

void Rocket::Describe(Fields<Rocket>& f) {
  f.Base<AbstractBullet>();
  f("m_object_target", &Rocket::m_object_target);
  f("m_speed", &Rocket::m_speed);
  f("m_anim_explosion", &Rocket::m_anim_explosion);
  f("m_sound_explosion", &Rocket::m_sound_explosion);
  f("m_is_camera_shake", &Rocket::m_is_camera_shake);
  f("m_explosion_force", &Rocket::m_explosion_force);
  f("m_explosion_radius", &Rocket::m_explosion_radius);
  f("m_radius_find_target", &Rocket::m_radius_find_target);
  f("m_time_find_target", &Rocket::m_time_find_target);
  f("m_rotate_rocket", &Rocket::m_rotate_rocket);
}

void Rocket::OnCreate() { m_rb2d.Reset(GetObject()->GetComponent<Rigidbody2D>()); }

void Rocket::OnEnable() {
  m_state = State::FIND_TARGET;
  m_target_transform.Reset(nullptr);
  m_target_object.Reset(nullptr);
  m_curr_speed = 0.0f;
  AbstractBullet::OnEnable();
  // Started after the resets, so that they cannot wipe a target the routine has found.
  StartRoutine(FindTarget());
}

Routine Rocket::FindTarget() {
  while (true) {
    Object* candidate = NearestCandidate();
    if (!candidate) {
      co_await Wait(m_time_find_target);
      continue;
    }
    // Aim at the point enemies and players are shot at, when the target has one.
    Object* point = candidate->Find("CentreShoot");
    m_target_transform.Reset(point ? point : candidate);
    m_state = State::ATTACK_TARGET;
    // Only the nearest candidate is tested; if it is hidden, the rocket waits and searches afresh
    // rather than trying the next one. The target is set before the test and undone before the
    // wait, so OnUpdate does not steer at a hidden one. Once a target passes, the routine ends and
    // the rocket looks for no other during this flight.
    if (IsInView(*m_target_transform.Get())) co_return;
    m_target_transform.Reset(nullptr);
    m_state = State::FIND_TARGET;
    co_await Wait(m_time_find_target);
  }
}

Object* Rocket::NearestCandidate() const {
  const GetLayerMask& layers = *GetLayerMask::Instance();
  // Every setting other than PLAYER searches the enemy layer.
  const int layer = m_object_target == Constants::ObjectDamage::PLAYER ? layers.GetPlayer() : layers.GetEnemy();
  const Vector3 p = GetTransform().Position();
  Object* nearest = nullptr;
  float best = kFarAway;
  for (Collider2D* collider :
       Physics2D::OverlapCircleAll({p.x, p.y}, m_radius_find_target, GetLayerMask::MaskOf(layer))) {
    Object* object = collider->GetObject();
    const float distance = (object->GetTransform().Position() - p).Magnitude();
    if (distance < best) {
      best = distance;
      nearest = object;
    }
  }
  return nearest;
}

bool Rocket::IsInView(const Object& target) const {
  const Vector3 p3 = GetTransform().Position();
  const Vector3 t3 = target.GetTransform().Position();
  const Vector2 to_target{t3.x - p3.x, t3.y - p3.y};
  const float distance = to_target.Magnitude();
  // Practically on top of the target there is no direction to cast along, and the division below
  // would be by almost zero.
  if (distance <= 1e-5f) return true;
  const int mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetDefault());
  for (const RaycastHit2D& hit :
       Physics2D::RaycastAll({p3.x, p3.y}, to_target / distance, m_radius_find_target, mask)) {
    if (hit.is_trigger || hit.object == GetObject() || hit.object == &target) continue;
    // The ray runs the full search radius, so obstacles behind the target have to be let through:
    // with the target 5 units away, a wall at 3 blocks the view and one at 7 does not.
    if (distance > hit.distance) return false;
  }
  return true;
}

void Rocket::OnUpdate() {
  // Only counts down here; the despawn is left to OnFixedUpdate, so it comes after at least one
  // physics step.
  m_left_cooldown -= Time::DeltaTime();
  const Object* target = m_target_transform.Get();
  if (m_state != State::ATTACK_TARGET || !target) return;
  Transform& t = GetTransform();
  const Vector3 p = t.Position();
  const Vector3 aim = target->GetTransform().Position();
  const float wanted = std::atan2(aim.y - p.y, aim.x - p.x) * math::kRadToDeg;
  // Limits the turn to m_rotate_rocket degrees per second: at 180, an update of 0.02 seconds turns
  // the rocket by at most 3.6 degrees.
  t.SetRotation(math::MoveTowardsAngle(t.Rotation(), wanted, m_rotate_rocket * Time::DeltaTime()));
}

void Rocket::OnFixedUpdate() {
  // Closes a fixed part of the gap to m_speed in each physics step. A speed of 1.5 gives a blend
  // of 0.5, so m_curr_speed goes 0.75, 1.125 and so on; from 3 upwards the blend is 1 and full
  // thrust is there in the first step.
  const float blend = math::Clamp01(m_speed / 3.0f);
  m_curr_speed += (m_speed - m_curr_speed) * blend;
  if (Rigidbody2D* body = m_rb2d.Get())
    body->AddForce(GetTransform().Right() * (m_curr_speed * Time::FixedDeltaTime()));
  m_is_spawn = false;
  // A rocket that runs out of time does not explode.
  if (m_left_cooldown <= 0.0f) destroy_bullet();
}

void Rocket::OnCollisionEnter(const Collision2D& collision) {
  if (IsActiveAndEnabled() && collision.object) Hit(*collision.object);
}

void Rocket::OnTriggerEnter(Collider2D& other) {
  if (IsActiveAndEnabled() && !IgnoresTriggerOn(other)) Hit(*other.GetObject());
}

void Rocket::Hit(Object& other) {
  if (TakeDamage* receiver = ReceiverOf(&other)) {
    // Remembered so that the blast below does not hurt it a second time. After a hit on scenery
    // the reference stays empty and nothing is spared.
    m_target_object.Reset(&other);
    DeliverDamage(*receiver);
  }
  const Transform& t = GetTransform();
  HazardBlast::Show(t.Position(), t.Rotation(), m_anim_explosion.Get(), m_sound_explosion);
  // The blast spares the receiver hit directly.
  BlastAround(m_explosion_force, m_explosion_radius, m_target_object.Get());
  // Last, because both the direct damage and the blast need the packet that disabling drops.
  destroy_bullet();
}

}  // namespace zr
