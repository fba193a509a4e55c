/*
 * Broadcasts a set of camera bounds whenever a collider tagged "Player" enters the trigger.
 * OnStart settles which bounds: those already set win, and the parent's component is only the
 * fallback.
 */
#include "level/camera/trigger_camera_bounds_activator.hpp"

#include "level/camera/camera_bounds.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(TriggerCameraBoundsActivator);

void TriggerCameraBoundsActivator::OnStart() {
  if (m_camera_bounds) return;
  if (Object* parent = GetObject()->Parent()) m_camera_bounds.Reset(parent->GetComponent<CameraBounds>());
}

void TriggerCameraBoundsActivator::OnTriggerEnter(Collider2D& other) {
  // With no bounds the entry is ignored, so this broadcast does not carry a null pointer.
  if (!other.GetObject()->CompareTag("Player") || !m_camera_bounds) return;
  Messenger::Broadcast(SET_BOUNDS_TO_CAM, m_camera_bounds.Get());
}

void TriggerCameraBoundsActivator::Describe(Fields<TriggerCameraBoundsActivator>& f) {
  f("m_camera_bounds", &TriggerCameraBoundsActivator::m_camera_bounds);
}

}  // namespace zr
