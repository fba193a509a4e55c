#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The frame every scripted level opening shares, on the trigger area that starts it:
// the first player to walk in blocks the controls, the players' cameras give way to
// a scene camera that glides to its spot, the level's own dialogue plays, and at its
// end the players stand at their places with their cameras and controls back.
class ScriptedOpening : public Component {
  ZR_CLASS(ScriptedOpening)
 public:
  static constexpr float kCameraZ = -10.0f;
  static constexpr float kGlideDelay = 0.5f;
  static constexpr float kGlideRate = 2.0f;
  static constexpr float kGlideArrival = 0.1f;
  static constexpr Vector3 kLineOffset{0.0f, 2.5f, 0.0f};

  void OnCreate() override;
  void OnTriggerEnter(Collider2D& other) override;

  // Starts the scene once.
  void Activate();
  bool IsActivate() const { return m_is_activate; }

  // A line over `speaker`: the level table's text for `key`, else `fallback`.
  static void CreateMonolog(Object* speaker, std::string_view key, std::string_view fallback, float time);

  static void Describe(Fields<ScriptedOpening>& f);

 protected:
  // The level's dialogue; it calls EndOfScene where its scene is over.
  virtual Routine Dialogue() = 0;
  // Controls and cameras back, the players at their places.
  void EndOfScene();

  Ref<Object> m_camera_player_1;
  Ref<Object> m_camera_player_2;
  Ref<Object> m_camera_3;
  bool m_is_activate = false;
  Ref<Object> m_point_move_camera_3;
  Ref<Object> m_player_pos_1;
  Ref<Object> m_player_pos_2;

 private:
  Routine Glide();
};

}  // namespace zr
