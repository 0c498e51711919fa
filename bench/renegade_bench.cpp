// Whole-machine speed of the Renegade board: a background of tiles from all
// eight sets, every eighth text cell, 48 sprites (half of them double
// height), the 6809 idling, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/renegade_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_RenegadeFrames(benchmark::State& state) {
    vt::renegade::Scene s;
    for (int c = 0; c < 256; c++) s.colours.push_back({c, uint16_t((c * 0x3A7) & 0xFFF)});
    for (uint16_t cell = 0; cell < 0x400; cell += 2) {
        s.bg.push_back({cell, uint8_t(1 + cell % 3)});
        s.bg_attr.push_back({cell, uint8_t(cell * 0x25)});
    }
    for (uint16_t cell = 0; cell < 0x400; cell += 8) s.text.push_back({cell, uint8_t(1 + cell % 3)});
    for (uint8_t n = 0; n < 48; n++)
        s.sprites.push_back({uint8_t(20 + 4 * n), uint8_t((n * 0x13) | (n & 1) << 7), uint8_t(1 + n % 3), uint8_t(5 * n)});
    s.steps = {vt::step_write(0x3800, 0x30)};
    benchframes::run_frames(state, "renegade", vt::renegade::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenegadeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
