// Whole-machine speed of the Namco three-Z80 boards: each board's synthetic
// programs (three CPUs, the chip's NMI stream running) headless through the
// launcher, frame skipping and throttling off, sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/namco3z80_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void run_board(benchmark::State& state, const char* game) {
    const int frames = static_cast<int>(state.range(0));
    vt::Namco3Scene scene;
    scene.game = game;
    scene.stop_frame = 0;  // the NMI stream runs all the time
    const vt::RegionImages images = vt::namco3_images(scene);
    benchframes::run_frames(state, game, images, frames);
}

void BM_BoscoFrames(benchmark::State& state) { run_board(state, "bosco"); }
void BM_GalagaFrames(benchmark::State& state) { run_board(state, "galaga"); }
void BM_DigdugFrames(benchmark::State& state) { run_board(state, "digdug"); }
void BM_XeviousFrames(benchmark::State& state) { run_board(state, "xevious"); }
BENCHMARK(BM_BoscoFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GalagaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DigdugFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XeviousFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
