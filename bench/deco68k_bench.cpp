// Whole-machine speed of the Data East 68000 boards of 1989-1991, each on
// its synthetic scene (the 68000 program copying its layers in and waiting
// in its idle loop, every layer and the sprites drawn each frame, the sound
// board answering its command with a tone and samples) run headless through
// the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/deco68k_scenes.cpp"
#include "../tests/support/deco_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_VaportraFrames(benchmark::State& state) {
    benchframes::run_frames(state, "vaportra", vt::vaportra_images(vt::VaportraScene{}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_VaportraFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CbusterFrames(benchmark::State& state) {
    benchframes::run_frames(state, "cbuster", vt::cbuster_images(vt::CbusterScene{}), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CbusterFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DarksealFrames(benchmark::State& state) {
    benchframes::run_frames(state, "darkseal", vt::darkseal_images(vt::DarksealScene{}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DarksealFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SupbtimeFrames(benchmark::State& state) {
    benchframes::run_frames(state, "supbtime", vt::supbtime_images(vt::SupbtimeScene{}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SupbtimeFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TumblepbFrames(benchmark::State& state) {
    vt::TumblepScene sc;
    sc.bootleg = true;
    benchframes::run_frames(state, "tumblepb", vt::tumblep_images(sc), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TumblepbFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CninjaFrames(benchmark::State& state) {
    benchframes::run_frames(state, "cninja", vt::cninja_images(vt::CninjaScene{}), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CninjaFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
