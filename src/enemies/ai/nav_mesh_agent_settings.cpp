/*
 * Sets two flags, once, on the NavMeshAgent found on the same object at creation; with no agent
 * there it logs a warning naming the object's path and leaves it at that.
 */
#include "enemies/ai/nav_mesh_agent_settings.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"

namespace zr {

ZR_REGISTER_CLASS(NavMeshAgentSettings);

void NavMeshAgentSettings::Describe(Fields<NavMeshAgentSettings>& /*f*/) {}

void NavMeshAgentSettings::OnCreate() {
  m_nav_mesh_agent.Reset(GetObject()->GetComponent<NavMeshAgent>());
  if (!m_nav_mesh_agent) {
    Log::Warning("NavMeshAgentSettings on '" + GetObject()->Path() + "' has no NavMeshAgent beside it");
    return;
  }
  m_nav_mesh_agent->SetUpdateRotation(false);
  m_nav_mesh_agent->SetUpdateUpAxis(false);
}

}  // namespace zr
