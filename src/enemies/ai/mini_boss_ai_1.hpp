#pragma once

#include <string>

#include "enemies/ai/ai_attack_player.hpp"
#include "enemies/boss/ring_volley.hpp"
#include "foundations/damage_box.hpp"

namespace zr {

// The mini-boss's attack: it bites like a melee zombie ("Attak"), and while it chases
// it fires a ring of projectiles every few seconds. Biting, it holds its fire.
class MiniBossAi_1 : public AIAttackPlayer {
  ZR_CLASS(MiniBossAi_1)
 public:
  static constexpr float kFirstRingDelay = 2.5f;

  void OnCreate() override;
  void OnEnable() override;

  const DamageBox& BulletDamageBox() const { return m_bullet_damage_box; }
  float RingOffset() const { return m_ring.Offset(); }

  static void Describe(Fields<MiniBossAi_1>& f);

 protected:
  const char* StrikeState() const override { return "Attak"; }
  // Another target is looked for; the agent moves on only when somebody answers.
  void OnTargetLost() override;

 private:
  Routine Rings();

  DamageBox m_bullet_damage_box;
  Ref<Object> m_bullet;
  std::string m_sound_shoot;
  Ref<Object> m_pos_bullet;
  float m_cooldown_shoot_time = 7.0f;
  RingVolley m_ring;
};

}  // namespace zr
