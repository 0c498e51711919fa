// Whole-machine speed of the Irem M72 board (rtype): the synthetic V30
// program idling on HLT between its 256 interrupt calls a frame, a full
// background layer, a character marker and 32 sprites, the Z80 keying a
// YM2151 note; run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i86_emitter.cpp"
#include "../tests/support/m72_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_RtypeFrames(benchmark::State& state) {
    vt::M72Scene scene;
    scene.colours = {{512 + 17, 0x1F, 0, 0}, {512 + 33, 0, 0x1F, 0}, {17, 0x10, 0x10, 0x10}};
    scene.tiles.push_back({1, 12, 20, 16, 0, 2, 0});
    for (int i = 0; i < 32; i++) {
        const int x = 256 + 20 + 11 * i, y = 512 - 16 - (10 + 7 * i);
        scene.sprites.push_back({i, {uint8_t(y), uint8_t(y >> 8 & 1), 1, 0, 1, 0, uint8_t(x), uint8_t(x >> 8 & 3)}});
    }
    const vt::RegionImages images = vt::m72_images("rtype", scene);
    benchframes::run_frames(state, "rtype", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RtypeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
