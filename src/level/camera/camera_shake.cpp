/*
 * Turns SHAKE and BOOM events into one shared, fading shake that each enabled camera adds to its
 * own rest position. An event rewrites the shared state and raises its generation; OnUpdate
 * notices the new number, and the first camera to update in a frame advances the state for all.
 */
#include "level/camera/camera_shake.hpp"

#include "foundations/game_events.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(CameraShake);

void CameraShake::OnStart() { m_original_pos = GetTransform().LocalPosition(); }

void CameraShake::OnEnable() {
  Messenger::AddListener(GameEvents::SHAKE, this, &CameraShake::OnShake);
  Messenger::AddListener(GameEvents::BOOM, this, &CameraShake::OnBoom);
}

void CameraShake::OnDisable() {
  Messenger::RemoveListener(GameEvents::SHAKE, this, &CameraShake::OnShake);
  Messenger::RemoveListener(GameEvents::BOOM, this, &CameraShake::OnBoom);
  // Switched off mid-shake (a scripted scene takes the view): back at rest.
  if (m_is_shaking) GetTransform().SetLocalPosition(m_original_pos);
  // The seen generation is kept, so this shake does not resume on re-enabling, but one started
  // meanwhile is picked up.
  m_is_shaking = false;
}

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
  CameraShakeState& s = m_state.Value();
  s.elapsed = 0.0f;
  s.percentComplete = 0.0f;
  s.i_Duration = duration;
  s.i_Power = power;
  s.i_Mode = mode;
  // With two cameras enabled one event lands here twice and adds 2, which is harmless because
  // OnUpdate tests for a difference.
  ++s.generation;
}

void CameraShake::Advance() {
  CameraShakeState& s = m_state.Value();
  // Counted from 1, so frame 0 is not mistaken for the initial advanced_frame of 0.
  const std::uint64_t frame = Time::FrameCount() + 1;
  if (s.advanced_frame == frame) return;
  s.advanced_frame = frame;
  if (s.elapsed >= s.i_Duration) {
    s.offset = {};
    return;
  }
  s.elapsed += Time::DeltaTime();
  s.percentComplete = math::Clamp01(s.i_Duration > 0.0f ? s.elapsed / s.i_Duration : 1.0f);
  // The reach shrinks linearly: power 1 at half time gives at most 0.5.
  s.offset = Random::InsideUnitSphere() * (s.i_Power * (1.0f - s.percentComplete));
}

Vector3 CameraShake::OnAxes(Vector3 rest, Vector3 offset, ShakeMode mode) {
  switch (mode) {
    case ShakeMode::OnlyX: rest.x += offset.x; break;
    case ShakeMode::OnlyY: rest.y += offset.y; break;
    case ShakeMode::OnlyZ: rest.z += offset.z; break;
    case ShakeMode::XY:
      rest.x += offset.x;
      rest.y += offset.y;
      break;
    case ShakeMode::XZ:
      rest.x += offset.x;
      rest.z += offset.z;
      break;
    case ShakeMode::XYZ: rest = rest + offset; break;
    default: break;
  }
  return rest;
}

void CameraShake::OnUpdate() {
  const CameraShakeState& s = m_state.Value();
  if (m_seen_generation != s.generation) {
    m_seen_generation = s.generation;
    // Mid-shake the local position includes an offset, and taking it as rest would make the camera
    // drift.
    if (!m_is_shaking) m_original_pos = GetTransform().LocalPosition();
    m_is_shaking = true;
  }
  if (!m_is_shaking) return;
  Advance();
  GetTransform().SetLocalPosition(OnAxes(m_original_pos, s.offset, s.i_Mode));
  // On the frame the shake ends the offset is zero: the camera is back at rest.
  if (s.percentComplete >= 1.0f) m_is_shaking = false;
}

void CameraShake::Describe(Fields<CameraShake>& /*f*/) {}

}  // namespace zr
