/*
 * Frames a level's opening scene: it takes the controls and cameras away, glides the scene camera
 * to its spot, runs the level's own dialogue and puts everything back. The trigger leads to
 * Activate, which starts Glide, and Glide starts the virtual Dialogue on each of its paths.
 * Dialogue must call EndScene itself, since nothing here does so for it. The control lock and the
 * two-player flag are shared through Constants.
 */
#include "level/scripted/scripted_opening.hpp"

#include <algorithm>

#include "enemies/npc/nps_monolog.hpp"
#include "foundations/constants.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(ScriptedOpening);

namespace {

// The top of a player's camera hierarchy: its outermost ancestor tagged as a camera
// rig, or the camera itself.
const Object& RigOf(const Object& camera) {
  const Object* rig = &camera;
  // A match does not stop the walk: a tagged ancestor higher up replaces one found lower down, and
  // untagged parents in between are passed over.
  for (const Object* o = &camera; o; o = o->Parent()) {
    if (o->CompareTag("Cam_1") || o->CompareTag("Cam_2")) rig = o;
  }
  return *rig;
}

}  // namespace

void ScriptedOpening::Describe(Fields<ScriptedOpening>& f) {
  f("m_camera_player_1", &ScriptedOpening::m_camera_player_1);
  f("m_camera_player_2", &ScriptedOpening::m_camera_player_2);
  f("m_camera_3", &ScriptedOpening::m_camera_3);
  // Not DumpOnly like run-time flags elsewhere, so level data can set it; a scene that starts with
  // true ignores its trigger.
  f("m_is_activate", &ScriptedOpening::m_is_activate);
  f("m_point_move_camera_3", &ScriptedOpening::m_point_move_camera_3);
  f("m_player_pos_1", &ScriptedOpening::m_player_pos_1);
  f("m_player_pos_2", &ScriptedOpening::m_player_pos_2);
}

void ScriptedOpening::OnCreate() {
  // The scene camera stays off until Activate, leaving the view to the players' cameras.
  if (Object* camera = m_camera_3.Get()) camera->SetActive(false);
}

void ScriptedOpening::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  // Set before the scene starts and not cleared afterwards, so a second player or a second entry
  // can't restart it.
  m_is_activate = true;
  Activate();
}

void ScriptedOpening::Activate() {
  Log::Info(ClassName() + ": the opening scene starts");
  // Stays set until EndScene; a Dialogue that returns without calling it leaves the controls
  // blocked.
  Constants::IS_BLOCK_CONTROLL = true;
  if (Object* camera = m_camera_player_1.Get()) camera->SetActive(false);
  if (Constants::IS_TWO_PLAYER) {
    if (Object* camera = m_camera_player_2.Get()) camera->SetActive(false);
  }
  if (Object* camera = m_camera_3.Get()) camera->SetActive(true);
  StartRoutine(Glide());
}

Routine ScriptedOpening::Glide() {
  if (!m_camera_3 || !m_point_move_camera_3) {
    Log::Warning(ClassName() + " on '" + GetObject()->Path() + "' has no scene camera or camera spot: no glide");
    // The dialogue must run even without a glide, because it is what leads to EndScene and frees
    // the controls.
    StartRoutine(Dialogue());
    co_return;
  }
  // Alone, the scene camera takes over from where the player's view stands.
  if (!Constants::IS_TWO_PLAYER && m_camera_player_1) {
    // Only x and y are taken over; z stays at the scene camera's own depth. With two players the
    // camera starts from where the level placed it.
    const Vector3 from = RigOf(*m_camera_player_1).GetTransform().Position();
    m_camera_3->GetTransform().SetPosition({from.x, from.y, kCameraDepth});
  }
  co_await Wait(kGlideDelay);
  // Both objects are tested every frame because either may vanish during the wait; the dialogue
  // then starts without the rest of the glide.
  while (m_camera_3 && m_point_move_camera_3) {
    Transform& camera = m_camera_3->GetTransform();
    const Vector3 here = camera.Position();
    const Vector2 left = m_point_move_camera_3->GetTransform().Position().XY() - here.XY();
    if (left.Magnitude() < kGlideDone) break;
    // Each frame covers a share of what is left, so the camera slows as it nears. At 0.02 s the
    // share is 0.04: 10 units left gives a step of 0.4, the next one 0.384. The clamp matters for
    // frames over half a second, where a share above 1 would overshoot. The gap only shrinks by
    // shares, hence the kGlideDone test above.
    const Vector2 step = left * std::clamp(2.0f * Time::DeltaTime(), 0.0f, 1.0f);
    camera.SetPosition({here.x + step.x, here.y + step.y, kCameraDepth});
    co_await NextFrame();
  }
  StartRoutine(Dialogue());
}

void ScriptedOpening::CreateMonolog(Object* obj, Vector3 pos, Color color, const std::string& text, float time) {
  NpsMonolog::Say(obj, pos, color, text, time);
}

void ScriptedOpening::Say(Object* speaker, const char* key, const char* fallback, float time) {
  // The text is looked up when the line is spoken, with the fallback passed along; offset and
  // colour are the same for all scripted lines.
  CreateMonolog(speaker, kLineOffset, kLineColor, NpsMonolog::LevelText(key, fallback), time);
}

void ScriptedOpening::EndScene() {
  // Undoes Activate without any wait in between, so controls, cameras and player positions change
  // together.
  Constants::IS_BLOCK_CONTROLL = false;
  if (Object* camera = m_camera_3.Get()) camera->SetActive(false);
  if (Object* camera = m_camera_player_1.Get()) camera->SetActive(true);
  if (Constants::IS_TWO_PLAYER) {
    if (Object* camera = m_camera_player_2.Get()) camera->SetActive(true);
    PlayerStat* two = PlayerStat::GetPlayerStat_TWO();
    // The spot is optional: without one, the player stays where the trigger left them.
    if (two && m_player_pos_2) two->GetTransform().SetPosition(m_player_pos_2->GetTransform().Position());
  }
  PlayerStat* one = PlayerStat::GetPlayerStat_ONE();
  if (one && m_player_pos_1) one->GetTransform().SetPosition(m_player_pos_1->GetTransform().Position());
  Log::Info(ClassName() + ": the opening scene is over");
}

}  // namespace zr
