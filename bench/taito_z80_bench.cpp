// Whole-machine speed of Taito's early Z80 boards (Crazy Balloon, Taito SJ, Birdie King 2, The Legend of
// Kage, Return of the Invaders, Samurai Nihon-ichi): the synthetic scene
// programs with every cell and sprite in use and the sound chips playing,
// run headless through the launcher with frame skipping and throttling off
// and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/bking2_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/crbaloon_scenes.cpp"
#include "../tests/support/lkage_scenes.cpp"
#include "../tests/support/m6805_emitter.h"
#include "../tests/support/retofinv_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/taitosj_scenes.cpp"
#include "../tests/support/tsamurai_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

// Three playfields full of characters, 24 sprites, collisions tested every
// frame, an AY tone on the sound CPU.
TaitosjScene busy_taitosj() {
    TaitosjScene s;
    for (size_t c = 0; c < 0x400; c++)
        for (size_t n = 0; n < 3; n++) s.pf[n][c] = static_cast<uint8_t>(1 + (c + n) % 3);
    for (size_t i = 0; i < 0x60; i++) s.colscroll[i] = static_cast<uint8_t>(i * 3);
    for (size_t k = 0; k < 32; k++) {
        const uint8_t e[] = {static_cast<uint8_t>(20 + 7 * k), static_cast<uint8_t>(40 + 5 * k),
                             static_cast<uint8_t>(k & 7), static_cast<uint8_t>(8 + k % 3)};
        std::copy(std::begin(e), std::end(e), s.sprites.begin() + static_cast<long>(4 * k));
    }
    s.videoenable = 0xF0;
    s.command = 0x40;
    return s;
}

void BM_JunglekFrames(benchmark::State& state) {
    benchframes::run_frames(state, "junglek", taitosj_images(game_list[find_game("junglek")], busy_taitosj()),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_JunglekFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the 68705 running: it writes main RAM through port B every
// 250 cycles or so.
void BM_ElevatorFrames(benchmark::State& state) {
    RegionImages images = taitosj_images(game_list[find_game("elevator")], busy_taitosj());
    using namespace m05;
    M6805Emitter m(0x80);
    m.label("reset");
    m.imm(LDA, 0x86), m.dir(STA, 0x00);
    m.imm(LDA, 0x7F), m.dir(STA, 0x01);  // address high
    m.label("loop");
    m.dir(LDA, 0x02), m.dir(STA, 0x00);
    m.imm(LDA, 0xEF), m.dir(STA, 0x01);  // write and step
    m.imm(LDA, 0xFF), m.dir(STA, 0x01);
    m.imm(LDX, 30);  // a pause of some 200 cycles, polling as a program waiting for the Z80 would
    m.label("wait");
    m.rmw_x(DEC);
    m.branch(BNE, "wait");
    m.branch(BRA, "loop");
    m.vector(0x7FE, "reset");
    std::copy(m.image().begin() + 0x80, m.image().end(), images[MEMREGION_CPU3].begin() + 0x80);
    benchframes::run_frames(state, "elevator", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ElevatorFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every cell in use, both balls and the crow, a tone and a command a frame.
void BM_Bking2Frames(benchmark::State& state) {
    Bking2Scene s;
    for (size_t n = 0; n < 0x400; n++)
        s.video[2 * n] = static_cast<uint8_t>(1 + n % 2), s.video[2 * n + 1] = static_cast<uint8_t>(n & 4);
    s.port_writes = {{0x00, 0x90}, {0x01, 0x80}, {0x02, 0x70}, {0x03, 0x80}, {0x04, 60}, {0x05, 80},
                     {0x08, 0x11},  {0x09, 0x09}, {0x0A, 0x05}};
    s.command = 0x02;
    s.irq_reads = {0x05, 0x06, 0x07};
    benchframes::run_frames(state, "bking2", bking2_images(game_list[find_game("bking2")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Bking2Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three full maps, all 24 sprites, the YM2203's timer IRQ and SSG tone.
void BM_LkageFrames(benchmark::State& state) {
    LkageScene s;
    for (size_t n = 0; n < 0x400; n++)
        s.video[n] = static_cast<uint8_t>(n % 3), s.video[0x400 + n] = static_cast<uint8_t>(n % 2),
        s.video[0x800 + n] = 3;
    for (size_t k = 0; k < 24; k++) {
        const uint8_t e[] = {static_cast<uint8_t>(30 + 9 * k), static_cast<uint8_t>(40 + 7 * k),
                             static_cast<uint8_t>((k % 2 ? 0x84 : 0x0C) | (k & 7) << 4), 1};
        std::copy(std::begin(e), std::end(e), s.sprites.begin() + static_cast<long>(4 * k));
    }
    s.command = 0x40;
    benchframes::run_frames(state, "lkage", lkage_images(game_list[find_game("lkage")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LkageFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Text and background in every cell, all 64 sprites (a quarter doubled),
// three CPUs and a tone.
void BM_RetofinvFrames(benchmark::State& state) {
    RetofinvScene s;
    for (size_t n = 0; n < 0x400; n++) {
        s.fg_video[n] = static_cast<uint8_t>(n % 2), s.fg_colour[n] = static_cast<uint8_t>(n);
        s.bg_video[n] = 1, s.bg_colour[n] = static_cast<uint8_t>(n % 64);
    }
    for (size_t i = 0; i < 128; i += 2) {
        s.sprite_a[i] = static_cast<uint8_t>(20 + i), s.sprite_a[i + 1] = static_cast<uint8_t>(i / 2);
        s.sprite_b[i] = static_cast<uint8_t>(10 + i), s.sprite_b[i + 1] = static_cast<uint8_t>(20 + i);
        s.sprite_c[i] = static_cast<uint8_t>(i % 8 == 0 ? 0x0C : 0);
    }
    s.command = 0x30;
    benchframes::run_frames(state, "retofinv", retofinv_images(game_list[find_game("retofinv")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RetofinvFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both maps full, all 32 sprites, NMIs, both DACs playing.
void BM_TsamuraiFrames(benchmark::State& state) {
    TsamuraiScene s;
    for (size_t n = 0; n < 0x400; n++) s.bg[2 * n] = 1, s.bg[2 * n + 1] = static_cast<uint8_t>(n % 32), s.text[n] = 1;
    for (size_t c = 1; c < 0x40; c += 2) s.colour[c] = static_cast<uint8_t>(c / 2);
    for (size_t k = 0; k < 32; k++) {
        const uint8_t e[] = {static_cast<uint8_t>(30 + 6 * k), 5, static_cast<uint8_t>(k), static_cast<uint8_t>(20 + 7 * k)};
        std::copy(std::begin(e), std::end(e), s.sprites.begin() + static_cast<long>(4 * k));
    }
    s.command1 = 1, s.command2 = 2;
    s.dac_delay[0] = 100, s.dac_delay[1] = 70;
    benchframes::run_frames(state, "tsamurai", tsamurai_images(game_list[find_game("tsamurai")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TsamuraiFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every cell in use, the balloon over characters, the SN76477 playing.
void BM_CrbaloonFrames(benchmark::State& state) {
    CrbaloonScene s;
    for (size_t n = 0; n < 0x400; n++) s.video[n] = static_cast<uint8_t>(n % 3 == 0), s.colour[n] = static_cast<uint8_t>(n % 15);
    s.port_writes = {{0x02, 0x61}, {0x03, 120}, {0x04, 100}, {0x06, 0x02}};
    benchframes::run_frames(state, "crbaloon", crbaloon_images(game_list[find_game("crbaloon")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CrbaloonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
