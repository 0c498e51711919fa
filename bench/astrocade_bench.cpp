// Whole-machine speed of the Astrocade board (Wizard of Wor): a program that
// fills the screen, sets the colour registers and both sound chips going and
// takes a scan-line interrupt each frame that moves a colour split, run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second. The 256 line interrupts
// a frame draw each line as its turn comes.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/astrocade_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

using namespace vt;

void BM_WowFrames(benchmark::State& state) {
    AstrocadeScene s;
    s.screen.resize(102 * 80);
    for (size_t i = 0; i < s.screen.size(); i++) s.screen[i] = static_cast<uint8_t>(i * 37 + 11);
    using Step = AstrocadeStep;
    s.steps = {{Step::OUT, 4, 0x08}, {Step::OUT, 6, 0x77}, {Step::OUT, 7, 0xCF},
               {Step::OUT, 0x10, 0x3F}, {Step::OUT, 0x11, 0x3F}, {Step::OUT, 0x16, 0x0F},
               {Step::OUT, 0x50, 0x3F}, {Step::OUT, 0x51, 0x1F}, {Step::OUT, 0x56, 0x0F}};
    // Register 5 changes twice a frame, so half the lines are redrawn each frame.
    s.split = true;
    s.split_values[0] = 0x58, s.split_values[1] = 0xCF;
    s.interrupt_line = 100, s.interrupt_control = 0x08;
    benchframes::run_frames(state, "wow", astrocade_images(game_list[find_game("wow")], s),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WowFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
