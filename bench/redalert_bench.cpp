// Whole-machine speed of the Red Alert board: a synthetic program whose
// interrupt rewrites bitmap bytes under a changing colour, redefines a
// character shown on a row of cells, sends a sound command and interrupts
// the 8085A, with the AY playing a tone; run headless through the launcher
// with frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i8080_emitter.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/redalert_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

using namespace vt;

RegionImages redalert_bench_images() {
    RedalertScene s;
    for (int k = 0; k < 32; k++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4000 + 32 * 10 + k), 3));
    const uint16_t count = m6502_irq_count(s.main);
    s.main.irq_steps = {step_copy(count, 0xC150), step_copy(count, 0x4800 + 24), step_copy(count, 0xC160),
                        step_write(0xC130, 0x80)};
    for (int k = 0; k < 32; k++) s.main.irq_steps.push_back(step_copy(count, static_cast<uint16_t>(0x2000 + 8 * (64 + k))));
    s.ay(0, 100);
    s.ay(7, 0x3E);
    s.ay(8, 15);
    return redalert_images(game_list[find_game("redalert")], s);
}

void BM_RedalertFrames(benchmark::State& state) {
    benchframes::run_frames(state, "redalert", redalert_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_RedalertFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
