/*
 * Answers a release by spawning pooled blades at the aim pivot. The pivot is looked up on the body
 * at creation, unless the data has already set it, and a release without a pivot or blade template
 * does nothing.
 */
#include "weapons/super/super_saw_manager.hpp"

#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperSawManager);

void SuperSawManager::Describe(Fields<SuperSawManager>& f) {
  f.Base<SuperWeapon>();
  f("m_aim_rot", &SuperSawManager::m_aim_rot);
  f("m_saw", &SuperSawManager::m_saw);
  f("m_is_flip", &SuperSawManager::m_is_flip);
}

void SuperSawManager::OnCreate() {
  SuperWeapon::OnCreate();
  if (!m_aim_rot) m_aim_rot.Reset(BodyChild("AIM"));
}

void SuperSawManager::Activate() {
  const Object* aim = m_aim_rot.Get();
  if (!m_saw || !aim) return;
  const Transform& t = aim->GetTransform();
  // The turns added are 0, 90, 180, 270 and 360 degrees.
  for (int k = 0; k < kSawCount; ++k) SimplePool::Spawn(m_saw.Get(), t.Position(), t.Rotation() + kSawStep * k);
}

}  // namespace zr
