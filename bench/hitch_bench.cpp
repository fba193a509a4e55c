// Hitches: plays each level in a real window (Xvfb when there is a display, SDL's
// offscreen video driver otherwise) with the built-in player and prints, per level,
// the main-thread CPU time of its frames from the frame log:
//
//   level_N frames F median_ms M p99_ms P p999_ms Q max_ms X ratio R peak_rss_mb S load_ms L late_pictures K
//
// the first frame of play included, R = max / median, S the peak resident memory of the
// run, L the wall time from the start of the level's load to the end of its first
// frame and K the pictures asked for after a scene's first frame (-1 when the run did
// not say). The pictures' disk cache is the bench's own folder (or --cache DIR), kept
// between runs (so a second run starts warm); --cold empties it first. --players 2 has
// the built-in player drive two players on a split screen; --program measures another
// build of the game (the one beside the bench by default).
//
//   hitch_bench [--levels 1,2,...] [--seconds S] [--players 1|2] [--cold] [--headless]
//               [--cache DIR] [--program FILE] [--keep-logs DIR]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Options {
  std::vector<int> levels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  double seconds = 60.0;
  int players = 1;
  bool cold = false;
  bool headless = false;
  std::string cache;
  std::string program;
  std::string keep_logs;
};

struct Run {
  std::vector<double> cpu_ms;  // frames of play, from the first
  double load_ms = 0.0;
  double peak_rss_mb = 0.0;
  long late_pictures = -1;
};

fs::path Program() { return fs::read_symlink("/proc/self/exe").parent_path() / "zedrush"; }

// Runs the program with `env_extra` added to the environment and its error output
// into `stderr_file`; its exit code (or -1) and its peak resident memory in MB.
int Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env_extra,
          const std::string& stderr_file, double& peak_rss_mb) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env_store(env_extra);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto name = entry.substr(0, entry.find('=') + 1);
    const bool replaced =
        std::any_of(env_extra.begin(), env_extra.end(), [&](const std::string& x) { return x.starts_with(name); });
    if (!replaced) env_store.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& e : env_store) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double Percentile(std::vector<double> sorted_values, double q) {
  if (sorted_values.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted_values.size())));
  return sorted_values[std::clamp<std::size_t>(rank, 1, sorted_values.size()) - 1];
}

// The pictures asked for late, from the game's account at its end:
// "Pictures: N made (...), K asked for after a scene's first frame, ...".
long LatePictures(const fs::path& stderr_file) {
  std::ifstream in(stderr_file);
  std::string line;
  long late = -1;
  while (std::getline(in, line)) {
    const auto at = line.find("Pictures: ");
    const auto count_end = line.find(" asked for after");
    if (at == std::string::npos || count_end == std::string::npos) continue;
    const auto count_start = line.rfind(' ', count_end - 1);
    late = std::atol(line.c_str() + count_start + 1);
  }
  return late;
}

std::optional<Run> PlayLevel(int level, const Options& o, const fs::path& work, const fs::path& cache) {
  const fs::path data = work / ("data_" + std::to_string(level));
  const fs::path log = work / ("frames_level_" + std::to_string(level) + ".jsonl");
  const fs::path errors = work / ("stderr_level_" + std::to_string(level) + ".txt");
  fs::remove_all(data);
  std::vector<std::string> args{o.program.empty() ? Program().string() : o.program,
                                "--scene",
                                "level_" + std::to_string(level),
                                "--autoplay",
                                "--seed",
                                "1",
                                "--seconds",
                                std::to_string(o.seconds),
                                "--data-dir",
                                data.string(),
                                "--frame-log",
                                log.string()};
  if (o.players == 2) {
    args.push_back("--autoplay-players");
    args.push_back("2");
  }
  if (o.headless) {
    args.push_back("--headless");
  } else {
    args.push_back("--window-size");
    args.push_back("1280x720");
  }
  std::vector<std::string> env{"XDG_CACHE_HOME=" + cache.string(), "SDL_AUDIODRIVER=dummy"};
  const char* display = std::getenv("DISPLAY");
  if (!o.headless && !(display && *display)) env.push_back("SDL_VIDEODRIVER=offscreen");
  Run run;
  if (Spawn(args, env, errors.string(), run.peak_rss_mb) != 0) {
    std::cerr << "hitch_bench: level_" << level << " did not run\n";
    return std::nullopt;
  }
  run.late_pictures = LatePictures(errors);
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    const auto frame = j.value("frame", -1LL);
    if (frame == 0) run.load_ms = j.value("wall_ms", 0.0);
    if (frame == 1) run.load_ms += j.value("wall_ms", 0.0);
    if (frame >= 1) run.cpu_ms.push_back(j.value("cpu_ms", 0.0));
  }
  if (!o.keep_logs.empty()) {
    fs::create_directories(o.keep_logs);
    fs::copy_file(log, fs::path(o.keep_logs) / log.filename(), fs::copy_options::overwrite_existing);
  }
  fs::remove_all(data);
  fs::remove(log);
  fs::remove(errors);
  if (run.cpu_ms.empty()) {
    std::cerr << "hitch_bench: level_" << level << " logged no frames\n";
    return std::nullopt;
  }
  return run;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--levels" && has_value) {
      o.levels.clear();
      std::stringstream list(argv[++i]);
      std::string item;
      while (std::getline(list, item, ',')) {
        const int n = std::atoi(item.c_str());
        if (n < 1 || n > 10) return std::nullopt;
        o.levels.push_back(n);
      }
    } else if (a == "--seconds" && has_value) {
      o.seconds = std::atof(argv[++i]);
      if (!(o.seconds > 0.0)) return std::nullopt;
    } else if (a == "--players" && has_value) {
      o.players = std::atoi(argv[++i]);
      if (o.players != 1 && o.players != 2) return std::nullopt;
    } else if (a == "--cache" && has_value) {
      o.cache = argv[++i];
    } else if (a == "--program" && has_value) {
      o.program = argv[++i];
    } else if (a == "--keep-logs" && has_value) {
      o.keep_logs = argv[++i];
    } else if (a == "--cold") {
      o.cold = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    std::cerr << "usage: hitch_bench [--levels 1,2,...] [--seconds S] [--players 1|2] [--cold] [--headless]\n"
                 "                   [--cache DIR] [--program FILE] [--keep-logs DIR]\n";
    return 2;
  }
  const fs::path work = fs::temp_directory_path() / ("zr_hitch_bench_" + std::to_string(::getpid()));
  const fs::path cache =
      options->cache.empty() ? fs::temp_directory_path() / "zr_hitch_bench_cache" : fs::path(options->cache);
  fs::create_directories(work);
  if (options->cold) fs::remove_all(cache);
  fs::create_directories(cache);
  int failures = 0;
  for (const int level : options->levels) {
    const auto run = PlayLevel(level, *options, work, cache);
    if (!run) {
      ++failures;
      continue;
    }
    std::vector<double> sorted = run->cpu_ms;
    std::sort(sorted.begin(), sorted.end());
    const double median = Percentile(sorted, 0.5);
    const double max = sorted.back();
    std::printf(
        "level_%d frames %zu median_ms %.3f p99_ms %.3f p999_ms %.3f max_ms %.3f ratio %.1f peak_rss_mb %.1f "
        "load_ms %.1f late_pictures %ld\n",
        level, sorted.size(), median, Percentile(sorted, 0.99), Percentile(sorted, 0.999), max,
        median > 0.0 ? max / median : 0.0, run->peak_rss_mb, run->load_ms, run->late_pictures);
    std::fflush(stdout);
  }
  fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}
