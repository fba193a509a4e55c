/*
 * Writes each event to the log first and then, if there is a path, to the file, so a failing file
 * never costs the log line.
 */
#include "platform/services/local_analytics_provider.hpp"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace zr {

LocalAnalyticsProvider::LocalAnalyticsProvider(std::string file_path) : m_file_path(std::move(file_path)) {}

void LocalAnalyticsProvider::CheckDependencies(DependencyResult done) {
  if (done) done(true, "available");
}

void LocalAnalyticsProvider::LogEvent(const std::string& service, const std::string& name) {
  Log::Info("Analytics " + service + ": " + name);
  if (m_file_path.empty()) return;
  const nlohmann::json line = {
      {"time", Time::RealTime()}, {"frame", Time::FrameCount()}, {"service", service}, {"event", name}};
  // Opened anew for each event and closed on return, which leaves Flush nothing to write.
  std::ofstream out(m_file_path, std::ios::app | std::ios::binary);
  if (out) out << line.dump() << '\n';
  // Covers a failed open as well as a failed write. The flag limits the warning to one, but later
  // events still try the file.
  if (!out && !m_write_failed_logged) {
    m_write_failed_logged = true;
    Log::Warning("Analytics: cannot append to " + m_file_path + "; events go to the log only");
  }
}

}  // namespace zr
