/*
 * Looks lines up in the LEVEL language table and broadcasts them on MONOLOG as a filled
 * SimpleMonolog::Param. The two steps are independent, so the text given to Say is shown as
 * passed, without a lookup.
 */
#include "enemies/npc/nps_monolog.hpp"

#include "localisation/language_manager.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "shared/texts/simple_monolog.hpp"

namespace zr {

std::string NpsMonolog::LevelText(std::string_view key, std::string_view fallback) {
  return LanguageManager::Text(LanguageManager::TypeLanguage::LEVEL, key, fallback);
}

void NpsMonolog::Say(Object* speaker, Vector3 offset, Color color, std::string text, float time) {
  if (!speaker) return;
  SimpleMonolog::Param line;
  line.m_transform.Reset(speaker);
  line.m_pos = offset;
  line.m_color = color;
  line.m_text = std::move(text);
  line.m_time = time;
  Messenger::Broadcast(MONOLOG, line);
}

}  // namespace zr
