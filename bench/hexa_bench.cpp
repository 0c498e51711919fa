// Whole-machine speed of the Hexa board: every cell filled, the switches
// read through the AY every frame, the AY playing; run headless through the launcher
// with frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/hexa_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages hexa_bench_images() {
    HexaScene s;
    std::vector<uint8_t> cells;
    for (int n = 0; n < 1024; n++) cells.push_back(static_cast<uint8_t>((n % 32) << 3)), cells.push_back(1);
    s.main.blocks = {{0xE000, cells}};
    s.main.reads = {0xD001, 0x8000};
    s.poke(0xD000, 0), s.poke(0xD001, 100), s.poke(0xD000, 7), s.poke(0xD001, 0x3E), s.poke(0xD000, 8),
        s.poke(0xD001, 15);
    return hexa_images(game_list[find_game("hexa")], s);
}

void BM_HexaFrames(benchmark::State& state) {
    benchframes::run_frames(state, "hexa", hexa_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_HexaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
