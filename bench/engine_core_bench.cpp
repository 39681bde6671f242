// Frame-step cost of the object model and of timed sequences.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

using namespace Engine;

class Spinner : public Component {
 public:
  float angle = 0;

 protected:
  // At a delta of 1/60 s this adds 1.5 a step, so each component does one small piece of
  // arithmetic.
  void Update() override { angle += 90.f * GetWorld().GetTime().DeltaTime(); }
};

void BM_FrameStepWithPerFrameComponents(benchmark::State& state) {
  World world(std::make_unique<VirtualClock>(1.0 / 60.0));
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) world.CreateObject("Spinner").AddComponent<Spinner>();
  // One step before timing keeps first-frame work out of the measured loop.
  world.Step();
  for (auto _ : state) world.Step();
  // Items are component updates, not steps, so the 1,000 and 10,000 runs compare per component.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameStepWithPerFrameComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Pulser : public Component {
 public:
  // Never returns: a resume adds one beat and waits again, so the number of live sequences stays
  // constant while timing runs.
  Coroutine Pulse() {
    while (true) {
      co_await NextFrame();
      ++beats;
    }
  }
  long beats = 0;
};

// 10,000 sequences each waiting one frame and resuming, every frame.
void BM_TenThousandSequencesResuming(benchmark::State& state) {
  World world(std::make_unique<VirtualClock>(1.0 / 60.0));
  Pulser& host = world.CreateObject("Host").AddComponent<Pulser>();
  for (int i = 0; i < 10000; ++i) host.StartCoroutine(host.Pulse());
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandSequencesResuming)->Unit(benchmark::kMicrosecond);

// Timed waits that mostly do not end yet: the cost of checking them.
void BM_TenThousandTimedWaits(benchmark::State& state) {
  World world(std::make_unique<VirtualClock>(1.0 / 60.0));
  struct Waiter : Component {
    // Taken by value so the coroutine frame keeps its own copy; a reference to the caller's
    // temporary would dangle after the first suspension.
    Coroutine Loop(double s) {
      while (true) co_await WaitSeconds(s);
    }
  };
  Waiter& host = world.CreateObject("Host").AddComponent<Waiter>();
  // Waits run from 0.10 to 0.59 s, 200 sequences for each length, or roughly 6 to 36 steps of 1/60
  // s.
  for (int i = 0; i < 10000; ++i) host.StartCoroutine(host.Loop(0.1 + (i % 50) * 0.01));
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandTimedWaits)->Unit(benchmark::kMicrosecond);

}  // namespace
