/*
 * Turns raw bytes into the file or arguments a loader expects and runs that loader on them.
 * Prepare must run first: it names the scratch folder and puts it ahead of the other resource
 * roots, so a lookup of kResourceName finds the input just written. Feed then picks the loader,
 * and the cases that need game modules build an Engine of their own, so objects from one input do
 * not live on into the next. The scratch path and the project settings are shared by the whole
 * process, which is why the settings case restores them.
 */
#include "fuzz_loaders.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/anim/animator_controller.hpp"
#include "platform/app/command_line.hpp"
#include "platform/app/input_timeline.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/asset.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input_settings.hpp"
#include "platform/physics/layer_collision_matrix.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/sorting_layers.hpp"
#include "services/advert_settings.hpp"
#include "ui/menu/game_links.hpp"

namespace fs = std::filesystem;

namespace zr::fuzz {
namespace {

// The resource path every input is written under, in the scratch root.
constexpr const char* kResourceName = "FuzzInput";

// Empty until Prepare has run, which is also how Prepare knows its work is done. While it is
// empty, WriteInput would write relative to the working directory.
std::string& Scratch() {
  static std::string dir;
  return dir;
}

// The stream is a temporary, closed at the end of its statement, so the bytes are on disk before a
// loader opens the file. Truncating matters because inputs reuse the same name.
std::string WriteInput(const std::string& relative, std::string_view bytes) {
  const fs::path file = fs::path(Scratch()) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

void Frames(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60.0);
}

// Splits at newlines, so "a\n\nb" gives zedrush, a, an empty argument and b. Answers the parser's
// exit code if it sets one, 2 for a preference that cannot be parsed or stored, else 0.
int FeedCommandLine(std::string_view bytes) {
  // One argument a line, as a shell would hand them over.
  std::vector<std::string> args{"zedrush"};
  std::string current;
  for (char c : bytes) {
    if (c == '\n') {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) args.push_back(current);
  // The pointers lead into the strings of args, which must not change from here on. The closing
  // null is not counted in the size passed to Parse, as for main.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::optional<int> exit_code;
  const CommandLine cl = CommandLine::Parse(static_cast<int>(args.size()), argv.data(), exit_code);
  if (exit_code) return *exit_code;
  Engine engine;
  SavedStateStore& store = engine.Module<SavedStateStore>();
  store.Open((fs::path(Scratch()) / "prefs").string());
  for (const std::string& text : cl.prefs) {
    std::string error;
    const auto p = PrefAssignment::Parse(text, error);
    if (!p) return 2;
    // Stays false if a setter refuses the key or the value, which counts as a bad command line
    // just like a parse error.
    bool stored = false;
    switch (p->type) {
      case PrefAssignment::Type::Int: stored = store.SetInt(p->key, p->int_value); break;
      case PrefAssignment::Type::Float: stored = store.SetFloat(p->key, p->float_value); break;
      case PrefAssignment::Type::String: stored = store.SetString(p->key, p->string_value); break;
    }
    if (!stored) return 2;
  }
  store.Flush();
  return 0;
}

}  // namespace

// A new Loader value needs an entry here as well as a case in Feed; the name must match its corpus
// folder.
const std::vector<LoaderInfo>& AllLoaders() {
  static const std::vector<LoaderInfo> all = {
      {Loader::Scene, "scene"},       {Loader::Template, "template"},        {Loader::Item, "item"},
      {Loader::Animator, "animator"}, {Loader::Settings, "settings"},        {Loader::SavedState, "saved_state"},
      {Loader::Timeline, "timeline"}, {Loader::CommandLine, "command_line"},
  };
  return all;
}

void Prepare() {
  // Further calls return here, so each test may call Prepare without adding the roots twice.
  if (!Scratch().empty()) return;
  // The process id keeps fuzzers that run side by side out of each other's folders.
  Scratch() = (fs::temp_directory_path() / ("zr_fuzz_" + std::to_string(::getpid()))).string();
  fs::create_directories(Scratch());
  // Scratch() was first called above, so its string is destroyed after this handler has run and
  // the path is still valid here. The error code keeps a failed removal from throwing during exit.
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Scratch(), ec);
  });
  // Copied before the roots are cleared, then added back behind the scratch folder.
  const std::vector<std::string> roots = Resources::Roots();
  Resources::ClearRoots();
  Resources::AddRoot(Scratch());
  for (const std::string& dir : roots) Resources::AddRoot(dir);
}

const std::string& ScratchDir() { return Scratch(); }

int Feed(Loader loader, std::string_view bytes) {
  switch (loader) {
    case Loader::Scene: {
      const std::string file = WriteInput(std::string(kResourceName) + ".json", bytes);
      Engine engine;
      // Frames are played only for a scene that loaded; a refused one ends the run with 0 as well,
      // since refusing is a proper answer.
      if (ObjectBuilder::LoadScene(file, engine.ActiveScene())) Frames(engine, 2);
      return 0;
    }
    case Loader::Template: {
      WriteInput(std::string(kResourceName) + ".json", bytes);
      Engine engine;
      if (const Object* tmpl = Resources::LoadTemplate(kResourceName)) {
        Instantiate(*tmpl, Vector3{}, 0.0f);
        Frames(engine, 2);
      }
      return 0;
    }
    case Loader::Item: {
      WriteInput(std::string(kResourceName) + ".json", bytes);
      Engine engine;
      Resources::LoadAsset(kResourceName);
      return 0;
    }
    case Loader::Animator: {
      WriteInput(std::string(kResourceName) + ".json", bytes);
      Engine engine;
      AnimatorController::Load(kResourceName);
      return 0;
    }
    case Loader::Settings: {
      WriteInput("ProjectSettings.json", bytes);
      ProjectSettings::Load();
      // Every reader of the file.
      ProjectSettings::NameToLayer("Player");
      LayerCollisionMatrix::FromProjectSettings();
      SortingLayers::FromProject();
      InputSettings::FromProject();
      AdvertSettings::FromProject();
      FontCache::DefaultFontFile();
      for (const char* page : {GameLinks::STORE_PAGE, GameLinks::DEVELOPER_PAGE, GameLinks::TWITTER, GameLinks::VK}) {
        GameLinks::Address(page);
      }
      // The settings outlive this call, so the input is deleted and the file is loaded again;
      // otherwise the next input would run under these settings.
      fs::remove(fs::path(Scratch()) / "ProjectSettings.json");
      ProjectSettings::Load();
      return 0;
    }
    case Loader::SavedState: {
      const fs::path dir = fs::path(Scratch()) / "saved";
      // Starts from an empty folder, so nothing an earlier input left beside its save can affect
      // this one.
      fs::remove_all(dir);
      WriteInput("saved/" + std::string(SavedStateStore::kFileName), bytes);
      Engine engine;
      SavedStateStore& store = engine.Module<SavedStateStore>();
      store.Open(dir.string());
      // Reads each key both as a number and as text, whatever type it holds, to drive the
      // conversions too.
      for (const auto& [key, value] : store.Values()) {
        store.GetInt(key);
        store.GetString(key);
      }
      store.SetInt("LEVEL", store.GetInt("LEVEL") / 2 + 1);  // changed, and never past an int
      // Must come before the second Open, which is there to read the file this store has written.
      store.Flush();
      // The next start reads what this one wrote.
      store.Open(dir.string());
      return 0;
    }
    case Loader::Timeline: {
      std::string error;
      // The message is dropped here; only acceptance or refusal shows in the exit code.
      return InputTimeline::Parse(std::string(bytes), error) ? 0 : 2;
    }
    case Loader::CommandLine: return FeedCommandLine(bytes);
  }
  return 0;
}

}  // namespace zr::fuzz
