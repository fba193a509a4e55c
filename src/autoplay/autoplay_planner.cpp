#include "autoplay/autoplay_planner.hpp"

#include <limits>

namespace zr {
namespace {

// The nearest of `seen`, in sight first, within `range`; none when nothing fits.
const AutoplayPlanner::Seen* Nearest(Vector2 self, const std::vector<AutoplayPlanner::Seen>& seen, float range,
                                     bool sight_only) {
  const AutoplayPlanner::Seen* best = nullptr;
  float best_distance = std::numeric_limits<float>::max();
  for (const auto& s : seen) {
    if (sight_only && !s.in_sight) continue;
    const float d = Vector2::Distance(self, s.position);
    if (d <= range && d < best_distance) {
      best = &s;
      best_distance = d;
    }
  }
  return best;
}

}  // namespace

AutoplayPlanner::Plan AutoplayPlanner::Choose(const View& view) {
  constexpr float kAnywhere = std::numeric_limits<float>::max();
  auto walk_to = [](Goal goal, Vector2 destination) {
    Plan plan;
    plan.goal = goal;
    plan.destination = destination;
    plan.walk = true;
    return plan;
  };
  // An enemy in sight is shot; one behind a wall is walked round to.
  if (const Seen* enemy = Nearest(view.self, view.enemies, kFightRange, true)) {
    const float distance = Vector2::Distance(view.self, enemy->position);
    // Backing off goes away from every enemy up close, the nearer the more, so it does
    // not back into the pack behind.
    Vector2 away;
    for (const Seen& e : view.enemies) {
      const Vector2 d = view.self - e.position;
      const float m = d.Magnitude();
      if (m > 1e-3f && m < kKeepAway * 1.5f) away = away + d / (m * m);
    }
    if (away.SqrMagnitude() < 1e-6f) away = view.self - enemy->position;
    const Vector2 back = view.self + away.Normalized() * kKeepAway;
    Plan plan = walk_to(Goal::Fight, distance < kKeepAway ? back : enemy->position);
    plan.shoot_at = enemy->position;
    plan.walk = distance < kKeepAway || distance > kStandOffRange;
    // No holding ground on spikes: off the hazard first, still shooting.
    for (const Vector2& h : view.hazards) {
      const Vector2 off = view.self - h;
      if (off.Magnitude() >= kOnHazard) continue;
      const Vector2 way = off.SqrMagnitude() > 1e-6f ? off.Normalized() : (view.self - enemy->position).Normalized();
      plan.destination = view.self + way * kHazardClearance;
      plan.walk = true;
      break;
    }
    return plan;
  }
  if (const Seen* enemy = Nearest(view.self, view.enemies, kFightRange, false)) {
    return walk_to(Goal::Fight, enemy->position);
  }
  if (const Seen* coin = Nearest(view.self, view.coins, kCoinRange, false)) return walk_to(Goal::Coin, coin->position);
  // Standing where the arrow points and still not done: look further afield.
  if (view.arrow && Vector2::Distance(view.self, *view.arrow) > kArrival) return walk_to(Goal::Arrow, *view.arrow);
  if (const Seen* enemy = Nearest(view.self, view.enemies, kAnywhere, false)) {
    return walk_to(Goal::Hunt, enemy->position);
  }
  if (const Seen* coin = Nearest(view.self, view.coins, kAnywhere, false)) return walk_to(Goal::Coin, coin->position);
  if (const Seen* box = Nearest(view.self, view.openables, kAnywhere, false)) return walk_to(Goal::Open, box->position);
  return {};
}

Vector2 AutoplayPlanner::Steer(Vector2 self, const std::vector<Vector2>& corners, const std::vector<Vector2>& hazards) {
  // The first corner the bot is not already standing on: within its feet's reach counts
  // as standing on it, since a corner that close may lie against the wall it touches.
  // The walk's start, once left toward the next corner, is no place to turn back to: the
  // walk is planned afresh only every so often, and a body that walked on past its start
  // would otherwise turn round and lose its speed.
  Vector2 next = self;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2& c = corners[i];
    if (Vector2::Distance(self, c) <= 0.4f) continue;
    if (i == 0 && corners.size() > 1 && Vector2::Dot(self - c, corners[1] - c) > 0.0f) continue;
    next = c;
    break;
  }
  Vector2 step = (next - self).Normalized();
  // A hazard ahead and near pushes the step sideways, to the side away from its
  // centre (the left one when it sits right on the line), so the walk goes round it.
  const Vector2 heading = step;
  for (const Vector2& h : hazards) {
    const Vector2 to_hazard = h - self;
    const float distance = to_hazard.Magnitude();
    const float reach = kHazardClearance * 1.5f;
    if (distance > reach || Vector2::Dot(heading, to_hazard) <= 0.0f) continue;
    const Vector2 left{-heading.y, heading.x};
    const Vector2 side = Vector2::Dot(left, to_hazard) > 0.0f ? -left : left;
    step = (step + side * ((reach - distance) / reach * 2.0f)).Normalized();
  }
  return step;
}

}  // namespace zr
