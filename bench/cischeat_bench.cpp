// Whole-machine speed of Cisco Heat and F1 Grand Prix Star: four 68000s at
// 100 slices a frame. The main program fills the palette, a tile layer row
// and three zoomed sprites, each road CPU a screenful of road lines, then
// all idle in STOP between their interrupts; the sound CPU starts a sample on
// both OKIM6295s. Run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "../tests/support/board_harness.cpp"
#include "../tests/support/cischeat_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"
#include "bench_frames.h"

namespace {

void BM_CischeatFrames(benchmark::State& state, bool f1) {
    const vt::cischeat::Game g{f1};
    vt::cischeat::Scenes s = vt::cischeat::showcase(g);
    s.oki = true;
    benchframes::run_frames(state, g.name(), vt::cischeat::images(g, s), static_cast<int>(state.range(0)));
}

BENCHMARK_CAPTURE(BM_CischeatFrames, cischeat, false)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CischeatFrames, f1gpstar, true)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
