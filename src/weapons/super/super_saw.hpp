#pragma once

#include <string>
#include <vector>

#include "foundations/damage_box.hpp"
#include "weapons/super/super_projectile.hpp"

namespace zr {

class TakeDamage;
struct Collision2D;

// A saw blade: launched once, it bounces about for its lifetime, cutting every body
// it strikes and sparking on scenery, and keeps flying after every hit.
class SuperSaw : public SuperProjectile {
  ZR_CLASS(SuperSaw)
 public:
  static constexpr float kSpin = -600.0f;

  SuperSaw();

  void OnCollisionEnter(const Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<SuperSaw>& f);

 protected:
  void Expire() override;
  bool KeepsSteering() const override { return !m_is_reflection; }
  float SpinSpeed() const override { return kSpin; }

 private:
  // A body hit: damage, the body sound at `volume` of the settings, blood.
  void HitBody(TakeDamage& receiver, float volume);
  // Scenery: its sound at `volume` of the settings and the wall-hit effect.
  void HitScenery(float volume);
  void SpawnAtSaw(const Object* effect) const;

  bool m_only_triggers = true;
  std::string m_sound_explosion = "puli_1";
  std::string m_sound_body_shoot;
  Ref<Object> m_anim_explosion;
  Ref<Object> m_anim_explosion_2;
  Ref<Object> m_anim_body_explosion;
  std::vector<Ref<Object>> m_list_blood_body;
  DamageBox m_damage_box;
  bool m_is_reflection = true;
};

}  // namespace zr
