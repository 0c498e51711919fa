// Whole-machine speed of the Act-Fancer board: the synthetic scene (HuC6280
// main CPU copying its layers in and sleeping in its idle loop between
// frames, playfield, text and three sprites drawn every frame, the M6502
// sound board playing a YM2203 tone and an OKIM6295 voice with the YM3812
// timer interrupting) headless through the launcher, frame skipping and
// throttling off, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "../tests/support/board_harness.cpp"
#include "../tests/support/deco_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_ActfancrFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::RegionImages images = vt::deco_board_images(vt::DecoScene{});
    vt::RunOptions options;
    options.frames = frames;
    options.capture_memory = false;
    int64_t total = 0;
    for (auto _ : state) {
        vt::RunResult r = vt::run_game("actfancr", images, options);
        if (r.result != 0 || r.frames_run < frames) {
            state.SkipWithError("the run did not complete");
            break;
        }
        total += frames;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ActfancrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
