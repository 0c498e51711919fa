// Whole-machine speed of the Kicker board: the synthetic 6809 program (a
// screen of characters, every sprite slot, a column scroll) and both
// SN76496s playing, run headless through the launcher with frame skipping
// and throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/kicker_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_KickerFrames(benchmark::State& state) {
    vt::KickerScene s;
    for (int row = 0; row < 32; row += 2)
        for (int col = 0; col < 32; col += 2) s.cell(row, col, static_cast<uint8_t>(1 + (row + col) % 3), static_cast<uint8_t>(col & 0x2F));
    for (uint8_t n = 0; n < 24; n++)
        s.sprites.push_back({n, static_cast<uint8_t>(1 + n % 2), static_cast<uint8_t>(0x40 | n), static_cast<uint8_t>(20 + 9 * n),
                             static_cast<uint8_t>(30 + 8 * n)});
    s.steps.push_back(vt::step_write(0x2000, 0x21));
    s.steps.push_back(vt::step_write(0x0000, 0x02));
    for (uint16_t port : {0x0300, 0x0400})
        for (uint8_t b : {0x80, 0x04, 0x90}) s.steps.push_back(vt::step_write(port, b));
    benchframes::run_frames(state, "kicker", vt::kicker_images("kicker", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_KickerFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
