// Whole-machine speed of the dec0 boards, Stadium Hero and Mad Motor: the
// synthetic scenes (68000 program writing the palette, playfields and
// sprites and sleeping between frames, every layer and one sprite drawn each
// frame, the sound CPU playing a YM2203 tone and an OKIM6295 voice with its
// chip timers interrupting; Hippodrome's sub CPU running on an empty ROM)
// headless through the launcher, frame skipping and throttling off, sound
// on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/dec0_scenes.cpp"
#include "../tests/support/deco_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/madmotor_scenes.cpp"
#include "../tests/support/stadhero_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_Dec0Frames(benchmark::State& state, const char* game) {
    benchframes::run_frames(state, game, vt::dec0_images(game, vt::Dec0Scene{}), static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_Dec0Frames, hbarrel, "hbarrel")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Dec0Frames, hippodrm, "hippodrm")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Dec0Frames, slyspy, "slyspy")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StadheroFrames(benchmark::State& state) {
    benchframes::run_frames(state, "stadhero", vt::stadhero_images(vt::StadheroScene{}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_StadheroFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MadmotorFrames(benchmark::State& state) {
    benchframes::run_frames(state, "madmotor", vt::madmotor_images(vt::MadmotorScene{}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MadmotorFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
