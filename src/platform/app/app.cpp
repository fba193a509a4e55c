#include "platform/app/app.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include <SDL.h>

#include "platform/app/asset_roots.hpp"
#include "platform/app/command_line.hpp"
#include "platform/app/focus_policy.hpp"
#include "platform/app/frame_log.hpp"
#include "platform/app/frame_pacer.hpp"
#include "platform/app/input_timeline.hpp"
#include "platform/app/state_dump.hpp"
#include "platform/app/x_error_guard.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/allocator_upkeep.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/desktop_shortcuts.hpp"
#include "platform/input/input_module.hpp"
#include "platform/input/sdl_input_backend.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/render/window.hpp"
#include "platform/render/window_placement.hpp"
#include "platform/services/main_thread_queue.hpp"
#include "platform/ui/ui_module.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

constexpr int kExitBadInput = 2;
// Frames a level check runs before it looks: every object has started and the
// navigation mesh is baked.
constexpr long long kCheckFrames = 3;

// "level_3" names a scene; anything with a folder or a ".json" is a scene file.
bool IsSceneFilePath(const std::string& text) {
  return text.find('/') != std::string::npos || text.find('\\') != std::string::npos ||
         fs::path(text).extension() == ".json";
}

// A data directory of the run's own, removed when the run ends.
class ScratchDataDir {
 public:
  ScratchDataDir() {
    std::error_code ec;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_path = fs::temp_directory_path(ec) /
             ("zedrush-check-" + std::to_string(stamp) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(m_path, ec);
  }
  ~ScratchDataDir() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;
  std::string Path() const { return m_path.string(); }

 private:
  fs::path m_path;
};

std::string DefaultDataDir() {
  // SDL knows each platform's place for user data (and makes the folder).
  if (char* pref = SDL_GetPrefPath("", "zedrush")) {
    std::string dir = pref;
    SDL_free(pref);
    return dir;
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "zedrush").string();
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".local" / "share" / "zedrush").string();
  }
  return "zedrush-data";
}

LogLevel ParseLevel(const std::string& s) {
  if (s == "debug") return LogLevel::Debug;
  if (s == "warning") return LogLevel::Warning;
  if (s == "error") return LogLevel::Error;
  return LogLevel::Info;
}

void OnSignal(int) { Application::Quit(); }

bool ApplyPrefs(const std::vector<std::string>& prefs) {
  for (const std::string& text : prefs) {
    std::string error;
    const auto p = PrefAssignment::Parse(text, error);
    if (!p) {
      std::cerr << "zedrush: --pref " << error << ", got \"" << text << "\"\n";
      return false;
    }
    SavedStateStore& store = SavedState::Store();
    bool stored = false;
    switch (p->type) {
      case PrefAssignment::Type::Int: stored = store.SetInt(p->key, p->int_value); break;
      case PrefAssignment::Type::Float: stored = store.SetFloat(p->key, p->float_value); break;
      case PrefAssignment::Type::String: stored = store.SetString(p->key, p->string_value); break;
    }
    if (!stored) {
      std::cerr << "zedrush: --pref \"" << text << "\" cannot be stored in the saved state (see the log)\n";
      return false;
    }
  }
  return true;
}

// Scenes by name from "Scenes/<name>"; a --scene-file is known under its file stem.
SceneBuilder MakeSceneBuilder(const std::string& scene_file) {
  return [scene_file](const std::string& name, Scene& scene) {
    if (!scene_file.empty() && fs::path(scene_file).stem().string() == name) {
      return ObjectBuilder::LoadScene(scene_file, scene);
    }
    const auto file = Resources::FindFile("Scenes/" + name, {".json"});
    return file && ObjectBuilder::LoadScene(*file, scene);
  };
}

// What the window would show, drawn by SDL's software renderer into memory: a
// headless run's screenshot.
bool SaveOffscreenScreenshot(RenderModule& render, FontCache& fonts, const std::string& file) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  bool ok = false;
  if (renderer) {
    render.SetBackend(std::make_unique<SdlRenderBackend>(renderer, fonts));
    render.RenderFrame(false);
    ok = render.Backend().SaveScreenshot(file);
    render.SetBackend(nullptr);
    SDL_DestroyRenderer(renderer);
  }
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

int RunApp(int argc, char** argv) {
  std::optional<int> early_exit;
  CommandLine cl = CommandLine::Parse(argc, argv, early_exit);
  if (early_exit) return *early_exit;
  const bool checking = !cl.check_level.empty();
  std::optional<ScratchDataDir> check_data;
  if (checking) {
    // A check loads the level as a headless run would and stops after its first frames;
    // it leaves the player's saved state alone.
    (IsSceneFilePath(cl.check_level) ? cl.scene_file : cl.scene) = cl.check_level;
    cl.headless = true;
    cl.frames = kCheckFrames;
    if (cl.data_dir.empty()) cl.data_dir = check_data.emplace().Path();
  }

  Log::SetStderrLevel(ParseLevel(cl.log_level));
  std::string assets_error;
  const auto assets = AssetRoots::Find(AssetRoots::BinaryDir(), cl.assets_dir, assets_error);
  if (!assets) {
    std::cerr << "zedrush: " << assets_error << "\n";
    return kExitBadInput;
  }
  for (const std::string& root : assets->roots) Resources::AddRoot(root);
  ProjectSettings::Load();

  std::vector<ScriptedInputEvent> timeline;
  if (!cl.input_file.empty()) {
    const auto text = ReadTextFile(cl.input_file);
    std::string error = "cannot be read";
    std::optional<std::vector<ScriptedInputEvent>> parsed;
    if (text) parsed = InputTimeline::Parse(*text, error);
    if (!parsed) {
      std::cerr << "zedrush: input file " << cl.input_file << ": " << error << "\n";
      return kExitBadInput;
    }
    timeline = std::move(*parsed);
  }

  std::string scene_name = "Logo";
  if (!cl.scene_file.empty()) {
    scene_name = fs::path(cl.scene_file).stem().string();
    // A scene file brings its folder's templates and assets along (after the game's own).
    Resources::AddRoot(fs::absolute(cl.scene_file).parent_path().string());
  } else if (!cl.scene.empty()) {
    scene_name = cl.scene;
  }
  if (cl.scene_file.empty() && !Resources::FindFile("Scenes/" + scene_name, {".json"})) {
    std::cerr << "zedrush: there is no scene \"" << scene_name << "\" in assets/Scenes\n";
    return kExitBadInput;
  }

  const bool headless = cl.headless;
  Application::SetHeadless(headless);
  // Declared before the engine, so it closes after everything that draws into it.
  std::unique_ptr<Window> window;
  std::optional<XErrorGuard> x_errors;
  // The autoplayer plays with keyboard and mouse, one or two players.
  const bool autoplay_two = cl.autoplay && cl.autoplay_players == 2;
  Application::SetAutoplayPlayers(cl.autoplay ? cl.autoplay_players : 0);
  Application::SetTwoPlayersRequested(cl.two_players || autoplay_two);
  Application::SetRequestedControlScheme(cl.desktop || cl.autoplay ? Application::ControlScheme::Desktop
                                         : cl.touch                ? Application::ControlScheme::Touch
                                                                   : Application::ControlScheme::Automatic);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  Engine engine;
  const std::string data_dir = cl.data_dir.empty() ? DefaultDataDir() : cl.data_dir;
  std::error_code ec;
  fs::create_directories(data_dir, ec);
  if (!cl.data_dir.empty() && ec) {
    std::cerr << "zedrush: --data-dir " << data_dir << " cannot be made (" << ec.message() << ")\n";
    return kExitBadInput;
  }
  Log::OpenFile((fs::path(data_dir) / "zedrush.log").string());
  if (cl.seed) {
    Random::Seed(*cl.seed);
    Random::LockSeed(true);
  }
  // A scripted run keeps its clock when it loses focus, so it ends on time; it opens
  // its window at the asked size and leaves the remembered one alone, so tests and
  // screenshots come out the same on every machine.
  const bool scripted_run = cl.seconds || cl.frames || !cl.input_file.empty();
  const std::string placement_file = (fs::path(data_dir) / WindowPlacement::kFileName).string();
  if (!headless) {
    WindowPlacement placement = scripted_run ? WindowPlacement{} : WindowPlacement::Load(placement_file);
    if (cl.window_size) {
      placement.width = cl.window_size->width;
      placement.height = cl.window_size->height;
      placement.fullscreen = false;
    }
    window = Window::Open("Zed Rush", placement);
    if (!window) {
      std::cerr << "zedrush: cannot open a window (" << SDL_GetError() << "); --headless runs without one\n";
      Log::CloseFile();
      return 1;
    }
    x_errors.emplace();
    // The sound device opens with the window, not in the first frame that plays a sound.
    engine.Module<AudioSystem>().Backend();
  } else if (cl.window_size) {
    Screen::SetSize(cl.window_size->width, cl.window_size->height);
  }
  // The dump records every line from here on; the window's own lines, which a
  // headless run has not, stay out of it.
  std::optional<StateDump> dump;
  if (!cl.dump_file.empty() || !cl.until_event.empty()) dump.emplace();
  SavedState::Store().Open(data_dir);
  if (!ApplyPrefs(cl.prefs)) return kExitBadInput;
  Application::RunStartupHooks();
  engine.Module<InputTimeline>().SetEvents(std::move(timeline));
  // Service callbacks from other threads run at the start of each frame.
  engine.Module<MainThreadQueue>();
  // Scripted events reach the input module before it samples, and widgets after it.
  InputModule& input = engine.Module<InputModule>();
  RenderModule& render = engine.Module<RenderModule>();
  engine.Module<UiModule>();
  engine.Module<AllocatorUpkeep>();
  if (std::string error; !cl.record_file.empty() && !input.StartRecording(cl.record_file, error)) {
    std::cerr << "zedrush: record file " << cl.record_file << ": " << error << "\n";
    return kExitBadInput;
  }
  const bool touch_run =
      Application::RequestedControlScheme() == Application::ControlScheme::Touch ||
      (Application::RequestedControlScheme() == Application::ControlScheme::Automatic && Application::HasTouchScreen());
  input.SetMouseEmulatesTouch(touch_run && !Application::HasTouchScreen());
  std::optional<SdlInputBackend> input_backend;
  if (window) {
    render.SetBackend(std::make_unique<SdlRenderBackend>(window->Renderer(), engine.Module<FontCache>()));
    input_backend.emplace(input, window->Handle());
  } else {
    // Nothing shows a headless frame; the screenshot at the end draws its own.
    render.SetDrawsEveryFrame(false);
  }
  FocusPolicy focus(input, touch_run, scripted_run);
  auto on_focus = [&focus](bool focused) { focus.OnFocusChanged(focused); };
  engine.SetSceneBuilder(MakeSceneBuilder(cl.scene_file));

  FrameLog frame_log;
  if (!cl.frame_log_file.empty() && !frame_log.Open(cl.frame_log_file)) return kExitBadInput;
  frame_log.Begin();
  if (!engine.LoadSceneNow(scene_name)) {
    std::cerr << "zedrush: scene \"" << scene_name << "\" could not be loaded\n";
    return kExitBadInput;
  }
  frame_log.End(0);

  FramePacer pacer(headless);
  while (!Application::IsQuitRequested()) {
    if (cl.frames && static_cast<long long>(Time::FrameCount()) >= *cl.frames) break;
    if (cl.seconds && Time::RealTime() + 1e-9 >= *cl.seconds) break;
    frame_log.Begin();
    if (window) window->PumpEvents([&](const SDL_Event& e) { input_backend->Handle(e); }, on_focus);
    if (focus.Suspended()) {
      Window::WaitForEvent(100);
      continue;
    }
    frame_log.PauseBegin();
    const double real_dt = pacer.NextFrame(Time::TargetFrameRate());
    frame_log.PauseEnd();
    engine.Tick(real_dt);
    frame_log.End(Time::FrameCount());
    switch (DesktopShortcuts::Read(input)) {
      case DesktopShortcuts::Action::ToggleFullscreen:
        if (window) window->ToggleFullscreen();
        break;
      // The same way out as closing the window: the loop ends and the game is stored.
      case DesktopShortcuts::Action::Quit: Application::Quit(); break;
      case DesktopShortcuts::Action::None: break;
    }
    if (!cl.until_event.empty() && dump->SawEvent(cl.until_event)) break;
    if (ScriptedInput::Rejection()) break;
  }
  if (const auto rejection = ScriptedInput::Rejection()) {
    std::cerr << "zedrush: input file " << cl.input_file << ": " << *rejection << "\n";
    if (!cl.dump_file.empty()) dump->Write(cl.dump_file);
    engine.Shutdown();
    Log::CloseFile();
    return kExitBadInput;
  }

  if (checking) {
    const Application::LevelCheck& check = Application::GetLevelCheck();
    std::vector<std::string> findings;
    if (check) {
      findings = check(scene_name);
    } else {
      findings.push_back("no level check is built into this program");
    }
    for (const std::string& line : findings) std::cout << line << "\n";
    if (findings.empty()) std::cout << "level " << scene_name << ": clean\n";
    std::cout.flush();
    engine.Shutdown();
    Log::CloseFile();
    return findings.empty() ? 0 : 1;
  }

  bool ok = true;
  if (!cl.screenshot_file.empty()) {
    if (window) {
      // The last frame again, read back before it is shown.
      render.RenderFrame(false);
      ok = render.Backend().SaveScreenshot(cl.screenshot_file);
    } else {
      ok = SaveOffscreenScreenshot(render, engine.Module<FontCache>(), cl.screenshot_file);
    }
  }
  if (!cl.dump_file.empty()) ok = dump->Write(cl.dump_file) && ok;
  if (window && !scripted_run) window->Placement().Save(placement_file);
  engine.Shutdown();
  Log::CloseFile();
  return ok ? 0 : 1;
}

}  // namespace zr
