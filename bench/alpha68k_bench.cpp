// Whole-machine speed of the Alpha 68000 boards: Kyros (sprite columns, one
// Z80 IRQ a frame), Time Soldiers (112 Z80 NMIs a frame) and Sky Adventure
// with their showcase scenes and tones, headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/alpha68k_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_Alpha68kFrames(benchmark::State& state, const char* game) {
    vt::alpha68k::SoundOptions sound;
    sound.ssg_tone = true;
    sound.opll_tone = std::string(game) != "kyros";
    benchframes::run_frames(state, game, vt::alpha68k::images(game, vt::alpha68k::showcase(game), sound),
                            static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_Alpha68kFrames, kyros, "kyros")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Alpha68kFrames, timesold, "timesold")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Alpha68kFrames, skyadvnt, "skyadvnt")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
