#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/class_info.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"

namespace zr::test {

// Records the contact hooks its object hears, by the other object's name; can take
// its own object out of play on the first enter.
class ContactLog : public Component {
  ZR_CLASS(ContactLog)

 public:
  std::vector<std::string> trigger_enters;
  std::vector<std::string> trigger_exits;
  std::vector<std::string> collision_enters;
  bool deactivate_on_enter = false;

  void OnTriggerEnter(Collider2D& other) override {
    trigger_enters.push_back(other.GetObject()->Name());
    if (deactivate_on_enter) GetObject()->SetActive(false);
  }
  void OnTriggerExit(Collider2D& other) override { trigger_exits.push_back(other.GetObject()->Name()); }
  void OnCollisionEnter(const Collision2D& collision) override {
    collision_enters.push_back(collision.object->Name());
    if (deactivate_on_enter) GetObject()->SetActive(false);
  }
};

// An inactive object at `position`; add components, then activate it.
inline Object* MakeObject(const std::string& name, Vector2 position, int layer = 0) {
  Object* o = Engine::Current().CreateObject(name);
  o->SetActive(false);
  o->SetLayer(layer);
  o->GetTransform().SetPosition({position.x, position.y, 0.0f});
  return o;
}

// Runs `frames` frames of one physics step each.
inline void RunSteps(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.Tick(0.02);
}

}  // namespace zr::test
