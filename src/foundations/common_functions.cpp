/*
 * Applies a blast to the colliders in a circle: a push of constant strength, and damage that fades
 * with distance. ExplosionDamageAndForceALL forwards to the V2 form with nobody excluded; that one
 * works through the colliders and takes the fade from DamageFactor.
 */
#include "foundations/common_functions.hpp"

#include <algorithm>

#include "foundations/damage_box.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {
namespace {

// Kept with the current engine rather than in a static variable, so the "once" of the warning is
// tied to that engine.
struct AbsentPacketReport {
  bool logged = false;
};

void ReportAbsentPacket() {
  AbsentPacketReport& report = Engine::Current().TypeState<AbsentPacketReport>(typeid(CommonFunctions));
  if (report.logged) return;
  report.logged = true;
  Log::Warning("An explosion was given no damage packet; it pushes but deals no damage");
}

}  // namespace

float CommonFunctions::DamageFactor(float distance, float explosion_radius) {
  // The fade is measured from the centre, not from the edge of this zone, so the factor drops
  // sharply there: with a radius of 10, distance 2.4 gives 1, 2.5 gives 0.75 and 5 gives 0.5.
  if (distance < kFullDamageDistance) return 1.0f;
  if (explosion_radius <= 0.0f) return 0.0f;
  // A collider can overlap the circle while its object's position lies outside it: distance 12
  // with radius 10 gives -0.2, held at 0 so that damage is not negative.
  return std::max(0.0f, 1.0f - distance / explosion_radius);
}

void CommonFunctions::ExplosionDamageAndForceALL(float explosion_force, Vector3 explosion_position,
                                                 float explosion_radius, const DamageBox* damage, bool is_coeff) {
  ExplosionDamageAndForceALLV2(explosion_force, explosion_position, explosion_radius, damage, is_coeff, nullptr);
}

void CommonFunctions::ExplosionDamageAndForceALLV2(float explosion_force, Vector3 explosion_position,
                                                   float explosion_radius, const DamageBox* damage, bool is_coeff,
                                                   const Object* no_damage) {
  if (!damage) ReportAbsentPacket();
  const Vector2 centre{explosion_position.x, explosion_position.y};
  for (Collider2D* collider : Physics2D::OverlapCircleAll(centre, explosion_radius)) {
    // An earlier receiver of this blast may have despawned this one: a body out of
    // play would keep the push for its next life.
    if (!collider->IsInPlay()) continue;
    Object* target = collider->GetObject();
    TakeDamage* receiver = target->GetComponent<TakeDamage>();
    if (!receiver) continue;
    if (no_damage && target == no_damage) continue;

    const Vector3 p = target->GetTransform().Position();
    const Vector2 away = Vector2{p.x, p.y} - centre;
    // The push comes before the damage, because the Damage call may despawn the target.
    if (Rigidbody2D* body = target->GetComponent<Rigidbody2D>()) {
      body->AddForce(away.Normalized() * explosion_force, ForceMode2D::Force);
    }
    if (!damage) continue;
    const float multiplier = is_coeff && target->CompareTag("Enemy") ? kEnemyMultiplier : 1.0f;
    DamageBox share = *damage;
    // Scaled from the caller's packet each time, so one target's factor does not carry over to the
    // next. A packet of 20 against an "Enemy" at distance 5 of radius 10, with is_coeff, deals 10
    // × 0.5 × 20 = 100.
    share.SetDamage(multiplier * DamageFactor(away.Magnitude(), explosion_radius) * damage->Damage());
    receiver->Damage(share);
  }
}

}  // namespace zr
