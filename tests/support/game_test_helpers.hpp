#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/load_context.hpp"

namespace zr::test {

// Writes an authored field the way a scene file would ({"path": ...} from the open
// scene's roots); fails the test on a bad value.
template <class T>
void SetField(T* component, const char* field, const nlohmann::json& value) {
  const FieldInfo* info = component->Class().FindField(field);
  ASSERT_NE(info, nullptr) << field;
  LoadContext ctx(std::string("test field ") + field);
  ctx.SetSceneRoots(Engine::Current().ActiveScene().Roots());
  info->read(component, value, ctx);
  ctx.RunDeferred();
  ASSERT_EQ(ctx.ErrorCount(), 0) << field;
}

// Every bus broadcast of the running engine, with its arguments as the dump shows them.
class BusLog {
 public:
  struct Entry {
    std::string name;
    nlohmann::json args;
  };
  BusLog() {
    Messenger::SetRecorder([this](const std::string& name, nlohmann::json args) {
      m_entries.push_back({name, std::move(args)});
    });
  }
  ~BusLog() { Messenger::SetRecorder(nullptr); }
  BusLog(const BusLog&) = delete;
  BusLog& operator=(const BusLog&) = delete;

  std::vector<nlohmann::json> Args(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const Entry& e : m_entries) {
      if (e.name == name) out.push_back(e.args);
    }
    return out;
  }
  int Count(const std::string& name) const { return static_cast<int>(Args(name).size()); }
  void Clear() { m_entries.clear(); }

 private:
  std::vector<Entry> m_entries;
};

inline void Step(Engine& engine, int frames = 1) {
  for (int i = 0; i < frames; ++i) engine.Tick(Time::kFixedDeltaTime);
}

}  // namespace zr::test
