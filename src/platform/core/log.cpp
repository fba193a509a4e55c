/*
 * Sends each log line to stderr, to an optional file and to the attached sinks, all held in one
 * shared state. LogCapture is itself such a sink, storing lines from its construction to its
 * destruction.
 */
#include "platform/core/log.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace zr {
namespace {

struct LogState {
  std::map<int, Log::Sink> sinks;
  int next_id = 1;
  LogLevel stderr_level = LogLevel::Info;
  std::unique_ptr<std::ofstream> file;
  bool writing = false;
};

// Built on first use, so logging works even during static initialization elsewhere.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  // The threshold applies to stderr alone; the file and the sinks get every level.
  if (level >= s.stderr_level) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
  }
  if (s.file) {
    *s.file << '[' << LogLevelName(level) << "] " << line << '\n';
    s.file->flush();
  }
  // A sink that logs must not recurse into the sinks again.
  if (s.writing) return;
  s.writing = true;
  // The copy lets a sink add or remove sinks while it runs; the change counts from the next line.
  const auto sinks = s.sinks;
  for (const auto& [id, sink] : sinks) sink(level, line);
  s.writing = false;
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  const int id = s.next_id++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

void Log::SetStderrLevel(LogLevel min_level) { State().stderr_level = min_level; }

bool Log::OpenFile(const std::string& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  // A failed open leaves the current file in use.
  if (!file->is_open()) return false;
  State().file = std::move(file);
  return true;
}

void Log::CloseFile() { State().file.reset(); }

LogCapture::LogCapture() {
  // The sink holds `this`, so the destructor must remove it and the capture cannot be copied.
  m_sink_id = Log::AddSink([this](LogLevel level, std::string_view text) {
    m_lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_sink_id); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences; an empty fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const Line& l : m_lines) {
    if (l.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace zr
