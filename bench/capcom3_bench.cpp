// Whole-machine speed of the later Capcom 8-bit boards, each on its synthetic
// program with sound on, run headless through the launcher with frame
// skipping and throttling off, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/blktiger_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/c1943_scenes.cpp"
#include "../tests/support/capbowl_scenes.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/cbasebal_scenes.cpp"
#include "../tests/support/pang_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// Both backgrounds scrolled by a column every frame would be the worst case;
// the program sets a scroll once, so every frame copies both bitmaps, draws
// 32 sprites and the characters, and the sound CPU plays its tone.
void BM_1943Frames(benchmark::State& state) {
    vt::C1943Scene s;
    s.scroll_x = 77;
    s.scroll_y = 20;
    s.bg2_scroll = 40;
    for (int i = 0; i < 32; i++)
        s.sprites.push_back({static_cast<uint8_t>(1 + i % 15), static_cast<uint8_t>(i % 16),
                             static_cast<uint8_t>(20 + 6 * i), static_cast<uint8_t>(10 + 7 * i)});
    for (int c = 0; c < 0x400; c += 3) s.chars.push_back({c, static_cast<uint8_t>(1 + c % 3)});
    benchframes::run_frames(state, "1943", vt::c1943_images("1943", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_1943Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Black Tiger: the whole background RAM filled, scrolled, 32 sprites and the
// characters; the colours in use are marked every frame.
void BM_BlktigerFrames(benchmark::State& state) {
    vt::BlktigerScene s;
    s.scroll_x = 300;
    s.scroll_y = 700;
    for (int i = 0; i < 32; i++)
        s.sprites.push_back({static_cast<uint8_t>(1 + i % 14), static_cast<uint8_t>(i % 8),
                             static_cast<uint8_t>(20 + 6 * i), static_cast<uint8_t>(10 + 7 * i)});
    for (int c = 0; c < 0x400; c += 3) s.chars.push_back({c, static_cast<uint8_t>(1 + c % 2)});
    benchframes::run_frames(state, "blktiger", vt::blktiger_images("blktiger", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BlktigerFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pang and Block Block: the whole tilemap, 32 objects, the YM2413 playing.
void pang_family(benchmark::State& state, const char* game) {
    vt::PangScene s;
    for (int i = 0; i < 32; i++)
        s.objects.push_back({static_cast<uint8_t>(1 + i % 14), static_cast<uint8_t>(i % 16),
                             static_cast<uint8_t>(20 + 6 * i), static_cast<uint8_t>(40 + 9 * i)});
    s.port_writes = {{0x04, 0x30}, {0x03, 0x10}, {0x04, 0x10}, {0x03, 0x80}, {0x04, 0x20}, {0x03, 0x18}};
    benchframes::run_frames(state, game, vt::pang_images(game, s), static_cast<int>(state.range(0)));
}
void BM_PangFrames(benchmark::State& state) { pang_family(state, "pang"); }
void BM_BlockFrames(benchmark::State& state) { pang_family(state, "block"); }
BENCHMARK(BM_PangFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlockFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Capcom Baseball: the scrolled background, 32 sprites, text, the YM2413.
void BM_CbasebalFrames(benchmark::State& state) {
    vt::CbasebalScene s;
    s.scroll_x = 40;
    s.scroll_y = 20;
    for (int i = 0; i < 32; i++)
        s.sprites.push_back({static_cast<uint8_t>(1 + i % 14), static_cast<uint8_t>(i % 8),
                             static_cast<uint8_t>(20 + 6 * i), static_cast<uint8_t>(40 + 9 * i)});
    for (int c = 0; c < 0x800; c += 3) s.text.push_back({c, static_cast<uint8_t>(1 + c % 2)});
    s.port_writes = {{0x06, 0x30}, {0x07, 0x10}, {0x06, 0x10}, {0x07, 0x80}, {0x06, 0x20}, {0x07, 0x18}};
    benchframes::run_frames(state, "cbasebal", vt::cbasebal_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CbasebalFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Capcom Bowling and Bowl-O-Rama: every visible row of the bitmap filled
// once (drawn on the first frames), the tone playing; 57 frames a second.
void bowling(benchmark::State& state, const char* game) {
    vt::CapbowlScene s;
    s.fill = true;
    s.pokes = {{0x6000, 0x40}};
    benchframes::run_frames(state, game, vt::capbowl_images(game, s), static_cast<int>(state.range(0)));
}
void BM_CapbowlFrames(benchmark::State& state) { bowling(state, "capbowl"); }
void BM_BowlramaFrames(benchmark::State& state) { bowling(state, "bowlrama"); }
BENCHMARK(BM_CapbowlFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BowlramaFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
