// Whole-machine speed of Pole Position: the synthetic scene (the Z80 running
// the custom I/O modes with its NMI stream, speech and engine; both Z8002s
// filling the memories and taking their frame interrupts; background, road,
// 64 sprites and text drawn; a wavetable voice sounding) headless through
// the launcher, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/polepos_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "core/driver.h"

namespace {

void BM_PoleposFrames(benchmark::State& state) {
    using namespace vt::polepos;
    const int frames = static_cast<int>(state.range(0));
    Scene sc;
    sc.tone_left = sc.tone_right = 12;
    sc.z80_io = std::getenv("PP_NOIO") == nullptr;
    sc.cpu[0].fills = {{0xA000, 1024, 0x0201}, {0x9800, 1024, 0x0000}};
    sc.cpu[0].pokes = {{0xC000, 16}, {uint16_t(0x9800 + 2 * (32 * 10 + 12)), 0x0103}};
    sc.cpu[1].fills = {{0x9000, 0x380, 0x0003}, {0x9700, 0x80, 0x0004}};
    for (int n = 0; n < 64; n++) {
        auto s = sprite(n, n & 1, n & 15, n & 63, 8 + 3 * n, 20 + 3 * n, 15 + (n & 15), 15 + (n & 15));
        sc.cpu[1].pokes.insert(sc.cpu[1].pokes.end(), s.begin(), s.end());
    }
    const vt::RegionImages images = board_images(game_list[vt::find_game("polepos")], sc);
    benchframes::run_frames(state, "polepos", images, frames);
}
BENCHMARK(BM_PoleposFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
