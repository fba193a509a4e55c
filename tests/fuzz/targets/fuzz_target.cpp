// A libFuzzer target for one loader, chosen by ZR_FUZZ_LOADER when it is built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_loaders.hpp"
#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/data/resources.hpp"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // Error lines are what every bad input makes: keep the output to crashes.
  zr::Log::SetStderrLevel(static_cast<zr::LogLevel>(static_cast<int>(zr::LogLevel::Error) + 1));
  zr::Application::SetHeadless(true);
  zr::Resources::AddRoot(ZR_ASSET_DIR);
  zr::Resources::AddRoot(ZR_GENERATED_ASSET_DIR);
  zr::fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zr::fuzz::Feed(zr::fuzz::Loader::ZR_FUZZ_LOADER, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
