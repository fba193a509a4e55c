/*
 * Tracks whether a player is in the trigger, announces entry and exit on the messenger, and turns
 * a press of "Activate" inside it into a request for the rating dialog.
 */
#include "enemies/npc/nps_rate_us.hpp"

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(NPS_RateUs);

void NPS_RateUs::Describe(Fields<NPS_RateUs>& f) { f("m_is_activate", &NPS_RateUs::m_is_activate); }

void NPS_RateUs::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  m_is_activate = true;
  Messenger::Broadcast(GameEvents::PL_ENTRY);
}

void NPS_RateUs::OnTriggerExit(Collider2D& other) {
  if (!other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  m_is_activate = false;
  Messenger::Broadcast(GameEvents::PL_EXIT);
}

void NPS_RateUs::OnUpdate() {
  if (!m_is_activate || !Input::GetButtonDown("Activate")) return;
  Messenger::Broadcast(GameEvents::RATE_US_SHOW);
  // The player may still be in the zone, so the exit message is sent by hand to end what PL_ENTRY
  // began.
  Messenger::Broadcast(GameEvents::PL_EXIT);
}

}  // namespace zr
