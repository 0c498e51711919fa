// Whole-machine speed of the Circus board: a synthetic program whose
// interrupt moves the object and rewrites a row of characters every frame,
// the DAC bit toggling, under the overlay; run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/circus_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

using namespace vt;

RegionImages circus_bench_images() {
    CircusScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 4) s.cell(col, row, static_cast<uint8_t>(1 + (row & 1)));
    s.program.steps.push_back(step_write(0x2000, 140));
    const uint16_t count = circus_irq_count(s);
    s.program.irq_steps = {step_copy(count, 0x3000), step_copy(count, 0x8000)};
    for (int col = 1; col < 32; col += 2) s.program.irq_steps.push_back(step_copy(count, static_cast<uint16_t>(0x4000 + 8 * 32 + col)));
    return circus_images(game_list[find_game("circus")], s);
}

void BM_CircusFrames(benchmark::State& state) {
    benchframes::run_frames(state, "circus", circus_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_CircusFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
