// Whole-machine speed of WEC Le Mans and Hot Chase: the synthetic scenes
// (main 68000 writing the palette, layers and a sprite, then sleeping between
// interrupts and pulsing the sub CPU's; the sub CPU writing the road; the
// sound CPU playing a K007232 channel), every layer, the road and the sprite
// drawn each frame, headless through the launcher, frame skipping and
// throttling off, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/wecleman_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_WeclemanFrames(benchmark::State& state, bool hotchase) {
    vt::WeclemanScene sc;
    sc.hotchase = hotchase;
    benchframes::run_frames(state, hotchase ? "hotchase" : "wecleman", vt::wecleman_images(sc),
                            static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_WeclemanFrames, wecleman, false)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WeclemanFrames, hotchase, true)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
