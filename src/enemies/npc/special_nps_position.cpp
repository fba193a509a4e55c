/*
 * Sends each listed character to the point paired with it by index, once, when an object tagged
 * "Player" enters the trigger. OnStart checks the pairing beforehand, and m_is_take closes the
 * zone for good in either outcome.
 */
#include "enemies/npc/special_nps_position.hpp"

#include "enemies/npc/special_nps_move.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(SpecialNPSPosition);

void SpecialNPSPosition::Describe(Fields<SpecialNPSPosition>& f) {
  f("m_list_nps", &SpecialNPSPosition::m_list_nps);
  f("m_move_nps", &SpecialNPSPosition::m_move_nps);
  f("m_is_take", &SpecialNPSPosition::m_is_take);
}

void SpecialNPSPosition::OnStart() {
  if (m_list_nps.size() == m_move_nps.size()) return;
  Log::Error("Error m_list_nps.Count != m_move_nps.Count");
  m_is_take = true;
  Engine::Current().Destroy(GetObject());
}

void SpecialNPSPosition::OnTriggerEnter(Collider2D& other) {
  if (m_is_take || !other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  // Guards the indexing into m_move_nps below, even if a trigger arrives before OnStart has run.
  if (m_list_nps.size() != m_move_nps.size()) return;
  m_is_take = true;
  for (std::size_t i = 0; i < m_list_nps.size(); ++i) {
    if (SpecialNPSMove* nps = m_list_nps[i].Get()) nps->MoveToPoint(m_move_nps[i].Get());
  }
  // Removes just this component; the mismatch in OnStart removes the whole object.
  Engine::Current().Destroy(this);
}

}  // namespace zr
