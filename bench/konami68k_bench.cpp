// Whole-machine speed of the Konami 68000 boards (Ultraman, Gradius III,
// X-Men): the main program fills the zoom or tile layers and a screenful of
// sprites, then idles between frame interrupts (Gradius III once with its
// characters written at the start, once with one rewritten every frame); the
// Z80 keys a YM2151 note (Ultraman also starts an OKIM6295 sample, Gradius III
// loops a K007232 channel; X-Men draws through the mixer's priorities). Run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "../tests/support/board_harness.cpp"
#include "../tests/support/konami68k_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "bench_frames.h"

namespace {

void append(std::vector<vt::M68kStep>& to, const std::vector<vt::M68kStep>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

void BM_UltramanFrames(benchmark::State& state) {
    vt::Konami68kScene s;
    for (int row = 0; row < 14; row++)
        for (int col = 1; col < 19; col++)
            append(s.steps, vt::ultraman_zoom_cell((row + col) % 3, col, row, static_cast<uint8_t>(1 + (row + col) % 50),
                                                   static_cast<uint8_t>(((row * col) % 8) << 3)));
    for (int e = 0; e < 32; e++)
        append(s.steps, vt::ultraman_sprite(e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                                static_cast<uint8_t>(e + 1), static_cast<uint8_t>(e * 0x13), 0x00,
                                                static_cast<uint8_t>(30 + 6 * e), static_cast<uint8_t>(e & 1),
                                                static_cast<uint8_t>(7 * e)}));
    s.sound_writes = vt::k68k_ym2151_a440(0xF000);
    s.sound_writes.push_back({0xE000, 0x81});
    s.sound_writes.push_back({0xE000, 0x10});
    benchframes::run_frames(state, "ultraman", vt::ultraman_images(s), static_cast<int>(state.range(0)));
}

void BM_Gradius3Frames(benchmark::State& state, bool chars_every_frame) {
    vt::Gradius3Scene s;
    for (int c = 1; c <= 50; c++) s.a.steps.push_back(vt::gradius3_char(0x180000, c));
    for (int row = 2; row < 30; row += 2)
        for (int col = 12; col < 50; col += 2)
            append(s.a.steps, vt::gradius3_cell(0x14C000, (row + col / 2) % 3, col, row,
                                                static_cast<uint8_t>(1 + (row + col) % 50),
                                                static_cast<uint8_t>(((row + col) % 4) << 5)));
    for (int e = 0; e < 32; e++)
        append(s.b_steps, vt::gradius3_sprite(e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                                  static_cast<uint8_t>(e + 1), static_cast<uint8_t>((e * 0x13) & 0x5F),
                                                  0x00, static_cast<uint8_t>(30 + 6 * e), static_cast<uint8_t>(e & 1),
                                                  static_cast<uint8_t>(7 * e)}));
    // A character rewritten every frame: decoded again, every tile repainted.
    if (chars_every_frame) {
        s.b_level_steps[1] = {vt::gradius3_char(0x280000, 7)};
        s.b_level_steps[2] = {vt::m68k_write_w(0x280000 + 7 * 32, 0x1234)};
    }
    s.a.sound_writes = vt::k68k_ym2151_a440(0xF030);
    for (auto [reg, v] : {std::pair{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}, {12, 0xFF}, {5, 0}})
        s.a.sound_writes.push_back({static_cast<uint16_t>(0xF020 + reg), static_cast<uint8_t>(v)});
    benchframes::run_frames(state, "gradius3", vt::gradius3_images(s), static_cast<int>(state.range(0)));
}

void BM_XmenFrames(benchmark::State& state) {
    vt::Konami68kScene s;
    for (int row = 2; row < 30; row += 2)
        for (int col = 14; col < 50; col += 2)
            append(s.steps, vt::xmen_cell((row + col / 2) % 3, col, row, static_cast<uint8_t>(1 + (row + col) % 50),
                                          static_cast<uint8_t>(((row + col) % 4) << 4 | ((row + col) % 4) << 2)));
    s.steps.push_back(vt::m68k_write_w(0x108022, 114));
    for (uint32_t e = 0; e < 32; e++) {
        const uint16_t words[8] = {static_cast<uint16_t>(0x8000 | (e % 3) << 8 | (e + 1)),
                                   static_cast<uint16_t>(0x40 * (e % 4 + 1)), static_cast<uint16_t>(800 - 6 * e),
                                   static_cast<uint16_t>(80 + 7 * e), 0x40, 0x40,
                                   static_cast<uint16_t>(e * 0x25 & 0xFF), 0};
        for (uint32_t i = 0; i < 8; i++) s.steps.push_back(vt::m68k_write_w(0x100000 + 16 * e + 2 * i, words[i]));
    }
    s.steps.push_back(vt::m68k_write_w(0x108060 + 2 * 3, 40));
    s.steps.push_back(vt::m68k_write_w(0x108060 + 2 * 0, 36));
    s.steps.push_back(vt::m68k_write_w(0x108060 + 2 * 2, 38));
    s.sound_writes = vt::k68k_ym2151_a440(0xE800);
    for (auto& w : s.sound_writes)
        if (w.first == 0xE801) w.first = 0xEC01;
    benchframes::run_frames(state, "xmen", vt::xmen_images(s), static_cast<int>(state.range(0)));
}

BENCHMARK(BM_UltramanFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Gradius3Frames, characters_once, false)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Gradius3Frames, characters_every_frame, true)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_XmenFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
