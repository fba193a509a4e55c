#pragma once

#include <string>

#include "level/scripted/scripted_opening.hpp"

namespace zr {

class Animator;
class SpecialNPSMove;

// The opening of the first level: survivors greet the player, one of them walks up to
// a dancing zombie and is killed, the others swear revenge, and the yellow zombie is
// let loose as the controls come back.
class ManagerLevel_1 : public ScriptedOpening {
  ZR_CLASS(ManagerLevel_1)
 public:
  static constexpr float kKillDamage = 300.0f;

  static void Describe(Fields<ManagerLevel_1>& f);

 protected:
  Routine Dialogue() override;

 private:
  static Object* ObjectOf(const Ref<SpecialNPSMove>& nps);

  Ref<SpecialNPSMove> m_nps_life_1;
  Ref<SpecialNPSMove> m_nps_life_2;
  Ref<SpecialNPSMove> m_nps_dead_1;
  Ref<SpecialNPSMove> m_nps_dead_2;
  Ref<Object> m_point_move_NPS_dead_1_pos_1;
  Ref<Object> m_point_move_NPS_dead_1_pos_2;
  Ref<Animator> m_animator_dance_zombie;
  std::string m_sound_roar;
  Ref<Object> m_zombie_yellow;
};

}  // namespace zr
