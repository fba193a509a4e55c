#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine_module.hpp"

namespace zr {

// One analytics back end. `service` tells which of the game's two event streams an
// event belongs to ("app" for the app-analytics stream, "engine" for the custom events).
class AnalyticsProvider {
 public:
  using DependencyResult = std::function<void(bool available, const std::string& status)>;
  virtual ~AnalyticsProvider() = default;
  // Checks, possibly on another thread, that the back end can be used.
  virtual void CheckDependencies(DependencyResult done) = 0;
  virtual void LogEvent(const std::string& service, const std::string& name) = 0;
  virtual void Flush() = 0;
};

// The analytics back end of the run (module). By default the local provider: each
// event is appended as one JSON line to "analytics.jsonl" in the data directory and
// written to the log, so a tester sees exactly what would be sent. A platform build
// installs its own factory before the first event.
class AnalyticsService : public EngineModule {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  using Factory = std::function<std::unique_ptr<AnalyticsProvider>()>;

  static void SetFactory(Factory factory);
  static AnalyticsProvider& Provider();

  void OnShutdown() override;

 private:
  std::unique_ptr<AnalyticsProvider> m_provider;
};

}  // namespace zr
