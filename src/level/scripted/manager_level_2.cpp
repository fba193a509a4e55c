/*
 * Plays the second level's opening, in which the boss arrives, breaks through and kills a soldier
 * before the fight begins. Dialogue is one routine that mixes two kinds of waiting: it polls the
 * soldier's and the boss's movement states, and uses fixed delays for everything else. Each actor
 * is optional, and a missing one drops its own part without stopping the rest. The boss is told to
 * fight last, after EndScene.
 */
#include "level/scripted/manager_level_2.hpp"

#include "enemies/boss/boss_davi_zezo.hpp"
#include "enemies/npc/special_nps_move.hpp"
#include "foundations/damage_box.hpp"
#include "foundations/take_damage.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "weapons/hazards/barrel_explosion.hpp"

namespace zr {
namespace {

// Takes a plain component pointer, so the soldiers' Refs can be passed through Get() and a missing
// one yields null.
Object* ObjectOf(const Component* c) { return c ? c->GetObject() : nullptr; }

}  // namespace

ZR_REGISTER_CLASS(ManagerLevel_2);

void ManagerLevel_2::Describe(Fields<ManagerLevel_2>& f) {
  f.Base<ScriptedOpening>();
  f("m_nps_life_1", &ManagerLevel_2::m_nps_life_1);
  f("m_nps_life_2", &ManagerLevel_2::m_nps_life_2);
  f("m_nps_dead_2", &ManagerLevel_2::m_nps_dead_2);
  f("m_boss_choo_choo", &ManagerLevel_2::m_boss_choo_choo);
  f("m_point_choo_choo_1", &ManagerLevel_2::m_point_choo_choo_1);
  f("m_barrel_1", &ManagerLevel_2::m_barrel_1);
  f("m_barrel_2", &ManagerLevel_2::m_barrel_2);
  f("m_barrel_3", &ManagerLevel_2::m_barrel_3);
  f("m_animator", &ManagerLevel_2::m_animator);
  f("m_point_move_nps_life_1", &ManagerLevel_2::m_point_move_nps_life_1);
  f("m_point_move_nps_life_2", &ManagerLevel_2::m_point_move_nps_life_2);
}

Routine ManagerLevel_2::Dialogue() {
  DamageBox kill;
  kill.SetDamage(kKillDamage);
  kill.SetTypeDamage(Constants::TypeDamage::PHYSICAL);
  kill.SetObjectDamage(Constants::ObjectDamage::PLAYER);
  kill.SetIsScripted(true);
  kill.SetPierceArmor(kKillPierce);
  Object* doomed = ObjectOf(m_nps_dead_2.Get());
  // Both the object and its receiver may be absent. The Ref also covers a soldier who disappears
  // before the blow, several seconds later.
  Ref<TakeDamage> receiver(doomed ? doomed->GetComponent<TakeDamage>() : nullptr);
  co_await Wait(1.0f);

  while (m_nps_dead_2 && m_nps_dead_2->GetStateMove() != SpecialNPSMove::State::WAIT) co_await NextFrame();
  co_await Wait(0.5f);

  Say(ObjectOf(m_nps_dead_2.Get()), "4", "Проход закрыт!", 3.0f);
  co_await Wait(1.5f);

  Say(ObjectOf(m_nps_life_1.Get()), "5", "Там.. Там, что-то движется!", 3.0f);
  if (m_boss_choo_choo && m_point_choo_choo_1) {
    // The boss needs both himself and the point to set off. Without the point he gets no order
    // here, and the wait below passes as soon as he is not in the MOVE state.
    m_boss_choo_choo->MoveToPointAndSetState(m_point_choo_choo_1->GetTransform().Position().XY());
  }
  co_await Wait(0.5f);

  // A boss killed or gone meanwhile no longer walks: the scene goes on.
  while (m_boss_choo_choo && !m_boss_choo_choo->IsDead() &&
         m_boss_choo_choo->GetStateMove() == BossDaviZezo::StateMove::MOVE) {
    co_await NextFrame();
  }
  Say(ObjectOf(m_nps_life_2.Get()), "6", "ВАЙ МАМА ЧТО ЭТО? ВАЙ МАМА КТО ЭТО?", 3.0f);
  co_await Wait(2.5f);

  // From here the timing is tight: the attack starts, the barrels and container go 0.5 s later,
  // and the soldier is hit 0.1 s after that. Changing one delay shifts the hit against the
  // animations.
  if (m_boss_choo_choo) m_boss_choo_choo->AnimationAttackState();
  Say(ObjectOf(m_nps_dead_2.Get()), "7", "А-А-А-А-А!", 3.0f);
  co_await Wait(0.5f);

  // The braced list copies the three Refs, not the barrels, and an unset one is skipped.
  for (const Ref<BarrelExplosion>& barrel : {m_barrel_1, m_barrel_2, m_barrel_3}) {
    if (barrel) barrel->FastBoomNotDamage();
  }
  if (m_animator) m_animator->Play("MoveContainer");
  co_await Wait(0.1f);

  if (receiver) receiver->Damage(kill);
  co_await Wait(0.7f);

  Say(ObjectOf(m_nps_life_1.Get()), "8", "Voz Rovevu! НЕТ!!!!", 10.0f);
  co_await Wait(0.7f);

  Say(ObjectOf(m_nps_life_2.Get()), "9", "СВАЛИВАЕМ!!!", 10.0f);
  // Neither run is awaited. EndScene follows 0.1 s later, so the two are likely still on their way
  // when the scene ends.
  if (m_nps_life_1 && m_point_move_nps_life_1) m_nps_life_1->MoveToPoint(m_point_move_nps_life_1.Get());
  if (m_nps_life_2 && m_point_move_nps_life_2) m_nps_life_2->MoveToPoint(m_point_move_nps_life_2.Get());
  co_await Wait(0.1f);

  EndScene();
  co_await Wait(0.6f);

  // The fight starts 0.6 s after EndScene, which gives the players a moment before the boss acts.
  // The Ref is tested again because he may have gone during that wait.
  if (m_boss_choo_choo) m_boss_choo_choo->BeginFight();
}

}  // namespace zr
