// Whole-machine speed of the Irem M62 line with its sound board: Kung Fu
// Master's synthetic program (every background cell, 32 sprites, the row
// scroll) with the Irem sound program playing a tone and ADPCM codes, run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/irem_scenes.cpp"
#include "../tests/support/m62_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_KungfumFrames(benchmark::State& state) {
    vt::IremScene s = vt::m62_scene();
    std::vector<uint8_t> video(0x1000);
    for (int n = 0; n < 0x800; n++) video[n] = static_cast<uint8_t>(1 + n % 7), video[0x800 + n] = static_cast<uint8_t>(n % 16);
    std::vector<uint8_t> sprites;
    for (int i = 0; i < 32; i++) {
        const std::vector<uint8_t> sp = vt::m62_sprite(static_cast<uint8_t>(i), 180 + 3 * i, i % 2 ? 0x107 : 1 + i % 3,
                                                       i & 1, i & 2, 130 + 7 * i);
        sprites.insert(sprites.end(), sp.begin(), sp.end());
    }
    s.blocks = {{0xD000, video}, {0xC000, sprites}};
    s.steps = {{vt::IremStep::MEM_WRITE, 0xA000, 0x23}, {vt::IremStep::PORT_WRITE, 0x00, 0x02}};
    benchframes::run_frames(state, "kungfum", vt::m62_images("kungfum", s, 7), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_KungfumFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
