// Whole-machine speed of the Double Dragon board (HD6309, HD63701, HD6309):
// every third background cell, every thirteenth text cell and twelve
// sprites of all sizes, the background scrolled, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/ddragon_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_DdragonFrames(benchmark::State& state) {
    vt::ddragon::Scene s;
    s.game = "ddragon";
    for (int c = 0; c < 384; c += 3) s.colours.push_back({c, uint16_t((c * 0x2B5) & 0xFFF)});
    for (int j = 0; j < 1024; j += 3) {
        s.writes.push_back({uint16_t(0x3000 + 2 * j), uint8_t((j * 0x0B) & 0xF8)});
        s.writes.push_back({uint16_t(0x3001 + 2 * j), uint8_t(1 + j % 4)});
    }
    for (int i = 0; i < 1024; i += 13) s.writes.push_back({uint16_t(0x1801 + 2 * i), uint8_t(1 + i % 3)});
    for (uint8_t n = 0; n < 12; n++)
        s.sprites.push_back({uint8_t(40 + 15 * n), uint8_t(0x80 | (n & 3) << 4), uint8_t((n & 7) << 4),
                             uint8_t(1 + n % 4), uint8_t(30 + 17 * n)});
    s.steps = {vt::step_write(0x3809, 0x28), vt::step_write(0x380A, 0x18), vt::step_write(0x3808, 0x10)};
    benchframes::run_frames(state, "ddragon", vt::ddragon::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DdragonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
