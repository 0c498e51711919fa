// Whole-machine speed of the silent V33 boards: gunforce (M92, 256
// interrupt calls a frame, three playfields and sprites drawn at line 248)
// and dsoccr94 (M107, four playfields drawn at vblank), each program idling
// on HLT between interrupts; run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i86_emitter.cpp"
#include "../tests/support/m72_scenes.cpp"
#include "../tests/support/m92_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

uint8_t pen(int set, int n, int x, int y) { return set == 0 ? vt::m72_tile_pen(n, x, y) : vt::m72_sprite_pen(n, x, y); }

// Every layer filled, 32 sprites, colours in the given palette.
vt::V33Scene scene(uint32_t palette, bool m107) {
    vt::V33Scene s;
    for (int c = 0; c < 96; c++) {
        const uint16_t w = vt::xbgr555(c & 31, 31 - (c & 31), (3 * c) & 31);
        s.pokes.push_back({palette + 2 * uint32_t(c), uint8_t(w)}), s.pokes.push_back({palette + 2 * uint32_t(c) + 1, uint8_t(w >> 8)});
    }
    s.fills.push_back({0xD0000, 4096, 1, 1});
    s.fills.push_back({0xD4000, 4096, 2, 2});
    s.fills.push_back({0xD8000, 4096, 3, 0x83});
    for (int i = 0; i < 32; i++) {
        const int x = 100 + 8 * i, y = 150 + 5 * i;
        const uint8_t b[8] = {uint8_t(y), uint8_t(y >> 8), 1, 0, 4, 0, uint8_t(x), uint8_t(x >> 8)};
        for (int k = 0; k < 8; k++) s.pokes.push_back({0xF8000 + 8 * uint32_t(i) + uint32_t(k), b[k]});
    }
    if (m107) {
        s.start = {{0x91, 0}, {0x93, 4}, {0x95, 8}, {0x97, 12}, {0xB0, 0}};
    } else {
        s.pokes.push_back({0xF9000, 256 - 32});
        s.start = {{0x98, 0x00}, {0x9A, 0x01}, {0x9C, 0x02}};
        s.vblank_ports = {};
        s.pokes.push_back({0xF9800, 0});
    }
    return s;
}

void BM_GunforceFrames(benchmark::State& state) {
    const vt::RegionImages images = vt::v33_images("gunforce", scene(0xF8800, false), pen);
    benchframes::run_frames(state, "gunforce", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GunforceFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Dsoccr94Frames(benchmark::State& state) {
    const vt::RegionImages images = vt::v33_images("dsoccr94", scene(0xF9000, true), pen);
    benchframes::run_frames(state, "dsoccr94", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Dsoccr94Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
