// Whole-machine speed of the Atari 6502 raster boards: the synthetic programs
// of Centipede, Millipede, Crystal Castles, Cloak & Dagger, Cloud 9 and
// Return of the Jedi (one or two 6502s, POKEY sound, a playfield or bitmap
// and motion objects drawn every frame) run headless through the launcher,
// with frame skipping and throttling off and sound on. The targets are 50
// times the boards' frame rates (3,000 frames a second).
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/atari_raster_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_AtariRasterFrames(benchmark::State& state, const char* game, int frames) {
    const vt::RegionImages images = vt::atari_raster_default_images(game);
    benchframes::run_frames(state, game, images, frames);
}
BENCHMARK_CAPTURE(BM_AtariRasterFrames, centiped, "centiped", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariRasterFrames, milliped, "milliped", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariRasterFrames, ccastles, "ccastles", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariRasterFrames, cloak, "cloak", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariRasterFrames, cloud9, "cloud9", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariRasterFrames, jedi, "jedi", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
