#pragma once

#include <functional>
#include <string>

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

}  // namespace zr
