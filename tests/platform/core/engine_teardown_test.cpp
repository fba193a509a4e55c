#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/engine_module.hpp"
#include "platform/core/messenger.hpp"

namespace zr {
namespace {

std::vector<std::string> g_log;

// Made before the bus's table, so it outlives it: removing its listener in its
// destructor must find nothing rather than a table that is gone.
struct EarlyModule : EngineModule {
  ~EarlyModule() override {
    Messenger::RemoveListener("Ping", this);
    g_log.push_back(Messenger::HasListeners("Ping") ? "early gone, bus still heard" : "early gone");
  }
};

// Broadcasts while it goes: only modules still there may hear it.
struct BroadcastingModule : EngineModule {
  ~BroadcastingModule() override {
    Messenger::Broadcast("Ping");
    g_log.push_back("broadcasting gone");
  }
};

// Forgets to unsubscribe: the engine takes its listener when it destroys it.
struct ForgetfulModule : EngineModule {
  std::string name = "forgetful";
  void Subscribe() {
    Messenger::AddListener("Ping", this, std::function<void()>([this] { g_log.push_back(name + " heard"); }));
  }
  ~ForgetfulModule() override { g_log.push_back("forgetful gone"); }
};

TEST(EngineTeardownTest, ModulesGoInReverseOrderAndNothingReachesOneThatIsGone) {
  g_log.clear();
  {
    Engine engine;
    EarlyModule& early = engine.Module<EarlyModule>();
    Messenger::AddListener("Ping", &early, std::function<void()>([] { g_log.push_back("early heard"); }));
    engine.Module<BroadcastingModule>();
    engine.Module<ForgetfulModule>().Subscribe();
    Messenger::Broadcast("Ping");
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"early heard", "forgetful heard", "forgetful gone", "early heard",
                                             "broadcasting gone", "early gone"}));
}

}  // namespace
}  // namespace zr
