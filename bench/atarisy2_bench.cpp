// Whole-machine speed of the System 2 board: the test-only machine (a T-11
// with banked ROM, a 6502 with a YM2151, two POKEYs and a TMS5220, playfield,
// motion objects and alphanumerics, and the 64-line interrupt) run headless
// through the launcher with frame skipping and throttling off and sound on.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/atarisy2_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_AtariSystem2Frames(benchmark::State& state) {
    std::vector<const GameEntry*> list = vt::program_list_with({&vt::t_atarisy2});
    game_list = list.data();
    vt::Sy2Scene scene;
    scene.enable = 1;
    scene.ym2151 = true;  // with the POKEY tone and a burst of speech
    scene.speech = true;
    const vt::RegionImages images = vt::atarisy2_images(scene);
    benchframes::run_frames(state, "t_atarisy2", images, static_cast<int>(state.range(0)));
    game_list = program_game_list;
}
BENCHMARK(BM_AtariSystem2Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
