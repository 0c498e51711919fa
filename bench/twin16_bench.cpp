// Whole-machine speed of the Twin 16 boards: the synthetic scenes (main
// 68000 writing the palette, text, layers and a sprite record, then sleeping
// between interrupts and pulsing the Z80's and the sub CPU's; the sub CPU
// writing the graphics RAM and pulsing the main CPU's; the Z80 playing the
// YM2151, K007232 and uPD7759), both tile layers, the sprite table and the
// text drawn each frame, headless through the launcher, frame skipping and
// throttling off, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/twin16_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_Twin16Frames(benchmark::State& state, const char* game) {
    vt::Twin16Scene sc;
    sc.game = game;
    benchframes::run_frames(state, game, vt::twin16_images(sc), static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_Twin16Frames, devilw, "devilw")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Twin16Frames, vulcan, "vulcan")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Twin16Frames, fround, "fround")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
