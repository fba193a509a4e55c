/*
 * Waits a random 0.1 to 1.1 seconds after start, then plays "Idle" once on its animator, if it has
 * one.
 */
#include "enemies/egg_animator_random.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(EggAnimatorRandom);

void EggAnimatorRandom::Describe(Fields<EggAnimatorRandom>& f) { f("m_animator", &EggAnimatorRandom::m_animator); }

void EggAnimatorRandom::OnCreate() {
  // An animator set in the data wins over the one on this object.
  if (!m_animator) m_animator.Reset(GetObject()->GetComponent<Animator>());
}

void EggAnimatorRandom::OnStart() { StartRoutine(StartIdle()); }

Routine EggAnimatorRandom::StartIdle() {
  co_await Wait(Random::Range(kMinDelay, kMaxDelay));
  if (Animator* animator = m_animator.Get()) animator->Play("Idle");
}

}  // namespace zr
