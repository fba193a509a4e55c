#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/engine_module.hpp"

namespace zr {

// Callbacks that service SDKs deliver on their own threads, carried over to the main
// thread: Post may be called from any thread; the queue runs what was posted at the
// start of the next frame (the input phase), in posting order. A callback that posts
// again runs in the frame after. Callbacks still waiting when the engine ends are
// dropped with it. The runner creates the module before the first frame.
class MainThreadQueue : public EngineModule {
 public:
  ~MainThreadQueue() override;

  static void Post(std::function<void()> callback);
  static std::size_t Pending();

  void OnInput() override;
};

}  // namespace zr
