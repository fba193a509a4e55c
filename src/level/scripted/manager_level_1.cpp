/*
 * Plays the first level's opening as a single timed routine. Dialogue prepares the killing blow,
 * waits for the doomed survivor to reach his waiting state, then alternates spoken lines, walks
 * and animation changes on fixed delays. Scene objects may disappear while the routine is
 * suspended, so their references are tested again at each use. EndScene comes before the yellow
 * zombie is switched on, and one last line follows it.
 */
#include "level/scripted/manager_level_1.hpp"

#include "audio/sound_manager.hpp"
#include "enemies/npc/special_nps_move.hpp"
#include "foundations/damage_box.hpp"
#include "foundations/take_damage.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(ManagerLevel_1);

void ManagerLevel_1::Describe(Fields<ManagerLevel_1>& f) {
  f.Base<ScriptedOpening>();
  f("m_nps_life_1", &ManagerLevel_1::m_nps_life_1);
  f("m_nps_life_2", &ManagerLevel_1::m_nps_life_2);
  f("m_nps_dead_1", &ManagerLevel_1::m_nps_dead_1);
  f("m_nps_dead_2", &ManagerLevel_1::m_nps_dead_2);
  f("m_point_move_NPS_dead_1_pos_1", &ManagerLevel_1::m_point_move_NPS_dead_1_pos_1);
  f("m_point_move_NPS_dead_1_pos_2", &ManagerLevel_1::m_point_move_NPS_dead_1_pos_2);
  f("m_animator_dance_zombie", &ManagerLevel_1::m_animator_dance_zombie);
  f("m_sound_roar", &ManagerLevel_1::m_sound_roar);
  f("m_zombie_yellow", &ManagerLevel_1::m_zombie_yellow);
}

Object* ManagerLevel_1::ObjectOf(const Ref<SpecialNPSMove>& nps) { return nps ? nps->GetObject() : nullptr; }

Routine ManagerLevel_1::Dialogue() {
  // The blow is built up front but dealt about 24.5 s after the survivor starts waiting. It is
  // marked as scripted and as coming from the player side.
  DamageBox kill;
  kill.SetDamage(kKillDamage);
  kill.SetTypeDamage(Constants::TypeDamage::PHYSICAL);
  kill.SetObjectDamage(Constants::ObjectDamage::PLAYER);
  kill.SetIsScripted(true);
  kill.SetPierceArmor(5.0f);
  // The damage receiver is looked up once and held as a Ref, so if the survivor is gone by the
  // time of the kill, the blow is skipped.
  Ref<TakeDamage> victim(m_nps_dead_1 ? m_nps_dead_1->GetObject()->GetComponent<TakeDamage>() : nullptr);
  co_await Wait(0.5f);

  while (m_nps_dead_1 && m_nps_dead_1->GetStateMove() != SpecialNPSMove::State::WAIT) co_await NextFrame();
  co_await Wait(1.0f);
  Say(ObjectOf(m_nps_dead_1), "4", "Гражданский!", 3.0f);
  co_await Wait(2.5f);
  // The walk is not awaited: the next line comes 2 s later wherever he is, so moving the point
  // means checking the delays that follow.
  if (m_nps_dead_1) m_nps_dead_1->MoveToPoint(m_point_move_NPS_dead_1_pos_1.Get());
  co_await Wait(2.0f);
  Say(ObjectOf(m_nps_dead_1), "5", "Сэр!", 3.0f);
  co_await Wait(4.0f);
  Say(ObjectOf(m_nps_dead_1), "6", "С вами все впорядке?", 3.0f);
  co_await Wait(4.0f);
  if (m_animator_dance_zombie) m_animator_dance_zombie->Play("Stay");
  co_await Wait(2.0f);
  Say(ObjectOf(m_nps_dead_1), "7", "Как вы выжили?", 3.0f);
  co_await Wait(3.5f);
  Say(ObjectOf(m_nps_dead_1), "5", "Сэр!", 3.0f);
  co_await Wait(2.0f);
  if (m_nps_dead_1) m_nps_dead_1->MoveToPoint(m_point_move_NPS_dead_1_pos_2.Get());
  co_await Wait(2.5f);
  // The mouth opens one second before the damage lands, and the roar follows 0.1 s after it, so
  // the three read as one attack.
  if (m_animator_dance_zombie) m_animator_dance_zombie->Play("OpenMouth");
  Say(ObjectOf(m_nps_dead_1), "8", "ААА!", 3.0f);
  co_await Wait(1.0f);
  if (victim) victim->Damage(kill);
  co_await Wait(0.1f);
  if (!m_sound_roar.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySoundOneShoot(m_sound_roar, Random::Range(0.5f, 1.0f));
  }
  Say(ObjectOf(m_nps_dead_2), "9", "НЕТ!", 5.0f);
  co_await Wait(1.5f);
  Say(ObjectOf(m_nps_life_1), "10", "Оно убило Dori!", 5.0f);
  co_await Wait(1.5f);
  Say(ObjectOf(m_nps_life_2), "11", "Сволочь!", 5.0f);
  co_await Wait(3.0f);
  // The dancing zombie is a stage prop: it is hidden here and the separate yellow zombie object
  // takes its place right after EndScene.
  if (m_animator_dance_zombie) m_animator_dance_zombie->GetObject()->SetActive(false);
  EndScene();
  if (m_zombie_yellow) m_zombie_yellow->SetActive(true);
  co_await Wait(0.5f);
  Say(ObjectOf(m_nps_life_1), "12", "Ликвидировать!", 3.0f);
}

}  // namespace zr
