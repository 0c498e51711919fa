// Whole-machine speed of the Mat Mania and Mania Challenge boards: a third
// of the background cells, every seventh text cell and ten sprites, the sound
// command sent every frame, and on Mania Challenge the 68705 trading a byte,
// run headless through the launcher with frame skipping and throttling off
// and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/matmania_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

vt::matmania::Scene busy(const char* game) {
    vt::matmania::Scene s;
    s.game = game;
    for (uint16_t i = 0; i < 0x200; i += 3) {
        s.writes.push_back({uint16_t(0x2000 + i), uint8_t(1 + i % 3)});
        s.writes.push_back({uint16_t(0x2200 + i), uint8_t(i * 0x13)});
    }
    for (uint16_t i = 0; i < 0x400; i += 7) s.writes.push_back({uint16_t(0x1000 + i), uint8_t(1 + i % 3)});
    for (uint8_t n = 0; n < 10; n++)
        s.sprites.push_back({uint8_t(1 | (n & 1) << 3), uint8_t(1 + n % 4), uint8_t(30 + 20 * n), uint8_t(20 * n)});
    s.writes.push_back({0x3020, 24});
    s.irq_steps = {vt::step_write(0x3010, 0x21), vt::step_write(0x3040, 0x42), vt::step_copy(0x3040, 0x0300)};
    return s;
}

void BM_MatmaniaFrames(benchmark::State& state) {
    benchframes::run_frames(state, "matmania", vt::matmania::regions(busy("matmania")), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MatmaniaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ManiachFrames(benchmark::State& state) {
    benchframes::run_frames(state, "maniach", vt::matmania::regions(busy("maniach")), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ManiachFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
