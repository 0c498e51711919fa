// Whole-machine speed of the Vastar board: both backgrounds and the
// foreground filled, column scrolls and sprites, the second CPU released and
// its AY playing; run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/vastar_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages vastar_bench_images() {
    VastarScene s;
    for (int i = 0; i < 1024; i += 3) s.poke(static_cast<uint16_t>(0x9800 + i), 1), s.poke(static_cast<uint16_t>(0x8800 + i + 1), 1);
    for (int i = 64; i < 1024; i += 4) s.poke(static_cast<uint16_t>(0xCC00 + i), 1);
    for (int k = 0; k < 32; k++) s.poke(static_cast<uint16_t>(0xC7E0 + k), static_cast<uint8_t>(4 * k));
    for (int n = 0; n < 32; n++) s.sprite(n, static_cast<uint8_t>(40 + 6 * n), static_cast<uint8_t>(4 * (n & 3)), n & 8, static_cast<uint8_t>(n), static_cast<uint8_t>(7 * n));
    s.poke(0xC000, 3);
    s.ay = {{0, 100}, {7, 0x3E}, {8, 15}};
    return vastar_images(game_list[find_game("vastar")], s);
}

void BM_VastarFrames(benchmark::State& state) {
    benchframes::run_frames(state, "vastar", vastar_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_VastarFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
