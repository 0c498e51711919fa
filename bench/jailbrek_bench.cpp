// Whole-machine speed of the Jail Break board: the synthetic 6809 program (a
// field of characters, scrolled rows, 48 sprites, both interrupts) with an
// SN76496 tone and a spoken phrase, run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/jailbrek_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_JailbrekFrames(benchmark::State& state) {
    vt::JailbrekScene s;
    for (int row = 0; row < 32; row += 2)
        for (int col = 0; col < 64; col += 3) s.cell(row, col, static_cast<uint8_t>(1 + (row + col) % 2), static_cast<uint8_t>(col & 0x0F));
    for (uint16_t n = 0; n < 48; n++) {
        const uint16_t at = static_cast<uint16_t>(0x1000 + 4 * n);
        s.steps.push_back(vt::step_write(at, static_cast<uint8_t>(1 + n % 2)));
        s.steps.push_back(vt::step_write(at + 1, static_cast<uint8_t>(n & 0x0F)));
        s.steps.push_back(vt::step_write(at + 2, static_cast<uint8_t>(10 + 5 * n)));
        s.steps.push_back(vt::step_write(at + 3, static_cast<uint8_t>(20 + 4 * n)));
    }
    for (uint16_t r = 0; r < 32; r++) s.steps.push_back(vt::step_write(static_cast<uint16_t>(0x2000 + r), static_cast<uint8_t>(7 * r)));
    for (uint8_t b : {0x80, 0x04, 0x90}) s.steps.push_back(vt::step_write(0x3100, b));
    s.steps.push_back(vt::step_write(0x2044, 0x03));
    s.late_steps = {vt::step_write(0x5000, 2), vt::step_write(0x4000, 0x02), vt::step_write(0x4000, 0x00)};
    benchframes::run_frames(state, "jailbrek", vt::jailbrek_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_JailbrekFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
