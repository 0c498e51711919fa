// Whole-machine speed of the Ping Pong board: the synthetic program (every
// character cell, 20 sprites, both interrupt gates open) and an SN76496
// tone, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/pingpong_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_PingpongFrames(benchmark::State& state) {
    vt::PingpongScene s;
    for (size_t n = 0; n < 0x400; n++) s.video[n] = static_cast<uint8_t>(1 + n % 2), s.attr[n] = static_cast<uint8_t>(n & 0xDF);
    for (int i = 0; i < 20; i++)
        s.sprites.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(241 - 30 - 9 * i), static_cast<uint8_t>(1 + i % 2),
                             static_cast<uint8_t>(10 + 11 * i)});
    s.pokes = {{0xA000, 0x0C}, {0xA400, 0x80}, {0xA400, 0x04}, {0xA400, 0x90}};
    benchframes::run_frames(state, "pingpong", vt::pingpong_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PingpongFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
