/*
 * Adds a timed ring of bullets to the inherited chase and bite. The Rings routine starts on
 * enable, waits out the first delay and then looks at the attack state once per cooldown, firing
 * only in a chase.
 */
#include "enemies/ai/mini_boss_ai_1.hpp"

#include "audio/sound_manager.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(MiniBossAi_1);

void MiniBossAi_1::Describe(Fields<MiniBossAi_1>& f) {
  f.Base<AIAttackPlayer>();
  f("m_bullet_damage_box", &MiniBossAi_1::m_bullet_damage_box, DumpOnly);
  f("m_bullet", &MiniBossAi_1::m_bullet);
  f("m_sound_shoot", &MiniBossAi_1::m_sound_shoot);
  f("m_pos_bullet", &MiniBossAi_1::m_pos_bullet);
  f("m_cooldown_shoot_time", &MiniBossAi_1::m_cooldown_shoot_time);
}

void MiniBossAi_1::OnCreate() {
  AIAttackPlayer::OnCreate();
  // A copy, so that halving the bullet damage leaves the bite's own box alone: an m_damage of 10
  // gives bullets 5.
  m_bullet_damage_box = m_damage_box;
  m_bullet_damage_box.SetDamage(m_damage * 0.5f);
}

void MiniBossAi_1::OnEnable() {
  AIAttackPlayer::OnEnable();
  StartRoutine(Rings());
}

void MiniBossAi_1::OnTargetLost() {
  if (ToFindPlayer()) LetAgentMove();
}

Routine MiniBossAi_1::Rings() {
  co_await Wait(kFirstRingDelay);
  m_ring.Reset();
  while (true) {
    // A turn that falls outside the chase is lost, not postponed: the next look comes a full
    // m_cooldown_shoot_time later.
    if (m_state_attack == StateAttack::MOVE_TO_PLAYER) {
      const Object* origin = m_pos_bullet ? m_pos_bullet.Get() : GetObject();
      m_ring.Fire(m_bullet.Get(), *origin, GetTransform().Rotation(), m_bullet_damage_box);
      if (!m_sound_shoot.empty()) {
        if (SoundManager* sounds = SoundManager::Get()) {
          sounds->PlaySoundOneShoot(m_sound_shoot, Random::Range(0.5f, 1.0f));
        }
      }
    }
    co_await Wait(m_cooldown_shoot_time);
  }
}

}  // namespace zr
