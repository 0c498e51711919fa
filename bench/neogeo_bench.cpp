// Whole-machine speed of the Neo-Geo board: nam1975 (24 sprite strips across
// the screen, eight rows of fix text, a YM2610 FM tone) and ridhero (the raster
// machine, the same frame drawn in bands by an IRQ2 every 16 lines), headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/neogeo_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_scene.cpp"
#include "../tests/support/z80_emitter.cpp"

extern const GameEntry driver_nam1975, driver_ridhero;

namespace {

void BM_Nam1975Frames(benchmark::State& state) {
    benchframes::run_frames(state, "nam1975", vt::neogeo::regions(&driver_nam1975, vt::neogeo::busy_scene(false)),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Nam1975Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RidheroFrames(benchmark::State& state) {
    benchframes::run_frames(state, "ridhero", vt::neogeo::regions(&driver_ridhero, vt::neogeo::busy_scene(true)),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RidheroFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
