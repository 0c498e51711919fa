// Whole-machine speed of the Last Duel and Mad Gear boards: the showcase
// scenes (every layer in use, six sprites) with the sound Z80 counting the
// YM2203's timer interrupts and playing an SSG tone, headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/lastduel_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void run_board(benchmark::State& state, const char* game, bool madgear) {
    vt::lastduel::Board b{madgear};
    benchframes::run_frames(state, game, vt::lastduel::images(game, vt::lastduel::showcase(b)),
                            static_cast<int>(state.range(0)));
}

void BM_LastduelFrames(benchmark::State& state) { run_board(state, "lastduel", false); }
BENCHMARK(BM_LastduelFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MadgearFrames(benchmark::State& state) { run_board(state, "madgear", true); }
BENCHMARK(BM_MadgearFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
