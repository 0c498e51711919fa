// Whole-machine speed of the Baraduke board: baraduke's synthetic scene
// (main CPU and MCU running, both layers scrolling, text and sprites drawn
// over the dynamic palette, the MCU's wavetable voice sounding) headless
// through the launcher, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/baraduke_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/namco_mcu_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "core/driver.h"

namespace {

void BM_BaradukeFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::baraduke::Scene sc;
    sc.fills = {{0x3000, 0x1000, 1, 0x14}, {0x2000, 0x1000, 7, 0}, {0x2000 + 128 * 8, 128 * 6, 2, 0x0A},
                {0x4800 + 32 * 4, 32 * 8, 1, 1}, {0x4C00 + 32 * 4, 32 * 8, 5, 6}};
    // Eight sprite colours, so that the colours in use fit the 8-bit
    // screen's dynamic pens as a game's do.
    for (int n = 0; n < 16; n++) {
        const uint16_t at = static_cast<uint16_t>(0x1800 + 16 * n);
        sc.pokes.push_back({static_cast<uint16_t>(at + 4), static_cast<uint8_t>(n & 1 ? 0x81 : 0x00)});
        sc.pokes.push_back({static_cast<uint16_t>(at + 5), 1});
        sc.pokes.push_back({static_cast<uint16_t>(at + 6), static_cast<uint8_t>(2 * (n & 7))});
        sc.pokes.push_back({static_cast<uint16_t>(at + 7), static_cast<uint8_t>(90 + 10 * n)});
        sc.pokes.push_back({static_cast<uint16_t>(at + 8), static_cast<uint8_t>(n & 2 ? 0x04 : 0x00)});
        sc.pokes.push_back({static_cast<uint16_t>(at + 9), static_cast<uint8_t>(60 + 8 * n)});
    }
    sc.loop_pokes = {{0xB001, 1}, {0xB006, 2}};
    vt::namco_mcu::add_square_voice(sc.mcu_pokes);
    const vt::RegionImages images = vt::baraduke::board_images(game_list[vt::find_game("baraduke")], sc);
    benchframes::run_frames(state, "baraduke", images, frames);
}
BENCHMARK(BM_BaradukeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
