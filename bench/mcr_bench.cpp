// Whole-machine speed of two MCR-III boards: Tapper (5 MHz Z80 with the
// two-AY sound board playing a tone) and Rampage (the mono board with 68000
// DAC board B playing a square wave), each on the synthetic program (every
// background cell, 16 sprites, one with pen 8) run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second. Spy Hunter, Discs of Tron, Xenophobe, Arch
// Rivals and Zwackery likewise on their own boards.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/artwork_files.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/mcr68_scenes.cpp"
#include "../tests/support/mcr_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

vt::McrScene busy_scene() {
    vt::McrScene s;
    for (int i = 0; i < 16; i++) {
        const uint8_t sprite[4] = {static_cast<uint8_t>(30 + 12 * i), static_cast<uint8_t>(0x02 | (i & 1) << 4),
                                   static_cast<uint8_t>(1 + i % 3), static_cast<uint8_t>(20 + 14 * i)};
        s.sprites.insert(s.sprites.end(), sprite, sprite + 4);
    }
    s.reads = {0xE000, 0xE001};
    s.port_reads = {0x00, 0x01, 0x02};
    s.ay_writes = {{0, 0, 0x40}, {0, 1, 0}, {0, 7, 0xFE}, {0, 8, 15}, {1, 0, 0x60}, {1, 7, 0xFE}, {1, 8, 15}};
    s.dac.tone = true;
    s.dac.half_period = 100;
    return s;
}

void BM_TapperFrames(benchmark::State& state) {
    const vt::RegionImages images = vt::mcr_images("tapper", busy_scene());
    benchframes::run_frames(state, "tapper", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TapperFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RampageFrames(benchmark::State& state) {
    const vt::RegionImages images = vt::mcr_images("rampage", busy_scene());
    benchframes::run_frames(state, "rampage", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RampageFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Spy Hunter: the scrolling board with both sound boards, the scrolled
// background (copied whole every frame), characters and the lamp column.
void BM_SpyhuntFrames(benchmark::State& state) {
    vt::McrScene s = busy_scene();
    for (size_t i = 2; i < s.sprites.size(); i += 4) s.sprites[i] ^= 0x80;
    s.reads = {0xF000};
    for (int i = 0; i < 64; i++) s.pokes.push_back({static_cast<uint16_t>(0xE800 + (37 * i) % 1024), static_cast<uint8_t>(2 + i % 5)});
    s.port_writes = {{0x84, 40}, {0x86, 12}};
    s.frame_writes.push_back({3, true, 0x04, 0x28});
    s.frame_writes.push_back({4, true, 0x04, 0x08});
    const vt::RegionImages images = vt::mcr_images("spyhunt", s);
    benchframes::run_frames(state, "spyhunt", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SpyhuntFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Discs of Tron over a 95-colour backdrop, its lamps flickering (the lit
// colours change every frame), with the two-AY and speech boards.
void BM_DotronFrames(benchmark::State& state) {
    vt::McrScene s = busy_scene();
    s.pokes = {{0xF800, 0x00}};  // colour 0 black: the backdrop shows through
    s.port_writes = {{0x04, 0xC0}};
    const std::vector<uint8_t> png = vt::make_palette_png(200, 150, [] {
        std::vector<std::array<uint8_t, 3>> c;
        for (int i = 0; i < 95; i++) c.push_back({uint8_t(i * 2), uint8_t(255 - i), uint8_t(i * 37)});
        return c;
    }(), [](int x, int y) { return (x / 8 + y / 8) % 95; });
    vt::ArtworkRoot root("dotron", {{"dotron.png", png}});
    vt::RunOptions o;
    o.frames = static_cast<int>(state.range(0));
    o.capture_memory = false;
    o.root = root.dir;
    benchframes::run_frames(state, "dotron", vt::mcr_images("dotron", s), o);
}
BENCHMARK(BM_DotronFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 68000 boards: Xenophobe (board B playing a square wave) and Arch
// Rivals (the Williams board's loop), 16 sprites of both priorities, cells
// with the priority bit.
vt::Mcr68Scene busy_mcr68_scene() {
    vt::Mcr68Scene s;
    for (int i = 0; i < 16; i++) {
        std::vector<uint16_t> sp = vt::mcr68_sprite(20 + 14 * i, 30 + 12 * i, i & 1, static_cast<uint16_t>(1 + i % 3));
        s.sprites.insert(s.sprites.end(), sp.begin(), sp.end());
    }
    s.cells.assign(2048, 0);
    for (int c = 0; c < 1024; c++) {
        s.cells[size_t(2 * c)] = static_cast<uint16_t>(vt::mcr_standard_tile(c));
        s.cells[size_t(2 * c + 1)] = static_cast<uint16_t>(0x30 | (c % 7 == 0 ? 0x80 : 0));
    }
    s.reads = {0x0D0000, 0x0E0000, 0x0F0000};
    s.dac.tone = true;
    s.dac.half_period = 100;
    return s;
}

void BM_XenophobFrames(benchmark::State& state) {
    const vt::RegionImages images = vt::mcr68_images("xenophob", busy_mcr68_scene());
    benchframes::run_frames(state, "xenophob", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_XenophobFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArchrivlFrames(benchmark::State& state) {
    vt::Mcr68Scene s = busy_mcr68_scene();
    s.steps = {vt::m68k_write_w(0x0C0000, 0x0400)};
    const vt::RegionImages images = vt::mcr68_images("archrivl", s);
    benchframes::run_frames(state, "archrivl", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ArchrivlFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Zwackery: the 4,096-colour palette with its per-frame colour marking, 16
// sprites in both passes over foreground tiles, board A playing a tone.
void BM_ZwackeryFrames(benchmark::State& state) {
    vt::Mcr68Scene s;
    s.cells.assign(2048, vt::zwackery_cell(2, 1));
    for (int c = 0; c < 2048; c += 3) s.cells[size_t(c)] = vt::zwackery_cell(1, 1 + c % 7);
    for (int i = 0; i < 16; i++) {
        std::vector<uint16_t> sp = vt::zwackery_sprite(20 + 12 * i, 30 + 12 * i, i % 4 == 0, static_cast<uint16_t>(1 + i % 3));
        s.sprites.insert(s.sprites.end(), sp.begin(), sp.end());
    }
    vt::DacProgram dac;
    dac.tone = true;
    dac.half_period = 100;
    const vt::RegionImages images = vt::zwackery_images(vt::zwackery_main_scene(s), dac);
    benchframes::run_frames(state, "zwackery", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ZwackeryFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
