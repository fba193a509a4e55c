/*
 * Joins the direct children that carry a WayPoint, in child order, setting both directions of each
 * link. A child without one is skipped, so its neighbours are joined across it and it does not
 * count towards kMinLinked.
 */
#include "enemies/path/way_points_manager.hpp"

#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "shared/path/way_point.hpp"

namespace zr {

ZR_REGISTER_CLASS(WayPointsManager);

void WayPointsManager::Describe(Fields<WayPointsManager>& f) { f("m_state", &WayPointsManager::m_state); }

void WayPointsManager::OnCreate() {
  std::vector<WayPoint*> points;
  for (Object* child : GetObject()->Children()) {
    if (WayPoint* point = child->GetComponent<WayPoint>()) {
      points.push_back(point);
    } else {
      Log::Warning("WayPointsManager on '" + GetObject()->Path() + "': child '" + child->Name() +
                   "' has no WayPoint and is left out of the track");
    }
  }
  const std::size_t n = points.size();
  if (n < kMinLinked) return;
  // The open ends keep what the scene gave them.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    points[i]->SetNext(points[i + 1]);
    points[i + 1]->SetPrev(points[i]);
  }
  // For points A, B and C the loop has joined A-B and B-C; this adds C-A.
  if (m_state == State::LOOPED) {
    points[n - 1]->SetNext(points[0]);
    points[0]->SetPrev(points[n - 1]);
  }
}

}  // namespace zr
