// Whole-machine speed of the Shanghai board: the V30 program draws through
// the HD63484 model (a full-screen fill, rectangles and a copy), then idles
// on HLT between vblank interrupts while the window of 384 x 280 bytes is
// shown every frame; run headless through the launcher with frame skipping
// and throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i86_emitter.cpp"
#include "../tests/support/shanghai_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_ShanghaiFrames(benchmark::State& state) {
    vt::ShanghaiProgram p;
    p.command({0x0400, 0x0004, 0xB000});
    p.command({0x5800, 0x0003, 191, uint16_t(-279)});
    p.command({0x0800, 0x001C});
    p.command({0x8000, 10, 10});
    p.command({0xC000, 140, 60});
    p.command({0x8000, 200, 50});
    p.command({0xE000, 10, 10, 100, 40});
    const vt::RegionImages images = vt::shanghai_images(p);
    benchframes::run_frames(state, "shanghai", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ShanghaiFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
