#include "level/camera/camera_shake.hpp"

#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(CameraShake);

void CameraShake::OnStart() {
  CameraShakeState& s = m_state.Value();
  s.percentComplete = 1.0f;
  s.elapsed = s.i_Duration = 0.0f;
  s.tr.Reset(GetObject());
}

void CameraShake::OnEnable() {
  Messenger::AddListener(GameEvents::SHAKE, this, &CameraShake::OnShake);
  Messenger::AddListener(GameEvents::BOOM, this, &CameraShake::OnBoom);
}

void CameraShake::OnDisable() {
  Messenger::RemoveListener(GameEvents::SHAKE, this, &CameraShake::OnShake);
  Messenger::RemoveListener(GameEvents::BOOM, this, &CameraShake::OnBoom);
}

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
  CameraShakeState& s = m_state.Value();
  // A shake started during another keeps the first one's rest position.
  if (s.percentComplete >= 1.0f) {
    if (Object* o = s.tr.Get()) s.originalPos = o->GetTransform().LocalPosition();
  }
  s.elapsed = 0.0f;
  s.percentComplete = 0.0f;
  s.i_Duration = duration;
  // The player's comfort setting softens or stills every shake.
  s.i_Power = power * SavedGame::ShakeFactor();
  s.i_Mode = mode;
}

void CameraShake::OnUpdate() {
  CameraShakeState& s = m_state.Value();
  if (s.elapsed >= s.i_Duration) return;
  s.elapsed += Time::DeltaTime();
  s.percentComplete = math::Clamp01(s.i_Duration > 0.0f ? s.elapsed / s.i_Duration : 1.0f);
  const Vector3 offset = Random::InsideUnitSphere() * (s.i_Power * (1.0f - s.percentComplete));
  Vector3 p = s.originalPos;
  switch (s.i_Mode) {
    case ShakeMode::OnlyX: p.x += offset.x; break;
    case ShakeMode::OnlyY: p.y += offset.y; break;
    case ShakeMode::OnlyZ: p.z += offset.z; break;
    case ShakeMode::XY:
      p.x += offset.x;
      p.y += offset.y;
      break;
    case ShakeMode::XZ:
      p.x += offset.x;
      p.z += offset.z;
      break;
    case ShakeMode::XYZ: p = p + offset; break;
    default: break;
  }
  if (Object* o = s.tr.Get()) o->GetTransform().SetLocalPosition(p);
}

void CameraShake::Describe(Fields<CameraShake>& /*f*/) {}

}  // namespace zr
