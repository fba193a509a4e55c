#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/data/resources.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zr::Log::SetStderrLevel(zr::LogLevel::Error);
  // Tests run like the headless runner: no sound device unless a test opens one itself.
  zr::Application::SetHeadless(true);
  zr::Resources::AddRoot(ZR_FIXTURE_DIR);
  zr::Resources::AddRoot(ZR_ASSET_DIR);
  zr::Resources::AddRoot(ZR_GENERATED_ASSET_DIR);
  // The pictures the tests (and the game runs they start) rasterise stay out of the
  // user's cache folder.
  const std::filesystem::path cache =
      std::filesystem::temp_directory_path() / ("zr_tests_cache_" + std::to_string(::getpid()));
  ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(cache, ignored);
  return result;
}
