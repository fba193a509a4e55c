#pragma once

#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;
class Sprite;
class SpriteRenderer;

// A blood stain or a corpse on the floor: shows one of its pictures, stays for
// `m_time_hide` seconds, fades out over one second and returns to the pool.
class DecalBloods : public Component {
  ZR_CLASS(DecalBloods)
 public:
  static constexpr float kFadeSeconds = 1.0f;

  void OnCreate() override;
  void OnEnable() override;

  // The tint used instead of white while `m_is_custom_colors` is on (a body's colour);
  // a decal already lying on the floor takes it at once.
  void SetColorBody(Color color);

  // The turn a freshly dropped decal takes: a stain lies any way round, a body falls
  // onto one side (never upright, never head down).
  static float FloorRotation(const Object* decal);

  static void Describe(Fields<DecalBloods>& f);

 private:
  Routine Hide();
  Color Tint() const { return m_is_custom_colors ? m_color : Color::White(); }

  Ref<SpriteRenderer> m_sprite_render;
  std::vector<Sprite*> m_sprites;
  float m_time_hide = 6.0f;
  bool m_is_custom_colors = false;
  bool m_is_lying_body = false;
  Color m_color = Color::White();
  RoutineHandle m_hide;
};

}  // namespace zr
