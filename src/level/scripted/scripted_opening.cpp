#include "level/scripted/scripted_opening.hpp"

#include <algorithm>
#include <cmath>

#include "enemies/npc/nps_monolog.hpp"
#include "foundations/constants.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider2d.hpp"
#include "player/player_stat.hpp"

namespace zr {
namespace {

void PlaceAt(PlayerStat* player, const Object* point) {
  if (!player || !point) return;
  const Vector3 at = point->GetTransform().Position();
  Transform& t = player->GetTransform();
  t.SetPosition({at.x, at.y, t.Position().z});
}

void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

ZR_REGISTER_CLASS(ScriptedOpening);

void ScriptedOpening::Describe(Fields<ScriptedOpening>& f) {
  f("m_camera_player_1", &ScriptedOpening::m_camera_player_1)("m_camera_player_2", &ScriptedOpening::m_camera_player_2)(
      "m_camera_3", &ScriptedOpening::m_camera_3)("m_is_activate", &ScriptedOpening::m_is_activate)(
      "m_point_move_camera_3", &ScriptedOpening::m_point_move_camera_3)(
      "m_player_pos_1", &ScriptedOpening::m_player_pos_1)("m_player_pos_2", &ScriptedOpening::m_player_pos_2);
}

void ScriptedOpening::OnCreate() {
  SetActive(m_camera_3, false);
  if (!m_camera_3 || !m_point_move_camera_3) {
    Log::Warning(std::string(ClassName()) + " on '" + GetObject()->Path() +
                 "' has no scene camera or camera point: the scene plays without the glide");
  }
}

void ScriptedOpening::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject()->CompareTag("Player")) return;
  Activate();
}

void ScriptedOpening::Activate() {
  if (m_is_activate) return;
  m_is_activate = true;
  Constants::IS_BLOCK_CONTROLL = true;
  SetActive(m_camera_player_1, false);
  if (Constants::IS_TWO_PLAYER) SetActive(m_camera_player_2, false);
  SetActive(m_camera_3, true);
  StartRoutine(Glide());
}

Routine ScriptedOpening::Glide() {
  Object* camera = m_camera_3.Get();
  const Object* point = m_point_move_camera_3.Get();
  if (camera && point) {
    Transform& t = camera->GetTransform();
    if (!Constants::IS_TWO_PLAYER && m_camera_player_1) {
      const Vector3 rig = m_camera_player_1->GetTransform().Position();
      t.SetPosition({rig.x, rig.y, kCameraZ});
    }
    co_await Wait(kGlideDelay);
    while (true) {
      const Vector3 here = t.Position();
      const Vector3 goal = point->GetTransform().Position();
      const float dx = goal.x - here.x;
      const float dy = goal.y - here.y;
      if (std::fabs(dx) < kGlideArrival && std::fabs(dy) < kGlideArrival) break;
      const float share = std::clamp(kGlideRate * Time::DeltaTime(), 0.0f, 1.0f);
      t.SetPosition({here.x + dx * share, here.y + dy * share, kCameraZ});
      co_await NextFrame();
    }
  }
  co_await WaitFor(StartRoutine(Dialogue()));
}

void ScriptedOpening::EndOfScene() {
  Constants::IS_BLOCK_CONTROLL = false;
  SetActive(m_camera_3, false);
  SetActive(m_camera_player_1, true);
  if (Constants::IS_TWO_PLAYER) {
    SetActive(m_camera_player_2, true);
    PlaceAt(PlayerStat::GetPlayerStat_TWO(), m_player_pos_2.Get());
  }
  PlaceAt(PlayerStat::GetPlayerStat_ONE(), m_player_pos_1.Get());
}

void ScriptedOpening::CreateMonolog(Object* speaker, std::string_view key, std::string_view fallback, float time) {
  NpsMonolog::Say(speaker, kLineOffset, Color{0.0f, 1.0f, 0.0f, 1.0f}, NpsMonolog::LevelText(key, fallback), time);
}

}  // namespace zr
