// Whole-machine speed of the small Universal boards and their neighbours
// (Mr. Do!, Lady Bug, Do! Castle, Cheeky Mouse, Sky Chuter): the synthetic
// scene programs with every cell and sprite in use and the sound chips
// playing, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/cheekyms_scenes.cpp"
#include "../tests/support/docastle_scenes.cpp"
#include "../tests/support/ladybug_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/mrdo_scenes.cpp"
#include "../tests/support/skychut_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

void BM_MrdoFrames(benchmark::State& state) {
    MrdoScene s;
    for (size_t c = 0; c < 0x400; c++) {
        s.bg[c] = static_cast<uint8_t>(c % 64), s.bg[0x400 + c] = static_cast<uint8_t>(1 + c % 3);
        s.fg[c] = static_cast<uint8_t>((c % 5 ? 0 : 0x40) | c % 64), s.fg[0x400 + c] = static_cast<uint8_t>(c % 6);
    }
    for (size_t n = 0; n < 64; n++) {
        const uint8_t e[] = {static_cast<uint8_t>(1 + n % 3), static_cast<uint8_t>(40 + 3 * n), static_cast<uint8_t>(n),
                             static_cast<uint8_t>(10 + 3 * n)};
        std::copy(std::begin(e), std::end(e), s.sprites.begin() + static_cast<long>(4 * n));
    }
    s.pokes = {{0xF000, 3}, {0x9801, 0x80}, {0x9801, 0x10}, {0x9801, 0x90}, {0x9802, 0x85}, {0x9802, 0x08}, {0x9802, 0x90}};
    benchframes::run_frames(state, "mrdo", mrdo_images(game_list[find_game("mrdo")], s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MrdoFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LadybugFrames(benchmark::State& state) {
    LadybugScene s;
    for (size_t c = 0; c < 0x400; c++)
        s.video[c] = static_cast<uint8_t>(c < 128 ? c % 7 : 1 + c % 3), s.colour[c] = static_cast<uint8_t>(c % 16);
    for (size_t b = 2; b < 15; b++)
        for (size_t e = 0; e < 16; e++) {
            const size_t o = 0x40 * b + 4 * e;
            s.sprites[o] = static_cast<uint8_t>(0x80 | (e % 2 ? 0x40 : 0) | e);
            s.sprites[o + 1] = static_cast<uint8_t>(e % 2 ? 8 : 1), s.sprites[o + 2] = static_cast<uint8_t>(e);
            s.sprites[o + 3] = static_cast<uint8_t>(16 * e);
        }
    s.pokes = {{0xB000, 0x80}, {0xB000, 0x10}, {0xB000, 0x90}, {0xC000, 0x85}, {0xC000, 0x08}, {0xC000, 0x90}};
    benchframes::run_frames(state, "ladybug", ladybug_images(game_list[find_game("ladybug")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LadybugFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both CPUs run: the second takes its eight IRQs a frame and plays a tone.
void BM_DocastleFrames(benchmark::State& state) {
    DocastleScene s;
    for (size_t c = 0; c < 0x400; c++)
        s.video[c] = static_cast<uint8_t>(1 + c % 3), s.colour[c] = static_cast<uint8_t>(c % 64);
    for (size_t n = 0; n < 128; n++) {
        const uint8_t e[] = {static_cast<uint8_t>(30 + n), static_cast<uint8_t>(2 * n), static_cast<uint8_t>(n),
                             static_cast<uint8_t>(1 + n % 2)};
        std::copy(std::begin(e), std::end(e), s.sprites.begin() + static_cast<long>(4 * n));
    }
    s.tone_chip = 2;
    benchframes::run_frames(state, "docastle", docastle_images(game_list[find_game("docastle")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DocastleFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Eight sprites, every cell in use, the DAC set.
void BM_CheekymsFrames(benchmark::State& state) {
    CheekymsScene s;
    for (size_t c = 0; c < 0x400; c++) s.video[c] = static_cast<uint8_t>(c % 5);
    for (uint8_t n = 0; n < 8; n++)
        for (uint8_t b : {static_cast<uint8_t>(n % 2 ? 0x8D : 0x0F), static_cast<uint8_t>(40 + 20 * n),
                          static_cast<uint8_t>(30 * n + 20), static_cast<uint8_t>(0x08 | n)})
            s.outs.push_back({static_cast<uint8_t>(0x20 + s.outs.size()), b});
    s.outs.push_back({0x40, 0x80});
    benchframes::run_frames(state, "cheekyms", cheekyms_images(game_list[find_game("cheekyms")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CheekymsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every cell in use; the board redraws only dirty cells.
void BM_SkychutFrames(benchmark::State& state) {
    SkychutScene s;
    for (size_t c = 0; c < 0x400; c++) s.video[c] = static_cast<uint8_t>(1 + c % 3), s.colour[c] = static_cast<uint8_t>(c);
    benchframes::run_frames(state, "skychut", skychut_images(game_list[find_game("skychut")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SkychutFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
