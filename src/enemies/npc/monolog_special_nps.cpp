/*
 * Waits for one chosen character to walk in, then has it speak after a delay and destroys the
 * spot. The inherited m_colldown serves here as that delay, and the flag set on entry keeps a
 * second routine from starting.
 */
#include "enemies/npc/monolog_special_nps.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(MonologSpecialNPS);

void MonologSpecialNPS::Describe(Fields<MonologSpecialNPS>& f) {
  f("m_nps", &MonologSpecialNPS::m_nps);
  f.Base<MonologNps>();
}

void MonologSpecialNPS::OnStart() {
  if (!m_nps) {
    Log::Warning("MonologSpecialNPS on '" + GetObject()->Path() + "' has no speaker");
    Engine::Current().Destroy(GetObject());
    return;
  }
  MonologNps::OnStart();
}

void MonologSpecialNPS::OnTriggerEnter(Collider2D& other) {
  const Object* entering = other.GetObject();
  const Object* speaker = m_nps.Get();
  if (m_is_activate || !entering || !speaker || !entering->CompareTag("NPS")) return;
  // The collider that enters may sit on a child of the speaker.
  if (entering != speaker && !entering->IsDescendantOf(speaker)) return;
  m_is_activate = true;
  StartRoutine(SayLater());
}

Routine MonologSpecialNPS::SayLater() {
  co_await Wait(m_colldown);
  // The speaker may have gone during the wait; the spot is destroyed either way.
  if (Object* speaker = m_nps.Get(); speaker && speaker->ActiveInHierarchy()) Say(speaker);
  Engine::Current().Destroy(GetObject());
}

}  // namespace zr
