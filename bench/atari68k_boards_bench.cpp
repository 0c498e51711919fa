// Whole-machine speed of the first Atari Games 68010 boards on their
// synthetic scenes: Marble Madness and Indiana Jones (System 1; the latter
// with speech through the 6522), Gauntlet, Toobin' and Vindicators, each
// with its sound chips playing, headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/atarisy1_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/gauntlet_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/toobin_scenes.cpp"
#include "../tests/support/vindictr_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_MarbleFrames(benchmark::State& state) {
    vt::atarisy1::Scene scene;
    scene.ym2151 = scene.pokey = true;
    benchframes::run_frames(state, "marble", vt::atarisy1::regions("marble", scene), int(state.range(0)));
}
BENCHMARK(BM_MarbleFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IndytempSpeechFrames(benchmark::State& state) {
    vt::atarisy1::Scene scene;
    scene.ym2151 = scene.pokey = scene.speech = true;
    benchframes::run_frames(state, "indytemp", vt::atarisy1::regions("indytemp", scene), int(state.range(0)));
}
BENCHMARK(BM_IndytempSpeechFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GauntletFrames(benchmark::State& state) {
    vt::gauntlet::Scene scene;
    scene.ym2151 = scene.pokey = scene.speech = true;
    benchframes::run_frames(state, "gauntlet", vt::gauntlet::regions("gauntlet", scene), int(state.range(0)));
}
BENCHMARK(BM_GauntletFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToobinFrames(benchmark::State& state) {
    vt::toobin::Scene scene;
    scene.ym2151 = scene.pokey = true;
    benchframes::run_frames(state, "toobin", vt::toobin::regions("toobin", scene), int(state.range(0)));
}
BENCHMARK(BM_ToobinFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VindictrFrames(benchmark::State& state) {
    vt::vindictr::Scene scene;
    scene.ym2151 = scene.pokey = true;
    benchframes::run_frames(state, "vindictr", vt::vindictr::regions(scene), int(state.range(0)));
}
BENCHMARK(BM_VindictrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
