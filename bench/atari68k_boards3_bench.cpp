// Whole-machine speed of the later Atari Games 68000 boards on their
// synthetic scenes (Cyberball's two boards with the sample player,
// Rampart, Shuuz, Hydra), each with its sound chips playing, headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/cyberbal_scenes.cpp"
#include "../tests/support/hydra_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/rampart_scenes.cpp"
#include "../tests/support/shuuz_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_CyberbalFrames(benchmark::State& state) {
    vt::cyberbal::Scene scene;
    scene.ym2151 = scene.samples = true;
    benchframes::run_frames(state, "cyberbal", vt::cyberbal::regions("cyberbal", scene), int(state.range(0)));
}
BENCHMARK(BM_CyberbalFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Cyberb2pFrames(benchmark::State& state) {
    vt::cyberbal::Scene scene;
    scene.ym2151 = scene.samples = true;
    benchframes::run_frames(state, "cyberb2p", vt::cyberbal::regions("cyberb2p", scene), int(state.range(0)));
}
BENCHMARK(BM_Cyberb2pFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RampartFrames(benchmark::State& state) {
    vt::rampart::Scene scene;
    scene.ym2413 = scene.oki = true;
    scene.latch = 0x002E;  // both chips at full volume
    benchframes::run_frames(state, "rampart", vt::rampart::regions(scene), int(state.range(0)));
}
BENCHMARK(BM_RampartFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShuuzFrames(benchmark::State& state) {
    vt::shuuz::Scene scene;
    scene.oki = true;
    benchframes::run_frames(state, "shuuz", vt::shuuz::regions(scene), int(state.range(0)));
}
BENCHMARK(BM_ShuuzFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HydraFrames(benchmark::State& state) {
    vt::hydra::Scene scene;
    scene.oki = true;
    benchframes::run_frames(state, "hydra", vt::hydra::regions("hydra", scene), int(state.range(0)));
}
BENCHMARK(BM_HydraFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
