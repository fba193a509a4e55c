/*
 * Makes a player's touch broadcast one line on the bus and then returns the object to the pool.
 * Both the trigger and the collision path check m_is_activate first and set it when used, but only
 * the trigger path speaks.
 */
#include "level/texts/monolog_trriger.hpp"

#include "localisation/language_manager.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "shared/texts/simple_monolog.hpp"

namespace zr {

ZR_REGISTER_CLASS(MonologTrriger);

// A pooled object is enabled again when reused, so the flag is cleared here or the trigger would
// stay used up.
void MonologTrriger::OnEnable() { m_is_activate = false; }

void MonologTrriger::OnStart() {
  // The current text is also the default, so a missing table or key leaves it unchanged.
  m_base_text = LanguageManager::Text(LanguageManager::TypeLanguage::LEVEL, m_key_language, m_base_text);
}

void MonologTrriger::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject()->CompareTag("Player")) return;
  CreateMonolog(other.GetObject());
}

void MonologTrriger::OnCollisionEnter(const Collision2D& collision) {
  if (m_is_activate || !collision.object || !collision.object->CompareTag("Player")) return;
  m_is_activate = true;
  destroy_object();
}

void MonologTrriger::CreateMonolog(Object* player) {
  SimpleMonolog::Param param;
  param.m_transform.Reset(player);
  param.m_pos = m_pos;
  param.m_color = m_color;
  param.m_text = m_base_text;
  param.m_time = m_time;
  Messenger::Broadcast(MONOLOG, param);
  // Blocks further contacts, such as a second player's, until the next OnEnable.
  m_is_activate = true;
  destroy_object();
}

void MonologTrriger::destroy_object() { SimplePool::Despawn(GetObject()); }

void MonologTrriger::Describe(Fields<MonologTrriger>& f) {
  f("m_base_text", &MonologTrriger::m_base_text);
  f("m_pos", &MonologTrriger::m_pos);
  f("m_color", &MonologTrriger::m_color);
  f("m_time", &MonologTrriger::m_time);
  f("m_key_language", &MonologTrriger::m_key_language);
  f("m_is_activate", &MonologTrriger::m_is_activate);
}

}  // namespace zr
