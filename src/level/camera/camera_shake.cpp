#include "level/camera/camera_shake.hpp"

#include "foundations/game_events.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"

namespace zr {

ZR_REGISTER_CLASS(CameraShake);

void CameraShake::OnStart() {
  percentComplete = 1.0f;
  elapsed = i_Duration = 0.0f;
  tr.Reset(GetObject());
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
  // A shake started during another keeps the first one's rest position.
  if (percentComplete >= 1.0f) {
    if (Object* o = tr.Get()) originalPos = o->GetTransform().LocalPosition();
  }
  elapsed = 0.0f;
  percentComplete = 0.0f;
  i_Duration = duration;
  i_Power = power;
  i_Mode = mode;
}

void CameraShake::OnUpdate() {
  if (elapsed >= i_Duration) return;
  elapsed += Time::DeltaTime();
  percentComplete = math::Clamp01(i_Duration > 0.0f ? elapsed / i_Duration : 1.0f);
  const Vector3 offset = Random::InsideUnitSphere() * (i_Power * (1.0f - percentComplete));
  Vector3 p = originalPos;
  switch (i_Mode) {
    case ShakeMode::OnlyX: p.x += offset.x; break;
    case ShakeMode::OnlyY: p.y += offset.y; break;
    case ShakeMode::OnlyZ: p.z += offset.z; break;
    case ShakeMode::XY: p.x += offset.x; p.y += offset.y; break;
    case ShakeMode::XZ: p.x += offset.x; p.z += offset.z; break;
    case ShakeMode::XYZ: p = p + offset; break;
    default: break;
  }
  if (Object* o = tr.Get()) o->GetTransform().SetLocalPosition(p);
}

void CameraShake::Describe(Fields<CameraShake>& /*f*/) {}

}  // namespace zr
