// Whole-machine speed of the Berzerk board: a screen of bitmap bytes and
// colour blocks, six NMIs and two IRQs a frame whose routines read the
// collision and voice ports, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "boardlogic/berzerk.h"

#include "../tests/support/berzerk_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

void BM_BerzerkFrames(benchmark::State& state) {
    BerzerkScene s;
    std::vector<uint8_t> video(0x1000), colour(0x400);
    for (size_t i = 0; i < video.size(); i++) video[i] = static_cast<uint8_t>(i * 37 >> 2);
    for (size_t i = 0; i < colour.size(); i++) colour[i] = static_cast<uint8_t>(i * 0x11);
    s.blocks = {{0x5000, video}, {0x8400, colour}};
    s.steps = {{true, 0x4B, 0x0B}, {true, 0x44, 0x43}};
    s.port_reads = {0x4E, 0x44, 0x48};
    berzerk_reset_for_test();
    benchframes::run_frames(state, "berzerk", berzerk_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BerzerkFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
