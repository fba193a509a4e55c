// What a frame of the object model and the bus costs, for the record.
#include <benchmark/benchmark.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

class Spinner : public Component {
  ZR_CLASS(Spinner)
 public:
  void OnUpdate() override { GetTransform().Rotate(1.0f); }
  void OnHit(float d) { hits += d; }
  float hits = 0;
};
ZR_REGISTER_CLASS(Spinner);

// A frame of 5,000 objects, each under a parent, each turning a little in OnUpdate.
void BM_FrameOf5000Objects(benchmark::State& state) {
  Log::SetStderrLevel(LogLevel::Error);
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count / 10; ++i) {
    Object* group = engine.CreateObject("group");
    for (int j = 0; j < 10; ++j) engine.CreateObject("item", group)->AddComponent<Spinner>();
  }
  engine.Tick(1.0 / 60);
  for (auto _ : state) engine.Tick(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOf5000Objects)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One bus event heard by many listeners, as "Dmg" is by every gauge and meter.
void BM_BroadcastToListeners(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* s = engine.CreateObject("listener")->AddComponent<Spinner>();
    Messenger::AddListener("Dmg", s, &Spinner::OnHit);
  }
  for (auto _ : state) Messenger::Broadcast("Dmg", 1.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BroadcastToListeners)->Arg(1)->Arg(100);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
