/*
 * Turns a bus event into a timed wave of pooled copies. The listener is added on enable and
 * removed on disable, and OnEvent starts a SpawnWave routine for each event. SpawnWave in turn
 * starts a DespawnLater routine for each copy that has a lifetime, so copies expire independently
 * of the wave's progress.
 */
#include "platform/scripting/event_spawner.hpp"

#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(EventSpawner);

void EventSpawner::Describe(Fields<EventSpawner>& f) {
  f("m_event", &EventSpawner::m_event);
  f("m_template", &EventSpawner::m_template);
  f("m_count", &EventSpawner::m_count, Within(0, kMaxPerWave));
  f("m_interval", &EventSpawner::m_interval);
  f("m_lifetime", &EventSpawner::m_lifetime);
  f("m_preload", &EventSpawner::m_preload, Within(0, kMaxPerWave));
  f("m_spacing", &EventSpawner::m_spacing);
  f("m_spawned", &EventSpawner::m_spawned);
}

void EventSpawner::OnCreate() {
  if (m_template) SimplePool::Preload(m_template.Get(), m_preload);
}

void EventSpawner::OnEnable() { Messenger::AddListener(m_event, this, &EventSpawner::OnEvent); }

void EventSpawner::OnDisable() { Messenger::RemoveListener(m_event, this, &EventSpawner::OnEvent); }

void EventSpawner::OnEvent() {
  if (!m_template) {
    Log::Warning("EventSpawner on '" + GetObject()->Name() + "' has no template");
    return;
  }
  StartRoutine(SpawnWave());
}

Routine EventSpawner::SpawnWave() {
  // Read once, so the wave keeps its line if the spawner moves meanwhile. With a spacing of (1,
  // 0), three copies stand 0, 1 and 2 units from here.
  const Vector3 origin = GetTransform().Position();
  for (int i = 0; i < m_count; ++i) {
    // The first copy comes without a wait; at 0.1 s the third is due after 0.2 s.
    if (i > 0) co_await Wait(m_interval);
    const Vector3 at = origin + Vector3(m_spacing * static_cast<float>(i), 0.0f);
    Object* copy = SimplePool::Spawn(m_template.Get(), at);
    ++m_spawned;
    if (copy && m_lifetime > 0.0f) StartRoutine(DespawnLater(Ref<Object>(copy)));
  }
}

Routine EventSpawner::DespawnLater(Ref<Object> copy) {
  co_await Wait(m_lifetime);
  // Tested after the wait, since the copy may be gone by then.
  if (copy) SimplePool::Despawn(copy.Get());
}

}  // namespace zr
