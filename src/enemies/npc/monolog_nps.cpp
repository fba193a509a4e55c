/*
 * Says a line over its own object when a player enters the trigger, then ignores entries until a
 * countdown run by OnUpdate ends. The text is looked up in OnStart, with the authored text as
 * fallback.
 */
#include "enemies/npc/monolog_nps.hpp"

#include "enemies/npc/nps_monolog.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(MonologNps);

void MonologNps::Describe(Fields<MonologNps>& f) {
  f("m_base_text", &MonologNps::m_base_text);
  f("m_pos", &MonologNps::m_pos);
  f("m_color", &MonologNps::m_color);
  f("m_time", &MonologNps::m_time);
  f("m_key_language", &MonologNps::m_key_language);
  f("m_is_activate", &MonologNps::m_is_activate, DumpOnly);
  f("m_colldown", &MonologNps::m_colldown);
}

// Clears a pause left over from an earlier use of the object.
void MonologNps::OnEnable() {
  m_is_activate = false;
  m_block_left = 0.0f;
}

void MonologNps::OnStart() { m_base_text = NpsMonolog::LevelText(m_key_language, m_base_text); }

void MonologNps::OnUpdate() {
  if (!m_is_activate) return;
  m_block_left -= Time::DeltaTime();
  if (m_block_left <= 0.0f) m_is_activate = false;
}

// With a pause of 5 seconds, an entry at second 3 is ignored and one at second 6 speaks; standing
// inside does not repeat the line.
void MonologNps::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  Say(GetObject());
  m_is_activate = true;
  m_block_left = m_colldown;
}

void MonologNps::Say(Object* speaker) const { NpsMonolog::Say(speaker, m_pos, m_color, m_base_text, m_time); }

}  // namespace zr
