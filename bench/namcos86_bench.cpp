// Whole-machine speed of Namco System 86: rthunder's synthetic scene (main,
// sub and MCU running, layers filled, sprites, the MCU's wavetable voice
// sounding) headless through the launcher, sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/namco_mcu_scenes.cpp"
#include "../tests/support/namcos86_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "core/driver.h"

namespace {

void BM_RthunderFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::Scene sc;
    sc.fills = {{0x3000, 2, 4}, {0x2000, 7, 0}, {0x1000, 3, 1}, {0x0000, 7, 0}, {0x0000, 5, 6, 0x800}};
    for (int n = 0; n < 8; n++) {
        const uint16_t at = static_cast<uint16_t>(0x5800 + 16 * n);
        sc.pokes.push_back({static_cast<uint16_t>(at + 5), 1});
        sc.pokes.push_back({static_cast<uint16_t>(at + 7), static_cast<uint8_t>(80 + 20 * n)});
        sc.pokes.push_back({static_cast<uint16_t>(at + 8), static_cast<uint8_t>(n << 5)});
        sc.pokes.push_back({static_cast<uint16_t>(at + 9), static_cast<uint8_t>(60 + 10 * n)});
    }
    sc.loop_pokes = {{0x9001, 1}};
    vt::namco_mcu::add_square_voice(sc.mcu_pokes);
    const vt::RegionImages images = vt::board_images(game_list[vt::find_game("rthunder")], sc);
    benchframes::run_frames(state, "rthunder", images, frames);
}
BENCHMARK(BM_RthunderFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
