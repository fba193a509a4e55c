#pragma once

#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// What every gun shares, held or stand-alone: the seconds between volleys (never
// below 0.09), the spread in degrees (never negative), both kept in bounds when a
// file sets them as when code does, and the event raised after every volley.
class GunFireRate : public Component {
  ZR_CLASS(GunFireRate)
 public:
  static constexpr float kMinShootingRate = 0.09f;

  // Raised after every volley.
  MulticastEvent<> OnShotFired;

  float ShootingRate() const { return m_shooting_rate; }
  float GetShootingRate() const { return m_shooting_rate; }
  void SetShootingRate(float seconds);
  float AccuracyOfFire() const { return m_accuracy_of_fire; }
  void SetAccuracyOfFire(float degrees);

  virtual void ShotFired();

  static void Describe(Fields<GunFireRate>& f);

 protected:
  float m_shooting_rate = 0.8f;
  float m_accuracy_of_fire = 2.0f;
};

}  // namespace zr
