// Whole-machine speed of the Double Dragon 3 board: the showcase scene (two
// tile layers, sprite columns) with the sound Z80 taking the YM2151's timer
// interrupts, playing a sine and an OKIM6295 sample, headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/ddragon3_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_Ddragon3Frames(benchmark::State& state) {
    vt::ddragon3::SoundOptions sound;
    sound.tone = true;
    sound.sample = true;
    sound.oki_bank = 1;
    benchframes::run_frames(state, "ddragon3", vt::ddragon3::images("ddragon3", vt::ddragon3::showcase(), sound),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Ddragon3Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
