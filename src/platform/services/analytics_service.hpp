#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine_module.hpp"
#include "platform/services/analytics_provider.hpp"

namespace zr {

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
  // Flushes the provider if this run has one; creates nothing (safe during teardown).
  static void FlushIfRunning();

  void OnShutdown() override;

 private:
  std::unique_ptr<AnalyticsProvider> m_provider;
};

}  // namespace zr
