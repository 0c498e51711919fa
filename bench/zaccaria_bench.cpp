// Whole-machine speed of the Zaccaria board: the Z80 with every character
// cell and both sprite lists in use, both M6802s idling, run headless through
// the launcher with frame skipping and throttling off and sound on, reported
// as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

#include "core/romload.h"
#include "video/gfxdecode.h"

namespace {

void BM_MonymonyFrames(benchmark::State& state) {
    const GameEntry* g = game_list[vt::find_game("monymony")];
    vt::RegionImages im = vt::blank_regions(g);
    vt::Z80BoardScene s;
    s.ram = 0x7000;
    s.irq_enable = 0x6C07;
    std::vector<uint8_t> video(0x400), col(0x400), attrs(0x40), sp(0x20), sp2(0x3C);
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(1 + i % 2), col[i] = uint8_t(i % 16);
    for (size_t i = 0; i < attrs.size(); i++) attrs[i] = uint8_t(i * 3);
    for (size_t i = 0; i < sp.size(); i += 4) sp[i] = uint8_t(40 + i * 5), sp[i + 1] = 2, sp[i + 2] = 1, sp[i + 3] = uint8_t(i * 7);
    for (size_t i = 0; i < sp2.size(); i += 4) sp2[i] = uint8_t(30 + i * 3), sp2[i + 1] = 2, sp2[i + 2] = 2, sp2[i + 3] = uint8_t(i * 4);
    s.blocks = {{0x6000, video}, {0x6400, col}, {0x6800, attrs}, {0x6840, sp}, {0x6881, sp2}};
    vt::build_scene_program(s, im[MEMREGION_CPU1]);
    im[MEMREGION_CPU1].resize(0x10000);
    // Both audio CPUs: BRA * from their reset vectors.
    im[MEMREGION_CPU2][0xF000] = 0x20, im[MEMREGION_CPU2][0xF001] = 0xFE;
    im[MEMREGION_CPU2][0xFFFE] = 0xF0, im[MEMREGION_CPU2][0xFFFF] = 0x00;
    im[MEMREGION_CPU3][0xE000] = 0x20, im[MEMREGION_CPU3][0xE001] = 0xFE;
    im[MEMREGION_CPU3][0xFFFE] = 0xE0, im[MEMREGION_CPU3][0xFFFF] = 0x00;
    const GraphicsDecodeEntry* sets = g->drv->gfxdecodeinfo;
    vt::encode_graphics_set(im[MEMREGION_GFX1], sets[0], [](int c, int x, int) { return uint8_t(c == 1 ? 1 + x % 7 : 0); });
    vt::encode_graphics_set(im[MEMREGION_GFX1], sets[1], [](int c, int, int y) { return uint8_t(c == 2 ? 1 + y % 7 : 0); });
    for (int i = 0; i < 0x400; i++) im[MEMREGION_PROMS][size_t(i)] = uint8_t(i * 5 + 3);
    benchframes::run_frames(state, "monymony", im, 3000);
}
BENCHMARK(BM_MonymonyFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
