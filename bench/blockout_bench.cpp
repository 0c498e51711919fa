// Whole-machine speed of the Block Out board: the showcase scene (both
// planes and the overlay) with the sound Z80 taking the YM2151's timer
// interrupts, playing a sine and an OKIM6295 sample, headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/blockout_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_BlockoutFrames(benchmark::State& state) {
    vt::blockout::SoundOptions sound;
    sound.tone = true;
    sound.sample = true;
    benchframes::run_frames(state, "blockout", vt::blockout::images("blockout", vt::blockout::showcase(), sound),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BlockoutFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
