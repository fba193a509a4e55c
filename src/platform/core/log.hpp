#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

// Diagnostic lines of the engine and the game. Lines go to every attached sink:
// stderr, a file in the data directory, and captures for tests and the state dump.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Stderr sink showing lines at `min_level` and above (on by default at Info).
  static void SetStderrLevel(LogLevel min_level);
  // Appends every line to `path`; false when the file cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
};

// Collects the lines written while it lives (tests, state dump).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return m_lines; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { m_lines.clear(); }

 private:
  std::vector<Line> m_lines;
  int m_sink_id = -1;
};

}  // namespace zr
