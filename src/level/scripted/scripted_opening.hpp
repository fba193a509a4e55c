#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The frame of a level's scripted opening, on a trigger area: the first player to walk
// in blocks the controls, the players' cameras give way to a scene camera that glides
// to its spot, the level's dialogue plays, and at its end the controls and cameras
// come back with the players put at their points. A level derives its dialogue.
class ScriptedOpening : public Component {
  ZR_CLASS(ScriptedOpening)
 public:
  // Every line of an opening: green, 2.5 units over the speaker.
  static constexpr Vector3 kLineOffset{0.0f, 2.5f, 0.0f};
  static constexpr Color kLineColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr float kGlideDelay = 0.5f;
  static constexpr float kGlideDone = 0.1f;
  static constexpr float kCameraDepth = -10.0f;

  void OnCreate() override;
  void OnTriggerEnter(Collider2D& other) override;

  // Starts the scene.
  void Activate();
  // A line over `obj`.
  static void CreateMonolog(Object* obj, Vector3 pos, Color color, const std::string& text, float time);
  bool IsActivate() const { return m_is_activate; }

  static void Describe(Fields<ScriptedOpening>& f);

 protected:
  // The level's dialogue, started once the camera has arrived; it calls EndScene.
  virtual Routine Dialogue() = 0;
  // A line of the level table (default text when the key is missing) over `speaker`.
  static void Say(Object* speaker, const char* key, const char* fallback, float time);
  // Controls and cameras back, players at their points.
  void EndScene();

 private:
  Routine Glide();

  Ref<Object> m_camera_player_1;
  Ref<Object> m_camera_player_2;
  Ref<Object> m_camera_3;
  bool m_is_activate = false;
  Ref<Object> m_point_move_camera_3;
  Ref<Object> m_player_pos_1;
  Ref<Object> m_player_pos_2;
};

}  // namespace zr
