// Whole-machine speed of the Mega System 1 boards (64th. Street, The
// Astyanax, Legend of Makai, Peek-a-Boo!): the main program fills the three
// layers, a row of sprites and the registers, then idles in STOP between its
// interrupts; the sound 68000 keys a YM2151 tone and starts a sample on both
// OKIM6295s and takes its eight interrupts a frame (Legend of Makai's Z80
// plays an SSG tone under the YM2203's timer). Run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/megasys1_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"
#include "bench_frames.h"

namespace {

void BM_Megasys1Frames(benchmark::State& state, const char* game) {
    using namespace vt::megasys1;
    const std::string g = game;
    const Board b = g == "64street"  ? board_c0000()
                    : g == "peekaboo" ? board_peekaboo()
                    : g == "lomakai"  ? board_84000(0x0F0000)
                                      : board_84000(0xFF0000);
    benchframes::run_frames(state, game, images(game, showcase(b), SoundScene{true, true}),
                            static_cast<int>(state.range(0)));
}

BENCHMARK_CAPTURE(BM_Megasys1Frames, 64street, "64street")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Megasys1Frames, astyanax, "astyanax")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Megasys1Frames, lomakai, "lomakai")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Megasys1Frames, peekaboo, "peekaboo")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
