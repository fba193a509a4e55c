#include <gtest/gtest.h>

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
  return RUN_ALL_TESTS();
}
