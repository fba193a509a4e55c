#pragma once

#include <string>

#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace zr {

class Object;
class Transform;
class Collider2D;
struct Collision2D;
struct ClassInfo;

// The unit of behaviour. The engine calls the hooks; game code never does.
// A component disabled, or on an inactive object, gets no frame calls and its
// routines are stopped.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The class description: name, authored fields, callable methods. Both come with
  // ZR_CLASS; the name is its own call so the engine core can name a class without
  // knowing how classes are described.
  virtual const ClassInfo& Class() const = 0;
  virtual const std::string& ClassName() const = 0;

  Object* GetObject() const { return m_object; }
  Transform& GetTransform() const;
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy, with OnEnable delivered.
  bool IsActiveAndEnabled() const { return m_live; }
  bool IsCreated() const { return m_created; }
  bool IsStarted() const { return m_started; }
  bool IsDestroyed() const { return m_destroy_pending || m_life.Expired(); }

  // Routines: the body runs up to its first wait inside this call. Starting a routine
  // on a component that is not active and enabled is a logged no-op.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  LifeToken& Life() { return m_life; }
  const LifeToken& Life() const { return m_life; }

  // Lifecycle hooks.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contact hooks, delivered after a physics step.
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  virtual void OnTriggerExit(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}

 private:
  friend class Object;
  friend class Engine;

  Object* m_object = nullptr;
  LifeToken m_life;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_destroy_pending = false;
  int m_live_slot = -1;
};

}  // namespace zr
