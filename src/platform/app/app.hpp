#pragma once

namespace zr {

// The zedrush program: parses the command line, sets the engine up, runs frames
// until the run's end and tears everything down in order. Returns the exit code:
// 0, or 2 for a scene that does not exist or a malformed input file.
int RunApp(int argc, char** argv);

}  // namespace zr
