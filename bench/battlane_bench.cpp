// Whole-machine speed of the Battle Lane board: both M6809s idle under their
// interrupts, every tile redrawn each frame, 64 sprites, a bitmap layer
// written every frame and the YM3526 playing, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

#include "core/romload.h"
#include "video/gfxdecode.h"

namespace {

void BM_BattlaneFrames(benchmark::State& state) {
    const GameEntry* game = game_list[vt::find_game("battlane")];
    vt::M6809BoardScene s0, s1;
    s0.origin = s1.origin = 0x8000;
    s1.ram = 0x0800;
    for (int i = 0; i < 0x400; i += 7) s0.steps.push_back(vt::step_write(uint16_t(0x1000 + i), 1));
    for (int i = 0; i < 0x100; i += 4) {
        s0.steps.push_back(vt::step_write(uint16_t(0x1800 + i), uint8_t(20 + i)));
        s0.steps.push_back(vt::step_write(uint16_t(0x1801 + i), uint8_t(0x01 | (i & 0x10))));
        s0.steps.push_back(vt::step_write(uint16_t(0x1802 + i), uint8_t(i * 3)));
        s0.steps.push_back(vt::step_write(uint16_t(0x1803 + i), 1));
    }
    // YM3526 channel 0: a tone at full level.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0x20, 0x01}, {0x40, 0x00}, {0x60, 0xF0}, {0x80, 0x0F},
                              {0x23, 0x01}, {0x43, 0x00}, {0x63, 0xF0}, {0x83, 0x0F}, {0xA0, 0x98}, {0xB0, 0x31}})
        s0.steps.push_back(vt::step_write(0x1C04, reg)), s0.steps.push_back(vt::step_write(0x1C05, value));
    for (int i = 0; i < 32; i++) s0.nmi_steps.push_back(vt::step_write(uint16_t(0x2000 + i * 0x41), uint8_t(i)));
    vt::RegionImages im = vt::blank_regions(game);
    const std::vector<uint8_t> p0 = vt::build_m6809_scene(s0), p1 = vt::build_m6809_scene(s1);
    std::copy(p0.begin(), p0.end(), im[MEMREGION_CPU1].begin() + 0x8000);
    std::copy(p1.begin(), p1.end(), im[MEMREGION_CPU2].begin() + 0x8000);
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    vt::encode_graphics_set(im[MEMREGION_GFX1], sets[0], [](int c, int x, int) { return uint8_t(c == 1 ? (x < 8 ? 3 : 12) : 0); });
    vt::encode_graphics_set(im[MEMREGION_GFX2], sets[1], [](int c, int x, int) { return uint8_t(c == 1 ? 1 + x / 8 : 0); });
    for (int i = 0; i < 64; i++) im[MEMREGION_PROMS][size_t(i)] = uint8_t(i * 7 + 1);
    benchframes::run_frames(state, "battlane", im, 3000);
}
BENCHMARK(BM_BattlaneFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
