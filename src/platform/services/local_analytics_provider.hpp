#pragma once

#include <string>

#include "platform/services/analytics_provider.hpp"

namespace zr {

// Analytics that stay on the device: every event becomes one JSON line
// {"time", "frame", "service", "event"} appended to a file, and a log line
// "Analytics <service>: <event>". Without a file (no data directory) only the log line
// is written.
class LocalAnalyticsProvider : public AnalyticsProvider {
 public:
  // An empty path writes no file.
  explicit LocalAnalyticsProvider(std::string file_path);

  void CheckDependencies(DependencyResult done) override;
  void LogEvent(const std::string& service, const std::string& name) override;
  void Flush() override {}

  const std::string& FilePath() const { return m_file_path; }

 private:
  std::string m_file_path;
  bool m_write_failed_logged = false;
};

}  // namespace zr
