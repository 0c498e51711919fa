// Whole-machine speed of Pac-Land: a synthetic scene (main CPU and MCU
// running, both layers filled and scrolled, priority tiles, sprites of the
// three colour groups, the MCU's wavetable voice sounding) headless through
// the launcher, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/namco_mcu_scenes.cpp"
#include "../tests/support/pacland_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "core/driver.h"

namespace {

void BM_PaclandFrames(benchmark::State& state) {
    using namespace vt::pacland;
    const int frames = static_cast<int>(state.range(0));
    Scene sc;
    sc.fills = {{0x1000, 4, 6}, {0x0000, 0, 0}, {fg_entry(0, 8), 4, 8, 0x200}, {fg_entry(0, 22), 1, 0x24, 0x100}};
    for (int n = 0; n < 16; n++) {
        const std::vector<Poke> s = sprite(n, static_cast<uint8_t>(n & 7), static_cast<uint8_t>(n % 3 == 0 ? 2 : 1),
                                           40 + 16 * n, 60 + 8 * n, static_cast<uint8_t>(n & 1 ? 0x0C : 0));
        sc.pokes.insert(sc.pokes.end(), s.begin(), s.end());
    }
    sc.loop_pokes = {{0x3800, 0x25}, {0x3A00, 0x0B}};
    vt::namco_mcu::add_square_voice(sc.mcu_pokes);
    const vt::RegionImages images = board_images(game_list[vt::find_game("pacland")], sc);
    benchframes::run_frames(state, "pacland", images, frames);
}
BENCHMARK(BM_PaclandFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
