// Whole-machine speed of the Blue Print board: scrolled characters (some
// of high priority) and a full sprite list, the sound CPU handing over the
// switches with an AY playing; run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/blueprnt_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages blueprnt_bench_images() {
    BlueprntScene s;
    for (int i = 0; i < 1024; i += 2) s.cell(i, static_cast<uint8_t>(1 + (i & 1)), static_cast<uint8_t>(i & 0xFF));
    for (int k = 0; k < 32; k++) s.poke(static_cast<uint16_t>(0xA000 + k), static_cast<uint8_t>(3 * k));
    for (int n = 0; n < 64; n++) s.sprite(n, static_cast<uint8_t>(30 + 3 * n), 1, static_cast<uint8_t>(n << 6), static_cast<uint8_t>(4 * n));
    s.copy_dips = true;
    s.ay0 = {{7, 0x40}};
    s.ay1 = {{0, 100}, {7, 0x3E}, {8, 15}};
    return blueprnt_images(game_list[find_game("blueprnt")], s);
}

void BM_BlueprntFrames(benchmark::State& state) {
    benchframes::run_frames(state, "blueprnt", blueprnt_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_BlueprntFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
