// Whole-machine speed of the Taito 68000 boards with the Rastan link on
// their synthetic scenes (Rastan's two layers and sprites, Superman's
// scrolled background columns and sprites, Super Space Invaders '91's
// chained sprites, Liquid Kids' backgrounds, text and sprites with a
// see-through one; the sound Z80 playing a YM2151 or YM2610 tone with the
// chip's timer interrupting), headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/rastan_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

extern const GameEntry driver_rastan, driver_liquidk;

namespace {

void BM_RastanFrames(benchmark::State& state) {
    vt::rastan::Sound snd;
    snd.tone = true;
    snd.timer_irq = true;
    benchframes::run_frames(state, "rastan", vt::rastan::regions(&driver_rastan, vt::rastan::picture_scene(), snd),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RastanFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SupermanFrames(benchmark::State& state) {
    vt::rastan::Sound snd;
    snd.tone = true;
    snd.timer_irq = true;
    benchframes::run_frames(state, "superman", vt::rastan::superman_regions(vt::rastan::superman_picture(), snd),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SupermanFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SsiFrames(benchmark::State& state) {
    vt::rastan::Sound snd;
    snd.tone = true;
    snd.timer_irq = true;
    benchframes::run_frames(state, "ssi", vt::rastan::ssi_regions(vt::rastan::ssi_picture(), snd),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SsiFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LiquidkFrames(benchmark::State& state) {
    vt::rastan::Sound snd;
    snd.tone = true;
    snd.timer_irq = true;
    benchframes::run_frames(state, "liquidk", vt::rastan::f2_regions(&driver_liquidk, vt::rastan::f2_picture(), snd),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LiquidkFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
