#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr::fuzz {

// Every loader of the game, fed raw bytes the way it meets a file: each call writes the
// bytes where that loader looks, loads them in a fresh engine over the shipped assets
// and plays a couple of frames with whatever came out. The fuzz targets and the
// regression cases share them.
enum class Loader { Scene, Template, Item, Animator, Settings, SavedState, Timeline, CommandLine };

struct LoaderInfo {
  Loader loader;
  const char* name;  // the fuzz target's name and its corpus folder
};
const std::vector<LoaderInfo>& AllLoaders();

// Once per process: puts a scratch folder (removed at exit) in front of the resource
// roots already set.
void Prepare();
// The scratch folder of this process.
const std::string& ScratchDir();

// Runs one input; answers the exit code the runner would give for a command line or
// an input timeline (0 or 2), else 0.
int Feed(Loader loader, std::string_view bytes);

}  // namespace zr::fuzz
