// Whole-machine speed of the Kaneko 16-bit boards: The Berlin Wall scene
// (16-bit screen, a background picture strip, a layer band and a sprite
// list walked in four priority passes) and a 1000 Miles Rally scene playing
// a banked sample, headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/kaneko16_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_BerlwallFrames(benchmark::State& state) {
    using namespace vt::kaneko16;
    benchframes::run_frames(state, "berlwall", berlwall_regions(berlwall_scene(0x05, berlwall_sprites())),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BerlwallFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GtmrFrames(benchmark::State& state) {
    using namespace vt::kaneko16;
    const vt::M68kBoardScene main = plain_scene(
        OTHER_RAM, {vt::m68k_write_w(0xE00000, 5), vt::m68k_write_w(0x800000, 0xA0), vt::m68k_write_w(0x800000, 0x10)},
        {0x900014, 0xB00000});
    benchframes::run_frames(state, "gtmr", gtmr_regions(main), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GtmrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
