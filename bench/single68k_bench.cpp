// Whole-machine speed of the single-68000 Seibu, Tad, Gaelco, NMK, Comad
// and Centuri boards, each
// on its synthetic busy scene (every layer filled, sprites of every
// priority, the sound CPU keying a tone and a sample) run headless through
// the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/single68k_scenes.cpp"
#include "../tests/support/i86_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/seibu_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_DconFrames(benchmark::State& state) {
    benchframes::run_frames(state, "dcon", vt::dcon_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DconFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BloodbroFrames(benchmark::State& state) {
    benchframes::run_frames(state, "bloodbro", vt::bloodbro_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BloodbroFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CchasmFrames(benchmark::State& state) {
    benchframes::run_frames(state, "cchasm", vt::cchasm_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CchasmFrames)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CabalblFrames(benchmark::State& state) {
    benchframes::run_frames(state, "cabalbl", vt::cabalbl_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CabalblFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TokiFrames(benchmark::State& state) {
    benchframes::run_frames(state, "toki", vt::toki_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TokiFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SplashFrames(benchmark::State& state) {
    benchframes::run_frames(state, "splash", vt::splash_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SplashFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BjtwinFrames(benchmark::State& state) {
    benchframes::run_frames(state, "bjtwin", vt::bjtwin_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BjtwinFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZerozoneFrames(benchmark::State& state) {
    benchframes::run_frames(state, "zerozone", vt::zerozone_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ZerozoneFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AztaracFrames(benchmark::State& state) {
    benchframes::run_frames(state, "aztarac", vt::aztarac_busy_images(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AztaracFrames)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
