/*
 * Hands the command line to zr::RunApp and returns its result as the exit code.
 */
#include "platform/app/app.hpp"

int main(int argc, char** argv) { return zr::RunApp(argc, argv); }
