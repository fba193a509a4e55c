#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../enemies/zombie_world.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "player/training_dummy.hpp"

namespace zr::super_test {

// The open yard with the shipped character bodies and their super weapons, and
// training dummies as enemies.
class SuperYard : public enemy_test::ZombieYard {
 protected:
  using TypePlayer = Constants::TypePlayer;

  // A character's body for a slot ("KVARD" plays player one, "KVARD_2" player two).
  Object* Body(const std::string& name, Vector2 at, bool facing_left = false) {
    return Place("Prefabs/Bodies/" + name, at, [&](Object& o) {
      if (facing_left) o.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    });
  }
  TrainingDummy* Dummy(Vector2 at) { return Place("Prefabs/Arena/Dummy", at)->GetComponent<TrainingDummy>(); }
  static void Release(TypePlayer slot) { Messenger::Broadcast(GameEvents::SUPER_WEAPON_ACTIVATE, slot, 1); }

  // Every active object of that name in the open scene, at any depth.
  std::vector<Object*> Active(const std::string& name) {
    std::vector<Object*> out;
    for (Object* root : engine.ActiveScene().Roots()) Collect(*root, name, out);
    return out;
  }
  // Those within `radius` of `at`.
  std::vector<Object*> ActiveNear(const std::string& name, Vector2 at, float radius) {
    std::vector<Object*> out;
    for (Object* o : Active(name)) {
      const Vector3 p = o->GetTransform().Position();
      if (Vector2::Distance({p.x, p.y}, at) <= radius) out.push_back(o);
    }
    return out;
  }
  static Vector2 Flat(const Object& o) {
    const Vector3 p = o.GetTransform().Position();
    return {p.x, p.y};
  }
  // The objects of that name that became active since the last call (a pooled copy
  // handed out again counts anew).
  std::vector<Object*> Arrivals(const std::string& name) {
    std::vector<Object*> now = Active(name);
    std::vector<Object*> fresh;
    for (Object* o : now) {
      if (std::find(m_seen.begin(), m_seen.end(), o) == m_seen.end()) fresh.push_back(o);
    }
    m_seen = now;
    return fresh;
  }
  void RunFrames(int frames, double dt = Time::kFixedDeltaTime) {
    for (int i = 0; i < frames; ++i) engine.Tick(dt);
  }

 private:
  std::vector<Object*> m_seen;

  static void Collect(Object& o, const std::string& name, std::vector<Object*>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (o.Name() == name) out.push_back(&o);
    for (Object* child : o.Children()) Collect(*child, name, out);
  }
};

}  // namespace zr::super_test
