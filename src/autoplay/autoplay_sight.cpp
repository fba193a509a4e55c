/*
 * Turns physics queries into what the built-in player can act on: a snapshot of its surroundings
 * and corrections to where it walks. Around sweeps a circle once, sorts the hits by layer and
 * component, and for each enemy it lists asks AimPoint, which tries ShotReaches at several
 * heights. FitBody and ClearStep both rest on BodyBlocked, the first for corners planned ahead,
 * the second for the step about to be taken. Nothing is kept between calls but the layer masks.
 */
#include "autoplay/autoplay_sight.hpp"

#include <cmath>
#include <set>
#include <utility>

#include "foundations/get_layer_mask.hpp"
#include "level/chests_weapon.hpp"
#include "level/money_bonus.hpp"
#include "level/safe_with_money.hpp"
#include "platform/core/object.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/buff_effect.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {
namespace {

int LayerMaskNamed(const char* name) { return GetLayerMask::MaskOf(ProjectSettings::NameToLayer(name)); }

// The enemy a collider belongs to: the object tagged "Enemy" it sits on or under.
const Object* EnemyOf(const Object* o) {
  for (; o; o = o->Parent()) {
    if (o->CompareTag("Enemy")) return o;
  }
  return nullptr;
}

}  // namespace

Vector2 AutoplaySight::Flat(const Object& o) {
  const Vector3 p = o.GetTransform().Position();
  return {p.x, p.y};
}

bool AutoplaySight::ShotReaches(Vector2 from, Vector2 to) {
  const Vector2 d = to - from;
  const float distance = d.Magnitude();
  // Too short to give a direction: the division by this distance below would fail at zero.
  if (distance < 1e-3f) return true;
  GetLayerMask* layers = GetLayerMask::Instance();
  const int walls = GetLayerMask::MaskOf(layers->GetDefault()) | GetLayerMask::MaskOf(layers->GetBulletCollider());
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, d / distance, distance, walls)) {
    // Trigger colliders on these layers let the shot through; one solid hit is enough to refuse
    // it.
    if (!hit.is_trigger) return false;
  }
  return true;
}

std::optional<Vector2> AutoplaySight::AimPoint(Vector2 self, Vector2 feet) {
  for (const Vector2& height : kAimHeights) {
    if (ShotReaches(self + kMuzzle, feet + height)) return feet + height;
  }
  return std::nullopt;
}

bool AutoplaySight::BodyBlocked(Vector2 feet, const Object* others_than) {
  // Both masks are worked out on the first call and kept, so the layers must be set up before
  // then.
  static const int kWalls = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetDefault());
  static const int kBodies = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetPlayer()) | LayerMaskNamed("NPS");
  const int layers = others_than ? kWalls | kBodies : kWalls;
  // The box is centred half its height above the feet: for feet at y 0 the centre is at 0.85 and
  // it spans 0 to 1.7.
  for (const Collider2D* c : Physics2D::OverlapBoxAll(feet + Vector2{0.0f, kBodySize.y * 0.5f}, kBodySize, layers)) {
    if (c->IsTrigger()) continue;
    bool own = false;
    // Climbs the parents so that a collider on a child of the body counts as its own; a null
    // `others_than` matches nothing, as the loop ends at null.
    for (const Object* o = c->GetObject(); o && !own; o = o->Parent()) own = o == others_than;
    if (!own) return true;
  }
  return false;
}

void AutoplaySight::FitBody(std::vector<Vector2>& corners) {
  // Down as far as a lamp or a post under a wall asks: the body's height and the post's.
  constexpr float kStep = 0.25f;
  constexpr int kSteps = 10;
  // The first corner is where the body stands, the last where it goes: both as given.
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    if (!BodyBlocked(corners[i])) continue;
    // Tries 0.25 to 2.5 below the planned spot and takes the highest that fits; if none does, the
    // corner stays put.
    for (int n = 1; n <= kSteps; ++n) {
      const Vector2 lower = corners[i] - Vector2{0.0f, kStep * static_cast<float>(n)};
      if (!BodyBlocked(lower)) {
        corners[i] = lower;
        break;
      }
    }
  }
}

Vector2 AutoplaySight::ClearStep(const Object& body, Vector2 step) {
  const Vector2 self = Flat(body);
  auto blocked = [&](Vector2 way) { return BodyBlocked(self + way * kProbe, &body); };
  if (step.SqrMagnitude() <= 0.0f || !blocked(step)) return step;
  // Turned a little more each way, the first way the body fits; the lower way first,
  // since what the mesh misses stands above the feet.
  auto turn = [&](float a) {
    return Vector2{step.x * std::cos(a) - step.y * std::sin(a), step.x * std::sin(a) + step.y * std::cos(a)};
  };
  for (int n = 1; n <= 4; ++n) {
    Vector2 first = turn(static_cast<float>(n) * kProbeTurn);
    Vector2 second = turn(-static_cast<float>(n) * kProbeTurn);
    // For a step of (1, 0) the first pair is about (0.94, 0.34) and (0.94, -0.34); the swap puts
    // the latter first.
    if (second.y < first.y) std::swap(first, second);
    if (!blocked(first)) return first;
    if (!blocked(second)) return second;
  }
  return step;
}

AutoplaySight::Scene AutoplaySight::Around(Vector2 self, float radius) {
  static const int kEnemy = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetEnemy());
  static const int kTrigger = LayerMaskNamed("Trigger");
  static const int kHazard = LayerMaskNamed("Hazard");
  Scene scene;
  std::set<const Object*> seen;
  for (Collider2D* collider : Physics2D::OverlapCircleAll(self, radius, kEnemy | kTrigger | kHazard)) {
    const Object* o = collider->GetObject();
    if (!o) continue;
    const int layer = GetLayerMask::MaskOf(o->Layer());
    if (layer & kEnemy) {
      const Object* enemy = EnemyOf(o);
      // Keyed by the tagged object, so an enemy with several colliders is listed once.
      if (!enemy || !seen.insert(enemy).second) continue;
      // A body left lying after its death is no enemy.
      if (const auto* stat = enemy->GetComponent<EnemyStat>(); stat && stat->IsDead()) continue;
      const Vector2 feet = Flat(*enemy);
      scene.enemies.push_back({feet, AimPoint(self, feet)});
    } else if (layer & kHazard) {
      if (seen.insert(o).second) scene.hazards.push_back(Flat(*o));
    } else if (!seen.insert(o).second) {
      continue;
    } else if (const auto* safe = o->GetComponent<SafeWithMoney>()) {
      if (!safe->IsTake()) scene.openables.push_back(Flat(*o));
    } else if (const auto* chest = o->GetComponent<ChestsWeapon>()) {
      if (!chest->IsTake()) scene.openables.push_back(Flat(*o));
    } else if (o->GetComponent<MoneyBonus>() || o->GetComponent<BuffEffect>()) {
      scene.loot.push_back(Flat(*o));
    }
  }
  return scene;
}

}  // namespace zr
