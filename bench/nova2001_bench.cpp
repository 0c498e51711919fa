// Whole-machine speed of the Nova 2001 and Penguin-Kun Wars boards: each
// synthetic program with every character cell, every sprite slot and a tone
// in use, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/nova2001_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_Nova2001Frames(benchmark::State& state) {
    vt::Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> fg(0x400), fgc(0x400), bg(0x400), bgc(0x400), sp(0x800);
    for (size_t i = 0; i < 0x400; i++)
        fg[i] = uint8_t(i % 3), fgc[i] = uint8_t(i % 16), bg[i] = uint8_t(1 + i % 5), bgc[i] = uint8_t(i % 11);
    for (size_t i = 0; i < sp.size(); i += 32)
        sp[i] = uint8_t(0x40 | (i / 32 % 4) | (i & 0x20 ? 0x80 : 0)), sp[i + 1] = uint8_t(i * 3),
        sp[i + 2] = uint8_t(32 + i / 16), sp[i + 3] = uint8_t(i / 32);
    s.blocks = {{0xA000, fg}, {0xA400, fgc}, {0xA800, bg}, {0xAC00, bgc}, {0xB000, sp}};
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{7, 0xFE}, {14, 5}, {15, 9}, {0, 100}, {8, 15}})
        s.pokes.push_back({0xC002, reg}), s.pokes.push_back({0xC000, value});
    s.late_pokes = {{0xBFFF, 0}};  // one flip: the whole background redrawn once
    benchframes::run_frames(state, "nova2001", vt::nova2001_images(game_list[vt::find_game("nova2001")], s), 3000);
}
BENCHMARK(BM_Nova2001Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PkunwarFrames(benchmark::State& state) {
    vt::Z80BoardScene s;
    s.ram = 0xC000;
    std::vector<uint8_t> v(0x400), c(0x400), sp(0x800);
    for (size_t i = 0; i < 0x400; i++) v[i] = uint8_t(i % 3 ? 9 : 1), c[i] = uint8_t((i % 16) << 4 | (i % 7 == 0 ? 8 : 0));
    for (size_t i = 0; i < sp.size(); i += 32)
        sp[i] = uint8_t(i & 0x20 ? 12 : 4), sp[i + 1] = uint8_t(i * 3), sp[i + 2] = uint8_t(32 + i / 16),
        sp[i + 3] = uint8_t((i / 32 % 16) << 4);
    s.blocks = {{0x8800, v}, {0x8C00, c}, {0x8000, sp}};
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{7, 0x3E}, {0, 100}, {8, 15}})
        s.pokes.push_back({0xA000, reg}), s.pokes.push_back({0xA001, value});
    benchframes::run_frames(state, "pkunwar",
                            vt::pkunwar_images(game_list[vt::find_game("pkunwar")], s, {1, 9}, {1, 3}), 3000);
}
BENCHMARK(BM_PkunwarFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
