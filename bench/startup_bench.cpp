// Start-up: the real program from its start to the end of its first frame (headless,
// the opening scene, a fresh data folder each time), and loading the arena in a
// fresh engine (templates, sprites and the navigation bake, then its first frame).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/render/render_module.hpp"

extern char** environ;

namespace zr {
namespace {

namespace fs = std::filesystem;

// zedrush lives next to the benchmarks.
fs::path Program() { return fs::read_symlink("/proc/self/exe").parent_path() / "zedrush"; }

int RunOnce(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToFirstFrameHeadless(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("zr_startup_bench_" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    state.ResumeTiming();
    if (RunOnce({Program().string(), "--headless", "--frames", "1", "--data-dir", data.string()}) != 0) {
      state.SkipWithError("zedrush did not run");
      break;
    }
  }
  fs::remove_all(data);
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadArenaInAFreshEngine(benchmark::State& state) {
  Log::SetStderrLevel(LogLevel::Error);
  std::optional<Engine> fresh;
  for (auto _ : state) {
    Engine& engine = fresh.emplace();
    Resources::AddRoot(ZR_ASSET_DIR);
    ProjectSettings::Load();
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    engine.Module<RenderModule>().SetDrawsEveryFrame(false);
    if (!engine.LoadSceneNow("arena")) {
      state.SkipWithError("the arena did not load");
      break;
    }
    engine.Tick(1.0 / 60);
    // Tearing it down is not part of the load.
    state.PauseTiming();
    fresh.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadArenaInAFreshEngine)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
