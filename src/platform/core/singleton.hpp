#pragma once

#include <mutex>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/engine_module.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace zr {

// Per engine and singleton type: a module slot, so finding the instance is an index.
template <class T>
struct SingletonState : EngineModule {
  std::mutex lock;
  Ref<Component> instance;
  bool has_instance = false;
  bool application_is_quitting = false;
};

// One component instance per type per run: found in the loaded scenes or created on
// first access, and kept across scene loads either way. Once the stored instance is
// destroyed, later accesses answer none.
template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    SingletonState<T>& s = Engine::Current().Module<SingletonState<T>>();
    if (s.instance) return static_cast<T*>(s.instance.Get());
    return FindOrCreate(s);
  }

 private:
  static T* FindOrCreate(SingletonState<T>& s) {
    const std::string type_name = T::kClassName;
    // The stored instance is gone: it was destroyed, which only happens at quit.
    if (s.has_instance && !s.instance) s.application_is_quitting = true;
    if (s.application_is_quitting) {
      Log::Warning("[Singleton] Instance '" + type_name +
                   "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.has_instance) {
      const std::vector<T*> found = Engine::Current().FindObjectsOfType<T>();
      if (found.size() > 1) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
        Store(s, found.front());
      } else if (found.empty()) {
        Object* holder = Engine::Current().CreateObject("(singleton) " + type_name);
        T* created = holder->AddComponent<T>();
        Engine::Current().DontDestroyOnLoad(holder);
        Store(s, created);
        Log::Info("[Singleton] An instance of " + type_name + " is needed in the scene, so '" + holder->Name() +
                  "' was created with DontDestroyOnLoad.");
      } else {
        Store(s, found.front());
        Log::Info("[Singleton] Using instance already created: " + found.front()->GetObject()->Name());
      }
    }
    return static_cast<T*>(s.instance.Get());
  }

  static void Store(SingletonState<T>& s, T* instance) {
    s.instance.Reset(instance);
    s.has_instance = true;
    Engine::Current().DontDestroyOnLoad(instance->GetObject());
  }
};

}  // namespace zr
