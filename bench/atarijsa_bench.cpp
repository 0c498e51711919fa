// Whole-machine speed of the JSA sound board's speech variant: the test-only
// machine (a 68000 and the JSA 6502 with a YM2151, a POKEY and a TMS5220)
// playing a YM2151 and a POKEY tone and a little speech, run headless through the launcher with
// frame skipping and throttling off and sound on.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/atarijsa_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_JsaSpeechFrames(benchmark::State& state) {
    std::vector<const GameEntry*> list = vt::program_list_with({&vt::t_jsaspch});
    game_list = list.data();
    const vt::RegionImages images = vt::atarijsa_speech_images(true, true, true);
    benchframes::run_frames(state, "t_jsaspch", images, static_cast<int>(state.range(0)));
    game_list = program_game_list;
}
BENCHMARK(BM_JsaSpeechFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
