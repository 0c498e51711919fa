// Whole-machine speed of the Seibu V30 boards: raiden (and dynduke) with both V30s idling
// on HLT between their vblank interrupts, a full background and foreground,
// a text layer, 64 sprites and the sound Z80 keying a YM3812 tone and an
// OKIM6295 phrase under its timer interrupt; run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i86_emitter.cpp"
#include "../tests/support/seibu_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_RaidenFrames(benchmark::State& state) {
    vt::V30Program main, sub;
    for (int c = 0; c < 64; c++) {
        sub.pokes.push_back({0x3000u + 2u * uint32_t(c * 13), uint8_t(c * 5)});
        sub.pokes.push_back({0x3001u + 2u * uint32_t(c * 13), uint8_t(c & 15)});
    }
    sub.fills = {{0x02000, 1024, 0x1003}, {0x02800, 1024, 0x2005}};
    main.fills = {{0x0C000, 1024, 0x0203}};
    for (int i = 0; i < 64; i++) {
        const uint8_t bytes[8] = {uint8_t(20 + 3 * i), uint8_t(i & 15), uint8_t(1 + i), 0, uint8_t(7 * i), 0x40, 0, 0x0F};
        for (int b = 0; b < 8; b++) main.pokes.push_back({0x7000u + 8u * uint32_t(i) + uint32_t(b), bytes[b]});
    }
    main.pokes.push_back({0x0D060, 3});  // background x scroll
    vt::SeibuZ80Program z;
    z.tone = true;
    z.sample = true;
    z.ym_timer = true;
    const vt::RegionImages images = vt::seibu_images("raiden", main, sub, z);
    benchframes::run_frames(state, "raiden", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RaidenFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// dynduke: the same load on its maps (silent: no sound CPU).
void BM_DyndukeFrames(benchmark::State& state) {
    vt::V30Program main, sub;
    for (int c = 0; c < 64; c++) {
        sub.pokes.push_back({0x7000u + 2u * uint32_t(c * 13), uint8_t(c * 5)});
        sub.pokes.push_back({0x7001u + 2u * uint32_t(c * 13), uint8_t(c & 15)});
    }
    sub.fills = {{0x06000, 1024, 0x1003}, {0x06800, 1024, 0x2005}};
    main.fills = {{0x0C000, 1024, 0x0203}};
    for (int i = 0; i < 64; i++) {
        const uint8_t bytes[8] = {uint8_t(20 + 3 * i), uint8_t(i & 31), uint8_t(1 + i), 0, uint8_t(7 * i),
                                  uint8_t((i & 3) << 5), 0, 0x0F};
        for (int b = 0; b < 8; b++) main.pokes.push_back({0x7000u + 8u * uint32_t(i) + uint32_t(b), bytes[b]});
    }
    const vt::RegionImages images = vt::seibu_images("dynduke", main, sub, {});
    benchframes::run_frames(state, "dynduke", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DyndukeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
