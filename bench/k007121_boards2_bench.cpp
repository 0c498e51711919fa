// Whole-machine speed of the second group of K007121 and K007342 boards:
// the main CPU fills its layers and sprite lists, the sound CPU keys its
// chips after a command; run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/battlnts_scenes.cpp"
#include "../tests/support/bladestl_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/fastlane_scenes.cpp"
#include "../tests/support/flkatck_scenes.cpp"
#include "../tests/support/hcastle_scenes.cpp"
#include "../tests/support/konami_board_scene.cpp"
#include "../tests/support/konami_emitter.cpp"
#include "../tests/support/labyrunr_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

using vt::M6809Step;
using vt::step_write;

// Copies s onto the end of to in order. The two must be different vectors, because insert may not
// take its range from the vector it is growing.
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& s) { to.insert(to.end(), s.begin(), s.end()); }
void add2(std::vector<vt::KonamiStep>& to, const std::vector<vt::KonamiStep>& s) { to.insert(to.end(), s.begin(), s.end()); }

void BM_FlkatckFrames(benchmark::State& state) {
    vt::FlkatckScene s;
    // Every second column of 32 rows gives 512 cells. The code runs from 1 to 9, so 0 is never
    // written: row 3, column 8 gives 1 + 11 % 9 = 3.
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2) {
            add(s.main_steps, vt::flkatck_cell(0x2000, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                               static_cast<uint8_t>(row % 16)));
            // Because col is even, only columns 0, 2 and 4 pass, so this second area gets 96
            // cells.
            if (col < 5) add(s.main_steps, vt::flkatck_cell(0x2800, col, row, 0x05, 0x01));
        }
    // Forty entries of five bytes fill 0x3000 to 0x30C7. The cast drops the high bits of i << 4,
    // so entry 17 stores 0x10, not 0x110; the two sums peak at 215 and 205 and fit a byte.
    for (int i = 0; i < 40; i++)
        add(s.main_steps, vt::flkatck_bytes(static_cast<uint16_t>(0x3000 + 5 * i),
                                            {static_cast<uint8_t>(i), static_cast<uint8_t>(i << 4),
                                             static_cast<uint8_t>(20 + 5 * i), static_cast<uint8_t>(10 + 5 * i), 0}));
    add(s.main_steps, {step_write(0x0007, 0x02), step_write(0x0000, 3)});
    s.main_late = {step_write(0x0000, 7), step_write(0x0004, 0x10)};
    // One chip register takes two steps in a fixed order: its number goes to port, then the data
    // to port + 1. The first call below queues 0x20 at 0xC000 and 0xC7 at 0xC001.
    auto chip = [&s](uint16_t port, uint8_t reg, uint8_t data) {
        s.sound_on_1.push_back(step_write(port, reg));
        s.sound_on_1.push_back(step_write(static_cast<uint16_t>(port + 1), data));
    };
    chip(0xC000, 0x20, 0xC7);
    chip(0xC000, 0x28, 0x4A);
    // op is an offset added to three register bases: 8 reaches 0x48, 0x68 and 0x88. Only offset 24
    // gets 0 in the 0x60 group; the other three get 0x7F.
    for (uint8_t op : {0, 8, 16, 24}) {
        chip(0xC000, static_cast<uint8_t>(0x40 + op), 1);
        chip(0xC000, static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        chip(0xC000, static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    chip(0xC000, 0x08, 0x78);
    // Here each register has its own address, so one step sets it: {13, 3} stores 3 at 0xB00D.
    // Registers 5 and 11 come last, after the others hold their values.
    for (auto [reg, v] : std::vector<std::pair<uint16_t, uint8_t>>{{13, 3}, {1, 1}, {7, 1}, {12, 0x88}, {5, 0}, {11, 0}})
        s.sound_on_1.push_back(step_write(static_cast<uint16_t>(0xB000 + reg), v));
    // The command to the sound CPU closes the main list. The 1 goes to 0x0414 before 0x0418 is
    // written, so the value is already in place when the second write lands.
    add(s.main_steps, {step_write(0x0414, 1), step_write(0x0418, 0)});
    // The set is run as mx5000, although the scene helpers say flkatck. The images are an
    // argument, so they are complete before run_frames is entered.
    benchframes::run_frames(state, "mx5000", vt::flkatck_images(s), static_cast<int>(state.range(0)));
}
// The 3000 arrives as state.range(0) and is the frame count. UseRealTime makes wall-clock time,
// rather than CPU time, decide the iteration count and any rates.
BENCHMARK(BM_FlkatckFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BattlntsFrames(benchmark::State& state) {
    vt::BattlntsScene s;
    // With col even, col % 5 == 0 holds only at multiples of 10, seven times a row. Row 6, column
    // 10 gets code 1 + 16 % 9 = 8 and attribute 2 | 0x80 = 0x82.
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col += 2)
            add(s.main_steps, vt::battlnts_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                                static_cast<uint8_t>((row % 4) | (col % 5 == 0 ? 0x80 : 0))));
    // The first position value falls from 226 to 31 while the other climbs from 10 to 205, so
    // neither wraps in its byte. Every fourth sprite takes 0x60 instead of 0x80.
    for (int i = 0; i < 40; i++)
        add(s.main_steps, vt::battlnts_sprite(i, static_cast<uint8_t>(256 - 30 - 5 * i), static_cast<uint8_t>(i),
                                              0, static_cast<uint8_t>(10 + 5 * i), static_cast<uint8_t>((i % 3) << 4),
                                              i % 4 ? 0x80 : 0x60));
    add(s.main_steps, {step_write(0x2600 + 2, 0x14), step_write(0x2600 + 0, 0x02)});
    // Both chips get the same ten registers through their own port pair. Only the last value
    // differs, 0x36 for the second chip against 0x32 for the first.
    for (int chip = 0; chip < 2; chip++) {
        const uint16_t port = chip ? 0xC000 : 0xA000;
        for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{
                 {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
                 {0x80, 0x0F}, {0x83, 0x0F}, {0xA0, 0x00}, {0xB0, static_cast<uint8_t>(chip ? 0x36 : 0x32)}}) {
            s.sound_on_1.push_back(step_write(port, reg));
            s.sound_on_1.push_back(step_write(static_cast<uint16_t>(port + 1), v));
        }
    }
    add(s.main_steps, {step_write(0x2E14, 1), step_write(0x2E18, 0)});
    benchframes::run_frames(state, "battlnts", vt::battlnts_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BattlntsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BladestlFrames(benchmark::State& state) {
    vt::BladestlScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col += 2) {
            add(s.main_steps, vt::bladestl_cell(1, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                                static_cast<uint8_t>((row % 4) | (col % 5 == 0 ? 0x80 : 0))));
            // The other layer uses odd columns on rows 0, 3 and so on up to 30, which adds 352
            // cells between the even columns of layer 1. The highest column is 63, still inside
            // the 64.
            if (row % 3 == 0) add(s.main_steps, vt::bladestl_cell(0, col + 1, row, 0x05, 0x02));
        }
    for (int i = 0; i < 40; i++)
        add(s.main_steps, vt::bladestl_sprite(i, static_cast<uint8_t>(256 - 30 - 5 * i), static_cast<uint8_t>(i),
                                              static_cast<uint8_t>(i & 15), static_cast<uint8_t>(10 + 5 * i),
                                              static_cast<uint8_t>((i % 3) << 4), i % 4 ? 0x80 : 0x60));
    add(s.main_steps, {step_write(0x2600 + 2, 0x14), step_write(0x2600 + 0, 0x02)});
    // These register pairs go into the sound interrupt list, unlike the flkatck and battlnts
    // scenes, which fill sound_on_1. The number still goes out before its value.
    for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{{0, 0}, {1, 1}, {7, 0x3E}, {8, 0x0F}}) {
        s.sound_irq_steps.push_back(step_write(0x1000, reg));
        s.sound_irq_steps.push_back(step_write(0x1001, v));
    }
    s.main_steps.push_back(step_write(0x2E80, 1));
    benchframes::run_frames(state, "bladestl", vt::bladestl_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BladestlFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FastlaneFrames(benchmark::State& state) {
    vt::FastlaneScene s;
    for (int row = 0; row < 32; row++) {
        for (int col = 0; col < 32; col += 2) {
            // row stays below 32, so the mask leaves 0x08 for rows 8 to 15 and 24 to 31, and 0 for
            // the rest.
            add(s.main_steps, vt::fastlane_cell(0x2000, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                                static_cast<uint8_t>(row & 0x88)));
            if (col < 5) add(s.main_steps, vt::fastlane_cell(0x2800, col, row, 0x05, 0x00));
        }
        s.main_steps.push_back(step_write(static_cast<uint16_t>(0x0020 + row), static_cast<uint8_t>(row * 3)));
    }
    // Entries are five bytes apart but only the first four are written, so these steps leave the
    // fifth byte alone.
    for (int i = 0; i < 40; i++)
        add(s.main_steps, {step_write(static_cast<uint16_t>(0x3000 + 5 * i), static_cast<uint8_t>(i)),
                           step_write(static_cast<uint16_t>(0x3001 + 5 * i), static_cast<uint8_t>(i << 4)),
                           step_write(static_cast<uint16_t>(0x3002 + 5 * i), static_cast<uint8_t>(20 + 5 * i)),
                           step_write(static_cast<uint16_t>(0x3003 + 5 * i), static_cast<uint8_t>(10 + 5 * i))});
    // This scene fills no sound list: the main steps set up both K007232 chips themselves.
    // Registers 5 and 11 are again left until the others are set.
    for (int chip = 0; chip < 2; chip++)
        add(s.main_steps, {vt::fastlane_k007232(chip, 13, 3), vt::fastlane_k007232(chip, 1, 1),
                           vt::fastlane_k007232(chip, 7, 1), vt::fastlane_k007232(chip, 12, 0x88),
                           vt::fastlane_k007232(chip, 5, 0), vt::fastlane_k007232(chip, 11, 0)});
    add(s.main_steps, {step_write(0x0C00, 0x10), step_write(0x0007, 0x03)});
    s.main_late = {step_write(0x0000, 7)};
    benchframes::run_frames(state, "fastlane", vt::fastlane_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FastlaneFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LabyrunrFrames(benchmark::State& state) {
    vt::LabyrunrScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2) {
            // For rows below 32 the mask only removes bit 4, so the attribute counts 0 to 15
            // twice: row 19 gives 3.
            add(s.main_steps, vt::labyrunr_cell(0x3000, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                                static_cast<uint8_t>(row & 0x8F)));
            if (col < 5) add(s.main_steps, vt::labyrunr_cell(0x3800, col, row, 0x05, 0x00));
        }
    for (int i = 0; i < 40; i++)
        add(s.main_steps, {step_write(static_cast<uint16_t>(0x2000 + 5 * i), static_cast<uint8_t>(i)),
                           step_write(static_cast<uint16_t>(0x2001 + 5 * i), static_cast<uint8_t>(i << 4)),
                           step_write(static_cast<uint16_t>(0x2002 + 5 * i), static_cast<uint8_t>(20 + 5 * i)),
                           step_write(static_cast<uint16_t>(0x2003 + 5 * i), static_cast<uint8_t>(10 + 5 * i))});
    // The port order is the reverse of the other scenes: the register number goes to the odd
    // address and the value to the even one. For the first chip that means 0x0801, then 0x0800.
    for (uint16_t at : {0x0800, 0x0900})
        for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{{0, 0}, {1, 1}, {7, 0x3E}, {8, 0x0F}}) {
            s.main_steps.push_back(step_write(static_cast<uint16_t>(at + 1), reg));
            s.main_steps.push_back(step_write(at, v));
        }
    add(s.main_steps, {step_write(0x0007, 0x03), step_write(0x0000, 3)});
    s.main_late = {step_write(0x0000, 7)};
    benchframes::run_frames(state, "labyrunr", vt::labyrunr_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LabyrunrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HcastleFrames(benchmark::State& state) {
    vt::HcastleScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col += 2) {
            add2(s.main_steps, vt::hcastle_cell(0x4000, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                                static_cast<uint8_t>(row % 8)));
            if (row % 3 == 0) add2(s.main_steps, vt::hcastle_cell(0x2000, col + 1, row, 0x05, 0x01));
        }
    for (int i = 0; i < 40; i++)
        add2(s.main_steps, {vt::konami_write(static_cast<uint16_t>(0x3000 + 5 * i), static_cast<uint8_t>(i)),
                            vt::konami_write(static_cast<uint16_t>(0x3001 + 5 * i), static_cast<uint8_t>(i << 4)),
                            vt::konami_write(static_cast<uint16_t>(0x3002 + 5 * i), static_cast<uint8_t>(20 + 5 * i)),
                            vt::konami_write(static_cast<uint16_t>(0x3003 + 5 * i), static_cast<uint8_t>(10 + 5 * i))});
    add2(s.main_steps, {vt::konami_write(0x0003, 0x08), vt::konami_write(0x0200, 3)});
    // The third interrupt rewrites a row of playfield 1.
    for (int col = 0; col < 32; col++) s.main_late.push_back(vt::konami_write(static_cast<uint16_t>(0x2000 + 32 * 5 + col), 1));
    // Read as signed bytes, 0x70 is +112 and 0x90 is -112, so the 32 bytes hold one cycle of a
    // square wave.
    for (int i = 0; i < 32; i++) s.sound_on_1.push_back(vt::konami_write(static_cast<uint16_t>(0x9800 + i), i < 16 ? 0x70 : 0x90));
    // Keep this table in order. Each 0xA000 entry names the register that the 0xA001 entry after
    // it fills, so moving one without the other would send a value to the wrong register.
    for (auto [at, v] : std::vector<std::pair<uint16_t, uint8_t>>{{0x9880, 0}, {0x9881, 1}, {0x988A, 15}, {0x988F, 1},
                                                                 {0xA000, 0x20}, {0xA001, 0x21}, {0xA000, 0x23}, {0xA001, 0x21},
                                                                 {0xA000, 0x43}, {0xA001, 0}, {0xA000, 0x63}, {0xA001, 0xF0},
                                                                 {0xA000, 0xB0}, {0xA001, 0x32}, {0xB00D, 3}, {0xB001, 1},
                                                                 {0xB00C, 0x88}, {0xB005, 0}})
        s.sound_on_1.push_back(vt::konami_write(at, v));
    add2(s.main_steps, {vt::konami_write(0x0404, 1), vt::konami_write(0x0408, 0)});
    benchframes::run_frames(state, "hcastle", vt::hcastle_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_HcastleFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// This defines main, so the benchmarks here need a program of their own; a second BENCHMARK_MAIN
// in the same link would clash.
BENCHMARK_MAIN();
