// Whole-machine speed of the D-Day board: the three layers filled under a
// light map, mirrored rows and priority masks, both AYs playing; run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/dday_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages dday_bench_images() {
    DdayScene s;
    s.light_map.assign(512, 0);
    for (int r = 0; r < 14; r++) s.light_map[16 * r + (r & 7)] = 2;
    for (int i = 0; i < 1024; i += 3) s.middle(i, static_cast<uint8_t>(1 + 32 * (i % 8)));
    for (int i = 0; i < 1024; i += 5) s.background(i, static_cast<uint8_t>(1 + 32 * (i % 7)));
    for (int i = 0; i < 1024; i += 11) s.foreground(i, static_cast<uint8_t>(2 + 32 * (i % 5)));
    for (int row = 0; row < 32; row += 4) s.row_colour(row, 1);
    s.poke(0x7800, 0x50);
    s.poke(0x6400, 0), s.poke(0x6401, 100), s.poke(0x6400, 7), s.poke(0x6401, 0x3E), s.poke(0x6400, 8),
        s.poke(0x6401, 15);
    s.poke(0x6800, 0), s.poke(0x6801, 70), s.poke(0x6800, 7), s.poke(0x6801, 0x3E), s.poke(0x6800, 8),
        s.poke(0x6801, 15);
    return dday_images(game_list[find_game("dday")], s);
}

void BM_DdayFrames(benchmark::State& state) {
    benchframes::run_frames(state, "dday", dday_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_DdayFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
