#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/data/asset.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/sprite.hpp"

namespace zr {

// A timed bonus, authored as a shared asset ("Buffs/..."). Its timer and icon slot
// live in the asset, so one buff asset runs at most once at a time; a second buff of
// the same name restarts the first instead of stacking.
class Buff : public Asset {
  ZR_CLASS(Buff)
 public:
  int Number() const { return m_number; }
  void SetNumber(int number) { m_number = number; }
  // The buff ends when a player is revived.
  bool IsClearIfDead() const { return m_is_clear_if_dead; }
  const std::string& Name() const { return m_name; }
  Sprite* Icon() const { return m_icon; }
  float TimeOfAction() const { return m_time_of_action; }
  // Seconds left.
  float CurrTime() const { return m_curr_time; }
  bool IsCompleted() const { return m_is_completed; }

  // Starts (or restarts) the buff in icon slot `number`.
  virtual void Activate(int number) = 0;
  // Counts down and acts; completes the buff when its time is up.
  virtual void Process(float delta_time) = 0;
  // Ends the buff at once, undoing what it holds.
  virtual void Stop() = 0;
  // True the first time it is asked in a frame: a buff both players' managers hold
  // (each picked one up) counts down once a frame, not once per manager.
  bool ClaimTick(std::uint64_t frame);

  static void Describe(Fields<Buff>& f);

 protected:
  // The common start: slot, fresh timer, not completed.
  void Start(int number);

  int m_number = 0;
  bool m_is_clear_if_dead = false;
  std::string m_name;
  Sprite* m_icon = nullptr;
  float m_time_of_action = 10.0f;
  float m_curr_time = 0.0f;
  bool m_is_completed = false;
  std::uint64_t m_ticked_frame = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace zr
