#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Plays the states of a controller on its object and the children below it. The
// animation module advances every enabled animator once per frame by game time,
// after the routines and before OnLateUpdate: animated properties are written, then
// the events met in that stretch are called in time order.
//
// - Play of the state that is already current continues it; only a different state
//   starts from its beginning. A state entered and left again before the animation
//   phase fires nothing.
// - A looping clip meets its events on every pass; a clip that does not loop meets
//   them once and then holds its last frame.
// - An event goes to every component of the animated object that declares the method
//   (enabled or not). Once the animator is switched off, its object deactivated or
//   destroyed, or another state played by an event, no further event of that frame
//   is delivered.
// - Deactivating the object resets the animator: the next activation starts the
//   default state at time 0 (a Play made while inactive stands instead).
class Animator : public Component {
  ZR_CLASS(Animator)
 public:
  static void Describe(Fields<Animator>& f);

  AnimatorController* Controller() const { return m_controller; }
  // Switches to the new controller's default state.
  void SetController(AnimatorController* controller);
  // Multiplies the passing of time; 0 freezes the clip, negative counts as 0.
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

  void Play(std::string_view state);
  // The state is current and its clip still runs (loops, or has not reached its end).
  bool IsPlaying(std::string_view state) const;
  // "" while no state is current.
  const std::string& CurrentState() const;
  // Seconds in the current state over the clip length: 0.5 halfway through the first
  // pass, 2.25 a quarter into the third of a looping clip; a finished clip that does
  // not loop keeps counting past 1.
  float NormalizedTime() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationModule;

  // The animation phase's work for one frame of game time.
  void Advance(float dt);
  void Enter(const std::string* state);
  // The default state at time 0, or no state when the controller has none.
  void EnterDefault();
  void WritePose();
  // False when an event stopped the pass (the animator went quiet or changed state).
  bool Dispatch(const AnimationEvent& event, std::uint64_t entry);
  void WarnOnce(const std::string& what, const std::string& line);

  AnimatorController* m_controller = nullptr;
  float m_speed = 1.0f;

  const std::string* m_state = nullptr;
  const AnimationClip* m_clip = nullptr;
  double m_time = 0.0;
  // The state was just entered: events at its very start are still to come.
  bool m_fresh = false;
  // Counts state entries, so a pass notices a Play made by one of its events.
  std::uint64_t m_entry = 0;
  // The target of each track of the current clip.
  std::vector<Ref<Object>> m_targets;
  std::set<std::string, std::less<>> m_warned;
  int m_module_slot = -1;
};

}  // namespace zr
