// zr_sound_synth: renders the game's sound and music recipes (JSON) into WAV clips, and
// measures clips. The build runs it over assets/SoundRecipes; README.md beside this file
// describes the recipe format.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <variant>

#include "clip_analysis.hpp"
#include "music_recipe.hpp"
#include "recipe_error.hpp"
#include "recipe_node.hpp"
#include "sound_recipe.hpp"

namespace fs = std::filesystem;
using namespace zr::synth;

namespace {

// Reads and checks a recipe; a sound effect has "layers", music has "tracks".
std::variant<SoundRecipe, MusicRecipe> ReadRecipe(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw RecipeError("cannot be opened");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw RecipeError(std::string("not valid JSON: ") + e.what());
  }
  // The node points into json, so it can be used only while this function runs. The empty path
  // marks the root.
  const RecipeNode root(json, "");
  // Tracks are looked for first, so a file with both keys is read as music, and MusicRecipe::Parse
  // then refuses "layers" as an unknown key.
  if (root.Has("tracks")) return MusicRecipe::Parse(root);
  if (root.Has("layers")) return SoundRecipe::Parse(root);
  root.Fail("a recipe has \"layers\" (a sound effect) or \"tracks\" (music)");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Renders sound and music recipes (JSON) into 16-bit mono WAV clips, peak-normalised.\n"
      "  zr_sound_synth RECIPE.json -o OUT.wav       render one recipe\n"
      "  zr_sound_synth RECIPES... --out-dir DIR     render each to DIR/<recipe name>.wav\n"
      "  zr_sound_synth --check RECIPES...           only read the recipes\n"
      "  zr_sound_synth --analyse CLIPS...           length, peak, RMS, dominant frequency"};
  std::vector<std::string> inputs;
  std::string output;
  std::string out_dir;
  bool check = false;
  bool analyse = false;
  app.add_option("inputs", inputs, "Recipe files, or clips with --analyse")->required();
  app.add_option("-o,--output", output, "Output WAV (with a single recipe)");
  app.add_option("--out-dir", out_dir, "Folder for the WAVs, named after the recipes");
  app.add_flag("--check", check, "Read and validate the recipes without writing anything");
  app.add_flag("--analyse,--analyze", analyse, "Measure existing clips instead of rendering");
  CLI11_PARSE(app, argc, argv);

  // Analysis wins over the rendering options, which are ignored here. A clip that fails is counted
  // and the rest are still measured; the read errors already name the file.
  if (analyse) {
    int failed = 0;
    for (const std::string& file : inputs) {
      try {
        std::cout << fs::path(file).filename().string() << ": " << ClipAnalysis::Of(MonoClip::Read(file)).ToString()
                  << "\n";
      } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        ++failed;
      }
    }
    return failed ? 1 : 0;
  }
  // The two tests are equal when both outputs are given or neither is, so exactly one must be set.
  // Usage errors exit with 2, failed files with 1.
  if (!check && output.empty() == out_dir.empty()) {
    std::cerr << "give either -o OUT.wav (one recipe) or --out-dir DIR\n";
    return 2;
  }
  if (!output.empty() && inputs.size() != 1) {
    std::cerr << "-o takes exactly one recipe; use --out-dir for several\n";
    return 2;
  }

  int failed = 0;
  for (const std::string& file : inputs) {
    try {
      const auto recipe = ReadRecipe(file);
      // Parsing has done the validation by now, so a check ends before any rendering or writing.
      if (check) continue;
      const MonoClip clip = std::visit([](const auto& r) { return r.Render(); }, recipe);
      // With --out-dir out, the recipe sounds/hit.json goes to out/hit.wav; the recipe's own
      // folder is dropped.
      const fs::path target =
          output.empty() ? fs::path(out_dir) / fs::path(file).stem().concat(".wav") : fs::path(output);
      // A bare name such as hit.wav has an empty parent path, and there is no folder to create for
      // it.
      if (target.has_parent_path()) fs::create_directories(target.parent_path());
      clip.WriteWav(target.string());
    } catch (const std::exception& e) {
      // Recipe errors carry only the JSON path, so the file name is added here. The loop goes on,
      // and one bad recipe does not stop the others.
      std::cerr << file << ": " << e.what() << "\n";
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
