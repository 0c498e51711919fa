// Whole-machine speed of the Gun Dealer board: both tile layers filled,
// the foreground scrolled and partly see-through, palette RAM set, the
// YM2203 playing; run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/gundealr_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages gundealr_bench_images() {
    GundealrScene s;
    for (int n = 0; n < 16; n++) s.colour(16 * n + 1, n, 15 - n, 8), s.colour(256 + 16 * n + 2, 15, n, 15 - n);
    std::vector<uint8_t> bg, fg;
    for (int i = 0; i < 1024; i++) bg.push_back(1), bg.push_back(static_cast<uint8_t>((i % 16) << 4));
    for (int i = 0; i < 2048; i++) fg.push_back(static_cast<uint8_t>(1 + (i & 1))), fg.push_back(static_cast<uint8_t>((i % 16) << 4));
    s.main.blocks = {{0xC800, bg}, {0xD000, fg}};
    s.main.late_pokes = {{0xC021, 0x10}};
    s.main.port_writes = {{0, 0}, {1, 100}, {0, 7}, {1, 0x3E}, {0, 8}, {1, 15}};
    return gundealr_images(game_list[find_game("gundealr")], s);
}

void BM_GundealrFrames(benchmark::State& state) {
    benchframes::run_frames(state, "gundealr", gundealr_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_GundealrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
