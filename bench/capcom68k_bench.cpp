// Whole-machine speed of the first Capcom 68000 boards on their synthetic
// scenes, headless through the launcher with frame skipping and throttling
// off and sound on, reported as emulated frames per second: Bionic
// Commando (eight 68000 interrupts and four Z80 NMIs a frame, a YM2151 note);
// Street Fighter (three CPUs, a YM2151 note and timer, 8,000 sample
// interrupts a second feeding both MSM5205s); Tora eno Michi (two YM2203
// tones, the first chip's timer interrupt, 4,000 sample interrupts a second).
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/bionicc_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/sf1_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/tigeroad_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_BioniccFrames(benchmark::State& state) {
    benchframes::run_frames(state, "bionicc", vt::bionicc::regions(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BioniccFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sf1Frames(benchmark::State& state) {
    benchframes::run_frames(state, "sf1", vt::sf1::regions("sf1"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Sf1Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToramichFrames(benchmark::State& state) {
    benchframes::run_frames(state, "toramich", vt::tigeroad::regions("toramich"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ToramichFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
