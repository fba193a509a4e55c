#pragma once

#include "level/scripted/scripted_opening.hpp"

namespace zr {

class Animator;
class BarrelExplosion;
class BossDaviZezo;
class SpecialNPSMove;

// The opening of the station level: at the blocked passage a soldier calls out, the
// boss comes out of the dark, smashes the barrels and the container aside and kills
// him; the two others run, and the boss turns on the players.
class ManagerLevel_2 : public ScriptedOpening {
  ZR_CLASS(ManagerLevel_2)
 public:
  static constexpr float kKillDamage = 300000.0f;
  static constexpr float kKillPierce = 5.0f;

  static void Describe(Fields<ManagerLevel_2>& f);

 protected:
  Routine Dialogue() override;

 private:
  Ref<SpecialNPSMove> m_nps_life_1;
  Ref<SpecialNPSMove> m_nps_life_2;
  Ref<SpecialNPSMove> m_nps_dead_2;
  Ref<BossDaviZezo> m_boss_choo_choo;
  Ref<Object> m_point_choo_choo_1;
  Ref<BarrelExplosion> m_barrel_1;
  Ref<BarrelExplosion> m_barrel_2;
  Ref<BarrelExplosion> m_barrel_3;
  Ref<Animator> m_animator;
  Ref<Object> m_point_move_nps_life_1;
  Ref<Object> m_point_move_nps_life_2;
};

}  // namespace zr
