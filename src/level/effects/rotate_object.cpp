/*
 * Turns the object each frame by a step scaled to the frame's length: 1000 over 0.02 s gives 20
 * degrees.
 */
#include "level/effects/rotate_object.hpp"

#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(RotateObject);

void RotateObject::Describe(Fields<RotateObject>& f) { f("m_speed_rot", &RotateObject::m_speed_rot); }

void RotateObject::OnUpdate() { GetTransform().Rotate(m_speed_rot * Time::DeltaTime()); }

}  // namespace zr
