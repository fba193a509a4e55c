/*
 * Passes changes of the enabled flag on to the owning object and hands routines to the current
 * engine, with the component as their owner.
 */
#include "platform/core/component.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace zr {

Transform& Component::GetTransform() const { return m_object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // The flag is already stored, so a change made on an inactive object is kept even though the
  // object is not told here.
  if (!m_object || !m_object->ActiveInHierarchy() || m_destroy_pending) return;
  if (enabled) {
    m_object->EnableComponent(*this);
  } else {
    m_object->DisableComponent(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Being live is the test, not the enabled flag, which can be true on an inactive object.
  if (!m_live) {
    Log::Warning("StartRoutine on " + ClassName() + " of '" + (m_object ? m_object->Name() : std::string("?")) +
                 "' which is not active: ignored");
    return {};
  }
  return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (handle) Engine::Current().Routines().Stop(*this, handle);
}

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(*this); }

}  // namespace zr
