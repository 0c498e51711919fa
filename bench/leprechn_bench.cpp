// Whole-machine speed of the Leprechaun board: a synthetic program whose
// interrupt plots a run of pixels through the graphics command port and
// sends a sound command that the audio CPU copies, with the AY playing a
// tone; run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/leprechn_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

using namespace vt;

RegionImages leprechn_bench_images() {
    LeprechnScene s;
    s.command(0x18, 0x01);
    s.main.steps.push_back(step_write(0x2000, 0x00));
    // Each IRQ plots 32 pixels stepping right and down, then a sound command.
    for (int i = 0; i < 32; i++) s.main.irq_steps.push_back(step_write(0x2001, static_cast<uint8_t>(0x30 | (i & 15))));
    s.main.irq_steps.push_back(step_copy(m6502_irq_count(s.main), 0x3001));
    s.sound.irq_steps = {step_copy(0x0800, 0x0090)};
    s.ay(0, 100);
    s.ay(7, 0x3E);
    s.ay(8, 15);
    return leprechn_images(game_list[find_game("leprechn")], s);
}

void BM_LeprechnFrames(benchmark::State& state) {
    benchframes::run_frames(state, "leprechn", leprechn_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_LeprechnFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
