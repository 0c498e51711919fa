// Whole-machine speed of the Q*bert board with sound board 1: the synthetic
// 8086 program (every cell of the character layer, 62 sprites) with the
// sound CPU idling, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/gottlieb_scenes.cpp"
#include "../tests/support/i86_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_QbertFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::GottliebScene scene;
    for (int i = 0; i < 62; i++)
        scene.sprites.push_back({static_cast<uint8_t>(20 + 3 * i), static_cast<uint8_t>(10 + 4 * i),
                                 static_cast<uint8_t>(1 + i % 3)});
    scene.reads = {0x5800, 0x5801, 0x5804};
    const vt::RegionImages images = vt::gottlieb_images("qbert", scene);
    benchframes::run_frames(state, "qbert", images, frames);
}
BENCHMARK(BM_QbertFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
