#pragma once

#include <string>

#include "platform/data/class_info.hpp"

namespace zr {

// On a bus event without payload, spawns copies of a template from the pool around
// its own position, one every `m_interval` seconds, and returns each to the pool
// after `m_lifetime` seconds: waves of props, effects or test targets.
class EventSpawner : public Component {
  ZR_CLASS(EventSpawner)
 public:
  // The most copies one wave, or the pool ahead of it, may hold.
  static constexpr int kMaxPerWave = 200;

  static void Describe(Fields<EventSpawner>& f);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  int SpawnCount() const { return m_spawned; }

 private:
  void OnEvent();
  Routine SpawnWave();
  Routine DespawnLater(Ref<Object> copy);

  std::string m_event;
  Ref<Object> m_template;
  int m_count = 1;
  float m_interval = 0.1f;
  // 0 keeps the copies.
  float m_lifetime = 0.0f;
  // Copies made ahead of time.
  int m_preload = 3;
  Vector2 m_spacing{1.0f, 0.0f};
  int m_spawned = 0;
};

}  // namespace zr
