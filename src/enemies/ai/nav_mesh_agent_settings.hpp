#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class NavMeshAgent;

// Prepares the navigation agent of its own object for the screen plane (no turning
// of the object, depth untouched) for objects whose behaviour does not do so itself.
class NavMeshAgentSettings : public Component {
  ZR_CLASS(NavMeshAgentSettings)
 public:
  void OnCreate() override;

  static void Describe(Fields<NavMeshAgentSettings>& f);

 private:
  Ref<NavMeshAgent> m_nav_mesh_agent;
};

}  // namespace zr
