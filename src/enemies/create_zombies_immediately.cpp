/*
 * Spawns a whole list of pooled enemies on the first contact, using this object's children as
 * places. OnCreate gathers the places; OnTriggerEnter then runs Spawn, which hands each new enemy
 * to EnemySpawnSetup and finally asks the engine to destroy this component. One flag,
 * m_is_activate, guards it all: it is raised by the first contact, and also by OnCreate when there
 * is nothing to spawn.
 */
#include "enemies/create_zombies_immediately.hpp"

#include "enemies/enemy_spawn_setup.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(CreateZombiesImmediately);

void CreateZombiesImmediately::Describe(Fields<CreateZombiesImmediately>& f) {
  f("m_is_activate", &CreateZombiesImmediately::m_is_activate, DumpOnly);
  f("m_enemys", &CreateZombiesImmediately::m_enemys);
  f("m_spawn_points", &CreateZombiesImmediately::m_spawn_points);
  f("m_is_attack_immediately", &CreateZombiesImmediately::m_is_attack_immediately);
  f("m_is_ignore_target_level", &CreateZombiesImmediately::m_is_ignore_target_level);
  f("m_health", &CreateZombiesImmediately::m_health);
}

void CreateZombiesImmediately::OnCreate() {
  // The children replace whatever the described field held.
  m_spawn_points.clear();
  for (Object* child : GetObject()->Children()) m_spawn_points.emplace_back(child);
  if (m_enemys.empty() || m_spawn_points.empty()) {
    Log::Warning("CreateZombiesImmediately on '" + GetObject()->Path() +
                 "' needs enemy templates and spawn points (children): it never fires");
    m_is_activate = true;
  }
}

void CreateZombiesImmediately::OnTriggerEnter(Collider2D& /*other*/) {
  if (m_is_activate || !IsActiveAndEnabled()) return;
  // Raised before spawning, so a further contact finds the zone already used.
  m_is_activate = true;
  StopAllRoutines();
  Spawn();
}

void CreateZombiesImmediately::Spawn() {
  std::size_t point = 0;
  for (const Ref<Object>& tmpl : m_enemys) {
    const Object* spawn_point = m_spawn_points[point].Get();
    // Advances before the skip below, so an empty template still uses up its place: five templates
    // on three points take 0, 1, 2, 0, 1. The modulo needs at least one point, which OnCreate
    // ensures by disarming a zone without any.
    point = (point + 1) % m_spawn_points.size();
    if (!tmpl || !spawn_point) continue;
    const Transform& at = spawn_point->GetTransform();
    Object* enemy = SimplePool::Spawn(tmpl.Get(), at.Position(), at.Rotation());
    if (!enemy) continue;
    EnemySpawnSetup::Parent(*enemy, m_is_ignore_target_level);
    EnemySpawnSetup::Provoke(*enemy, m_is_attack_immediately, m_health);
  }
  Engine::Current().Destroy(this);
}

}  // namespace zr
