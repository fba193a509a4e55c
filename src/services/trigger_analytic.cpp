/*
 * Sends the configured event name when something enters the zone, then destroys the object, so a
 * zone reports at most once.
 */
#include "services/trigger_analytic.hpp"

#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "services/custom_analytics.hpp"

namespace zr {

ZR_REGISTER_CLASS(TriggerAnalytic);

void TriggerAnalytic::OnStart() {
  if (m_event_name.empty()) Engine::Current().Destroy(GetObject());
}

void TriggerAnalytic::OnTriggerEnter(Collider2D& /*other*/) {
  // The destroyed checks keep a second collider from reporting again after the first entry has
  // asked for destruction.
  if (m_event_name.empty() || IsDestroyed() || GetObject()->IsDestroyed()) return;
  if (CustomAnalytics* analytics = CustomAnalytics::Instance()) analytics->CustomEvent(m_event_name);
  Engine::Current().Destroy(GetObject());
}

void TriggerAnalytic::Describe(Fields<TriggerAnalytic>& f) { f("m_event_name", &TriggerAnalytic::m_event_name); }

}  // namespace zr
