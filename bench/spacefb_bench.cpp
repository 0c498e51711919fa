// Whole-machine speed of the Space Firebird board: a full bank of sprites
// and bullets, the I8035 playing a square on its DAC; run headless through
// the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/spacefb_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages spacefb_bench_images() {
    SpacefbScene s;
    for (int n = 0; n < 128; n++)
        s.object(0, n, static_cast<uint8_t>(2 * n), static_cast<uint8_t>(20 + n), static_cast<uint8_t>(n & 1),
                 static_cast<uint8_t>((n & 1 ? 0x20 : 0x40) | (n & 3)));
    s.sound = spacefb_square_program();
    return spacefb_images(game_list[find_game("spacefb")], s);
}

void BM_SpacefbFrames(benchmark::State& state) {
    benchframes::run_frames(state, "spacefb", spacefb_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_SpacefbFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
