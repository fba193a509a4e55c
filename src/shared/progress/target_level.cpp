/*
 * Keeps the level's goal object reachable through a per-run reference and resolves its "Enemy"
 * child, unless one was already set from the described field.
 */
#include "shared/progress/target_level.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(TargetLevel);

void TargetLevel::Describe(Fields<TargetLevel>& f) { f("m_enemy_transform", &TargetLevel::m_enemy_transform); }

void TargetLevel::OnCreate() {
  m_target_level->Reset(this);
  if (!m_enemy_transform) m_enemy_transform.Reset(GetObject()->Find("Enemy"));
  if (!m_enemy_transform) Log::Warning("TargetLevel on '" + GetObject()->Path() + "' has no child \"Enemy\"");
}

void TargetLevel::OnDestroy() {
  // A newer goal object may already hold the reference, so only its own entry is cleared.
  if (m_target_level->Get() == this) m_target_level->Reset(nullptr);
}

}  // namespace zr
