/*
 * Wakes one ally when a player enters the zone and has him speak, then speak again when the level
 * is won. OnStart looks up the texts first, and both lines go out through NpsMonolog only while
 * Speaker finds the ally active. The activation flag keeps later entries from waking him again,
 * while the closing line does not depend on it.
 */
#include "enemies/npc/activate_bro_nps.hpp"

#include "enemies/npc/ai_nps_move_to_player.hpp"
#include "enemies/npc/nps_monolog.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(ActivateBroNps);

void ActivateBroNps::Describe(Fields<ActivateBroNps>& f) {
  f("m_bro", &ActivateBroNps::m_bro);
  f("m_base_text", &ActivateBroNps::m_base_text);
  f("m_pos", &ActivateBroNps::m_pos);
  f("m_color", &ActivateBroNps::m_color);
  f("m_time", &ActivateBroNps::m_time);
  f("m_key_language", &ActivateBroNps::m_key_language);
  f("m_key_language_end_mission", &ActivateBroNps::m_key_language_end_mission);
  f("m_base_text_end_mission", &ActivateBroNps::m_base_text_end_mission);
  f("m_is_activate", &ActivateBroNps::m_is_activate);
  f.Method("destroy_object", &ActivateBroNps::destroy_object);
}

void ActivateBroNps::OnEnable() { Messenger::AddListener(GameEvents::NEXT_LEVEL, this, &ActivateBroNps::OnNextLevel); }

void ActivateBroNps::OnDisable() {
  Messenger::RemoveListener(GameEvents::NEXT_LEVEL, this, &ActivateBroNps::OnNextLevel);
}

void ActivateBroNps::OnStart() {
  m_base_text = NpsMonolog::LevelText(m_key_language, m_base_text);
  m_base_text_end_mission = NpsMonolog::LevelText(m_key_language_end_mission, m_base_text);
  // Without an ally the zone has nothing to wake, so it goes back to the pool.
  if (!m_bro) {
    Log::Warning("ActivateBroNps on '" + GetObject()->Path() + "' has no ally to wake");
    destroy_object();
  }
}

void ActivateBroNps::destroy_object() { SimplePool::Despawn(GetObject()); }

Object* ActivateBroNps::Speaker() const {
  const AINPSMoveToPlayer* bro = m_bro.Get();
  return bro && bro->GetObject()->ActiveInHierarchy() ? bro->GetObject() : nullptr;
}

void ActivateBroNps::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  Object* ally = Speaker();
  // The flag is still unset here, so an entry made while the ally is inactive is not used up and a
  // later one can wake him.
  if (!ally) return;
  m_is_activate = true;
  NpsMonolog::Say(ally, m_pos, m_color, m_base_text, m_time);
  // Speaker has just shown that m_bro is set.
  m_bro->MoveToPlayer();
}

void ActivateBroNps::OnNextLevel() {
  if (Object* ally = Speaker()) NpsMonolog::Say(ally, m_pos, m_color, m_base_text_end_mission, m_time);
}

}  // namespace zr
