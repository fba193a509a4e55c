#pragma once

namespace zr {

// A subsystem that takes part in the frame: physics, navigation, input, animation,
// rendering and the like. The engine calls each phase of every module in the order
// the modules were created, and destroys them in the reverse order, each after taking
// its bus listeners and before the next, so a destructor never reaches a module gone.
class EngineModule {
 public:
  virtual ~EngineModule() = default;

  // Phase 1: sample devices, deliver widget events.
  virtual void OnInput() {}
  // Phase 3, once per owed step after every OnFixedUpdate: simulate and deliver contacts.
  virtual void OnFixedStep(float /*step*/) {}
  // Phase 4: agents move by scaled time.
  virtual void OnNavigation(float /*dt*/) {}
  // Phase 7: animation by scaled time.
  virtual void OnAnimation(float /*dt*/) {}
  // Phase 8: effects by scaled time.
  virtual void OnEffects(float /*dt*/) {}
  // Phase 10: widget layout.
  virtual void OnLayout() {}
  // Phase 12: draw.
  virtual void OnRender() {}
  // After the old scene is torn down, before the new one is built.
  virtual void OnSceneUnloaded() {}
  // After the new scene has run every OnCreate and OnEnable.
  virtual void OnSceneLoaded() {}
  // After every module's OnSceneLoaded, the last step of a load: what was started on
  // other threads meanwhile is waited for here.
  virtual void OnSceneReady() {}
  // After all scenes (persistent objects included) are torn down at quit.
  virtual void OnShutdown() {}
};

}  // namespace zr
