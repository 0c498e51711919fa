// Whole-machine speed of the later Atari Games 68000 boards on their
// synthetic scenes, each with its sound chips playing, headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/badlands_scenes.cpp"
#include "../tests/support/blstroid_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/eprom_scenes.cpp"
#include "../tests/support/klax_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/skullxbo_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/xybots_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// No loop over the state stands here, so the timed iterations have to come from run_frames. The
// library may call this function several times while it settles on an iteration count, and each
// call builds a fresh scene.
void BM_KlaxFrames(benchmark::State& state) {
    vt::klax::Scene scene;
    // Klax selects its sample playback by a named mode, where the Skullxbo scene further down has
    // a plain on/off flag.
    scene.oki = vt::klax::Oki::word;
    // The images are an argument, so they are complete before run_frames is entered and their
    // building stays outside its timing.
    benchframes::run_frames(state, "klax", vt::klax::regions("klax", scene), int(state.range(0)));
}
// Arg(3000) is what state.range(0) returns, the frame count. UseRealTime bases iteration counts
// and rates on wall-clock time instead of the main thread's CPU time.
BENCHMARK(BM_KlaxFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BlstroidFrames(benchmark::State& state) {
    vt::blstroid::Scene scene;
    scene.ym2151 = true;
    benchframes::run_frames(state, "blstroid", vt::blstroid::regions("blstroid", scene), int(state.range(0)));
}
BENCHMARK(BM_BlstroidFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XybotsFrames(benchmark::State& state) {
    vt::xybots::Scene scene;
    scene.ym2151 = true;
    // regions() takes no game name here, so the string given to run_frames must be kept in step
    // with the scene by hand.
    benchframes::run_frames(state, "xybots", vt::xybots::regions(scene), int(state.range(0)));
}
BENCHMARK(BM_XybotsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EpromFrames(benchmark::State& state) {
    vt::eprom::Scene scene;
    scene.ym2151 = scene.speech = true;
    benchframes::run_frames(state, "eprom", vt::eprom::regions("eprom", scene), int(state.range(0)));
}
BENCHMARK(BM_EpromFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SkullxboFrames(benchmark::State& state) {
    vt::skullxbo::Scene scene;
    scene.oki = true;
    benchframes::run_frames(state, "skullxbo", vt::skullxbo::regions("skullxbo", scene), int(state.range(0)));
}
BENCHMARK(BM_SkullxboFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BadlandsFrames(benchmark::State& state) {
    vt::badlands::Scene scene;
    scene.ym2151 = true;
    benchframes::run_frames(state, "badlands", vt::badlands::regions(scene), int(state.range(0)));
}
BENCHMARK(BM_BadlandsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The BENCHMARK lines register during static initialisation, before this main runs them;
// --benchmark_filter=Klax would pick out one board.
BENCHMARK_MAIN();
