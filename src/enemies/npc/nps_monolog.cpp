#include "enemies/npc/nps_monolog.hpp"

#include <nlohmann/json.hpp>

#include "foundations/saved_game.hpp"
#include "platform/core/dump_value.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/resources.hpp"

namespace zr {

std::string NpsMonolog::LevelText(std::string_view key, std::string_view fallback) {
  const std::string section = Engine::Current().ActiveScene().Name();
  const std::string language = SavedGame::Language().value_or("English");
  const std::string path = "Json/Language/" + section + "/" + language;
  if (!Resources::IsSafePath(path)) return std::string(fallback);
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return std::string(fallback);
  const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
  if (!table.is_object()) {
    Log::Warning("LOAD FALSE: " + path);
    return std::string(fallback);
  }
  const auto it = table.find(std::string(key));
  if (it == table.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

nlohmann::json NpsMonolog::Param::DumpJson() const {
  const Object* speaker = m_transform.Get();
  return {{"speaker", speaker ? speaker->Path() : ""},
          {"text", m_text},
          {"time", ToDumpJson(m_time)},
          {"offset", ToDumpJson(m_pos)},
          {"color", ToDumpJson(m_color)}};
}

void NpsMonolog::Say(Object* speaker, Vector3 offset, Color color, std::string text, float time) {
  if (!speaker) return;
  Param line;
  line.m_transform.Reset(speaker);
  line.m_pos = offset;
  line.m_color = color;
  line.m_text = std::move(text);
  line.m_time = time;
  Messenger::Broadcast(MONOLOG, line);
}

}  // namespace zr
