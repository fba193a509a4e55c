/*
 * Resolves layer names to indices once, at creation, and turns an index into a mask bit. The
 * getters return indices, so a caller building a mask has to pass them through MaskOf first. Until
 * OnCreate has run they return the defaults from the header.
 */
#include "foundations/get_layer_mask.hpp"

#include "platform/data/fields.hpp"
#include "platform/data/project_settings.hpp"

namespace zr {

ZR_REGISTER_CLASS(GetLayerMask);

void GetLayerMask::OnCreate() {
  m_default = ProjectSettings::NameToLayer("Default");
  m_player = ProjectSettings::NameToLayer("Player");
  m_static_environment = ProjectSettings::NameToLayer("Static Environment");
  m_moving_platforms = ProjectSettings::NameToLayer("Moving Platforms");
  m_enemy = ProjectSettings::NameToLayer("Enemy");
  m_ragdool = ProjectSettings::NameToLayer("RagDoll");
  m_waypoint = ProjectSettings::NameToLayer("WayPoint");
  m_waypoint_fly = ProjectSettings::NameToLayer("WayPointFly");
  m_bullet_collider = ProjectSettings::NameToLayer("BulletCollider");
  m_bullet_player = ProjectSettings::NameToLayer("BulletPlayer");
}

int GetLayerMask::MaskOf(int layer) {
  // Shifting by a negative amount or by the full width is undefined, so such indices stop here; a
  // mask of 0 matches no layer.
  if (layer < 0 || layer >= ProjectSettings::kLayerCount) return 0;
  // The shift is done unsigned because layer 31 lands in the sign bit of an int. Layer 8 gives
  // 256.
  return static_cast<int>(1u << static_cast<unsigned>(layer));
}

void GetLayerMask::Describe(Fields<GetLayerMask>& f) {
  f("m_default", &GetLayerMask::m_default, DumpOnly);
  f("m_player", &GetLayerMask::m_player, DumpOnly);
  f("m_static_environment", &GetLayerMask::m_static_environment, DumpOnly);
  f("m_moving_platforms", &GetLayerMask::m_moving_platforms, DumpOnly);
  f("m_enemy", &GetLayerMask::m_enemy, DumpOnly);
  f("m_ragdool", &GetLayerMask::m_ragdool, DumpOnly);
  f("m_waypoint", &GetLayerMask::m_waypoint, DumpOnly);
  f("m_waypoint_fly", &GetLayerMask::m_waypoint_fly, DumpOnly);
  f("m_bullet_collider", &GetLayerMask::m_bullet_collider, DumpOnly);
  f("m_bullet_player", &GetLayerMask::m_bullet_player, DumpOnly);
}

}  // namespace zr
