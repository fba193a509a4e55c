#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class SpriteRenderer;
struct Collision2D;

// One orbiting knife: it fades in when it appears, cuts every enemy it touches and
// knocks back every body it touches (players are pushed, not hurt), and fades out
// before it goes.
class SuperKnifeDamage : public Component {
  ZR_CLASS(SuperKnifeDamage)
 public:
  static constexpr float kFadeTime = 1.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnCollisionEnter(const Collision2D& collision) override;

  // Switches the knife on with its fade-in; a knife that is still fading out fades
  // back in instead of going off.
  void Show();
  // Fades out over a second, then switches the knife off.
  void FadeOut();
  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<SuperKnifeDamage>& f);

 private:
  Routine Fade(float from, float to, bool switch_off);
  void SetAlpha(float alpha);
  float Alpha() const;
  void Touch(Object& other);

  DamageBox m_damage_box;
  bool m_is_knocked = true;
  float m_force_knocked = 20.0f;
  std::string m_sound_kick;
  Ref<SpriteRenderer> m_sprite;
};

}  // namespace zr
