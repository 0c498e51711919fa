// Whole-machine speed of the Route 16 and Stratovox boards: both Z80s
// filling parts of their planes, the first CPU changing a latch once (every
// byte of both planes redrawn then), run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

#include "core/romload.h"

namespace {

vt::RegionImages busy(const char* game) {
    const GameEntry* g = game_list[vt::find_game(game)];
    vt::RegionImages im = vt::blank_regions(g);
    vt::Z80BoardScene s0, s1;
    s0.ram = s1.ram = 0x4000;
    std::vector<uint8_t> plane(0x800);
    for (size_t i = 0; i < plane.size(); i++) plane[i] = uint8_t(i * 37);
    s0.blocks = {{0x8000, plane}, {0x9000, plane}};
    s1.blocks = {{0x8800, plane}, {0xA000, plane}};
    s0.pokes = {{0x4800, 0x04}, {0x5000, 0x01}};
    s0.late_pokes = {{0x4800, 0x08}};
    vt::build_scene_program(s0, im[MEMREGION_CPU1]);
    vt::build_scene_program(s1, im[MEMREGION_CPU2]);
    im[MEMREGION_CPU1].resize(0x10000);
    im[MEMREGION_CPU2].resize(0x10000);
    for (int q = 0; q < 0x200; q++) im[MEMREGION_PROMS][size_t(q)] = uint8_t((q + q / 4) & 7);
    return im;
}

void BM_Route16Frames(benchmark::State& state) { benchframes::run_frames(state, "route16", busy("route16"), 2850); }
BENCHMARK(BM_Route16Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StratvoxFrames(benchmark::State& state) { benchframes::run_frames(state, "stratvox", busy("stratvox"), 2850); }
BENCHMARK(BM_StratvoxFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
