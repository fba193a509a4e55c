#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "weapons/super/ally_lifetime.hpp"

namespace zr {

class AIDroneMove;
class Animator;

// The shooting drone's life: it appears ("Shoow"), follows the point its manager gave
// it for 31 s while its gunner fights, then hides and returns to the pool.
class Drone : public Component {
  ZR_CLASS(Drone)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void SetTargetPlayer(Object* point);
  // Returns the drone to the pool; the end of its "Hide" animation calls it.
  void DestroyDrone();
  const AllyLifetime& Lifetime() const { return m_lifetime; }

  static void Describe(Fields<Drone>& f);

 private:
  Ref<Animator> m_animator;
  Ref<AIDroneMove> m_ai_drone_move;
  float m_time_left = 31.0f;
  AllyLifetime m_lifetime;
};

}  // namespace zr
