// The time and the allocations of one pass of the real loop, on the in-memory backend.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "snow_screen/frm_main.h"
#include "tests/memory_backend.h"

namespace {

using namespace tests;

std::size_t allocations = 0;

// Makes each wait of the loop the end of one iteration.
class MeasuringDisplay final : public MemoryDisplay {
 public:
  explicit MeasuringDisplay(benchmark::State& state)
      : MemoryDisplay({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}),
        state_(state) {
    At(std::chrono::hours(1'000'000), [] {});
  }

  // Sending the pixels is a real display's cost, which running_cost measures.
  void ShowPixels(const Bitmap& /*surface*/, const Changes& /*changes*/) override {}

  std::vector<Event> WaitForEvents(Instant deadline) override {
    if (now < std::chrono::seconds(2)) return MemoryDisplay::WaitForEvents(deadline);
    if (state_.iterations() == 0) {
      allocations = 0;
      start_ = std::chrono::steady_clock::now();
    }
    if (!state_.KeepRunning()) {
      Report(static_cast<double>(allocations));
      return {CloseRequested{}};
    }
    now = deadline.time_since_epoch();
    return {};
  }

 private:
  void Report(double allocated) {
    const auto frames = (std::chrono::steady_clock::now() - start_) * 1.0 / kFramePeriod;
    state_.counters["%_of_frame"] = {100 * frames, benchmark::Counter::kAvgIterations};
    state_.counters["allocations"] = allocated;
  }

  benchmark::State& state_;
  Instant start_;
};

// The clock's tick is no part of a pass.
struct FormWithoutClock : snow::frmMain {
  FormWithoutClock(Display& display, System& system, Random& random)
      : frmMain(display, system, random) {
    Timer2.Disable();
  }
};

void OnePass(benchmark::State& state) {
  MeasuringDisplay display(state);
  MemorySystem system;
  StandardRandom random;
  FormWithoutClock(display, system, random).Run();
}

// Ten minutes of snow each.
BENCHMARK(OnePass)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Iterations(36000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  void* memory = std::malloc(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

BENCHMARK_MAIN();
