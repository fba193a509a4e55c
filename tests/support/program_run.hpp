#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/data/json_file.hpp"

extern char** environ;

namespace zr {

// A folder of the running test's own: named after the test and the process, so tests
// running side by side never share one; made empty, and removed with all it holds when
// the test is done.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix) : m_path(std::filesystem::temp_directory_path() / Name(prefix)) {
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  // Writes `text` to `name` in this folder and answers the file's path.
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(m_path / name) << text;
    return (m_path / name).string();
  }
  // The JSON of `name` in this folder (a dump, a saved state); null when it is missing
  // or does not parse.
  nlohmann::json ReadJson(const std::string& name) const {
    return ReadJsonFile((m_path / name).string()).value_or(nlohmann::json());
  }

 private:
  static std::string Name(const std::string& prefix) {
    std::string name = prefix + "_" + std::to_string(::getpid());
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
      name += std::string("_") + test->test_suite_name() + "_" + test->name();
    }
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    return name;
  }

  std::filesystem::path m_path;
};

// Runs `program` with these arguments (no shell), its error output written to
// `error_file` (and its output to `output_file`, if named), and answers its exit code
// (-1 when it could not run or did not exit).
inline int RunProgram(const std::string& program, std::vector<std::string> args,
                      const std::string& error_file = "/dev/null", const std::string& output_file = "") {
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!output_file.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game's binary, its error output discarded.
inline int RunZedrush(std::vector<std::string> args) { return RunProgram(ZR_BINARY, std::move(args)); }

// Runs zedrush with `args` and with the data folder ("data") and the dump ("dump.json")
// in `dir`, and answers the dump (null when none was written); a run that does not
// exit 0 fails the test.
inline nlohmann::json RunForDump(const ScratchDir& dir, std::vector<std::string> args) {
  args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--dump", (dir / "dump.json").string()});
  EXPECT_EQ(RunZedrush(args), 0);
  return dir.ReadJson("dump.json");
}

}  // namespace zr
