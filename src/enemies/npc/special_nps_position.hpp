#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class SpecialNPSMove;

// A trigger zone that sends a squad to its posts: when a player first walks in, each
// character of `m_list_nps` walks to the point of the same index in `m_move_nps`, and
// the zone's work is done. Lists of different lengths are a scene error: the zone
// logs it and removes itself without moving anyone.
class SpecialNPSPosition : public Component {
  ZR_CLASS(SpecialNPSPosition)
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsTake() const { return m_is_take; }
  // The posts the squad walks to.
  const std::vector<Ref<Object>>& Posts() const { return m_move_nps; }

  static void Describe(Fields<SpecialNPSPosition>& f);

 private:
  std::vector<Ref<SpecialNPSMove>> m_list_nps;
  std::vector<Ref<Object>> m_move_nps;
  bool m_is_take = false;
};

}  // namespace zr
