#pragma once

#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The physics layers the game tests against, looked up by name once when created.
// A layer name the project does not define reads as -1.
class GetLayerMask : public Singleton<GetLayerMask> {
  ZR_CLASS(GetLayerMask)
 public:
  void OnCreate() override;

  int GetDefault() const { return m_default; }
  int GetPlayer() const { return m_player; }
  int GetStaticEnvironment() const { return m_static_environment; }
  int GetMovingPlatforms() const { return m_moving_platforms; }
  int GetEnemy() const { return m_enemy; }
  int GetRagDoll() const { return m_ragdool; }
  int GetWayPoint() const { return m_waypoint; }
  int GetWayPointFly() const { return m_waypoint_fly; }
  int GetBulletCollider() const { return m_bullet_collider; }
  int GetBulletPlayer() const { return m_bullet_player; }

  // 1 << layer for a layer index 0-31; an unknown layer (-1, or the defaults of 99
  // before the lookup) gives an empty mask instead of an undefined shift.
  static int MaskOf(int layer);

  static void Describe(Fields<GetLayerMask>& f);

 private:
  int m_default = 0;
  int m_player = 6;
  int m_static_environment = 99;
  int m_moving_platforms = 99;
  int m_enemy = 8;
  int m_ragdool = 99;
  int m_waypoint = 99;
  int m_waypoint_fly = 99;
  int m_bullet_collider = 12;
  int m_bullet_player = 10;
};

}  // namespace zr
