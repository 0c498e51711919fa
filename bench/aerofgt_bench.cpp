// Whole-machine speed of the Video System boards: the Power Spikes, Turbo
// Force and Aero Fighters scenes (cached tile layers copied under raster
// scroll, both sprite list formats, zoomed sprites, the Z80 idling after
// starting an FM tone and an ADPCM-A sample on the YM2610), headless through
// the launcher with frame skipping and throttling off and sound on, reported
// as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/aerofgt_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_PspikesFrames(benchmark::State& state) {
    benchframes::run_frames(state, "pspikes", vt::aerofgt::regions("pspikes"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PspikesFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TurbofrcFrames(benchmark::State& state) {
    benchframes::run_frames(state, "turbofrc", vt::aerofgt::regions("turbofrc"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TurbofrcFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AerofgtFrames(benchmark::State& state) {
    benchframes::run_frames(state, "aerofgt", vt::aerofgt::regions("aerofgt"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AerofgtFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
