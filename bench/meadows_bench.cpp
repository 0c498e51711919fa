// Whole-machine speed of the Meadows board (deadeye: two S2650s, the game
// CPU rewriting its video RAM and moving a sprite, the sound CPU driving its
// counters and DAC) and the Lazer Command board (lazercmd: its program
// moving the marker and toggling the sound bit over a full grid); run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/meadows_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

using namespace vt;
using namespace vt::s26;

RegionImages deadeye_images() {
    MeadowsScene s;
    for (int i = 0; i < 960; i++) s.video[size_t(i)] = uint8_t(i % 3);
    s.pokes = {{0x0D08, 0x01}, {0x0D04, 100}};
    s.sound_pokes = {{0x0C01, 0xE5}, {0x0C02, 0x40}, {0x0C03, 0x0F}};
    s.later_senses = 255;
    s.main_loop = 0x0100;
    RegionImages im = meadows_images(s);
    // The game CPU's loop: video RAM rewritten from a moving value, the
    // sprite's x from it too.
    S2650Emitter e(0x0100);
    e.i(LOD, 2, 0);
    const uint16_t outer = e.here();
    e.i(LOD, 1, 0);
    const uint16_t inner = e.here();
    e.z(LOD, 2);  // R0 = R2
    e.a(STR, 1, 0x1C00, INDEX);
    e.rel_to(BIR, 1, inner);
    e.z(LOD, 2).a(STR, 0, 0x0D00);
    e.i(ADD, 2, 1);
    e.babs(BCT, UN, outer);
    std::copy(e.image().begin() + 0x100, e.image().begin() + 0x200, im[MEMREGION_CPU1].begin() + 0x100);
    return im;
}

RegionImages lazercmd_bench_images() {
    LazercmdScene s;
    for (int i = 0; i < 736; i++) s.video[size_t(i)] = uint8_t(i * 7);
    s.main_loop = 0x0600;
    RegionImages im = lazercmd_images(s);
    // The loop: the marker moves and the sound bit toggles.
    S2650Emitter e(0x0600);
    const uint16_t top = e.here();
    e.i(ADD, 1, 1).z(STR, 1);  // R1 += 1, R0 = R1
    e.a(STR, 1, 0x1F02).a(STR, 1, 0x1F01).a(STR, 1, 0x1F00);
    e.rel_to(BCT, UN, top);
    std::vector<uint8_t>& rom = im[MEMREGION_CPU1];
    for (uint16_t a = 0x0600; a < e.here(); a++) {
        const uint8_t inverted = uint8_t(~e.image()[a]);
        rom[a] = inverted >> 4;
        rom[0x1000 + a] = inverted & 0x0F;
    }
    return im;
}

void BM_DeadeyeFrames(benchmark::State& state) {
    benchframes::run_frames(state, "deadeye", deadeye_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_DeadeyeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LazercmdFrames(benchmark::State& state) {
    benchframes::run_frames(state, "lazercmd", lazercmd_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_LazercmdFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
