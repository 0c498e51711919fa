// Whole-machine speed of the Xain'd Sleena board: both backgrounds and every
// fifth character cell filled, 24 sprites, the main CPU's NMI and FIRQs, the
// sub CPU's IRQ raised and cleared each frame, the audio CPU idling, run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/xain_scenes.cpp"

namespace {

void BM_XsleenaFrames(benchmark::State& state) {
    vt::xain::Scene s;
    for (int c = 0; c < 512; c += 3) s.colours.push_back({c, uint16_t((c * 0x2B5) & 0xFFF)});
    for (uint16_t o = 0; o < 0x400; o += 2) {
        s.writes.push_back({uint16_t(0x3000 + o), uint8_t(1 + o % 3)});
        s.writes.push_back({uint16_t(0x2800 + o), uint8_t(1 + o % 3)});
    }
    for (uint16_t o = 0; o < 0x400; o += 5) s.writes.push_back({uint16_t(0x2000 + o), uint8_t(1 + o % 3)});
    for (uint8_t n = 0; n < 24; n++)
        s.sprites.push_back({uint8_t(20 + 9 * n), uint8_t((n * 0x29) & 0xF8), uint8_t(1 + n % 3), uint8_t(10 * n)});
    s.writes.push_back({0x3A04, 0x28});
    s.main.nmi_steps = {vt::step_write(0x3A0C, 0)};
    s.sub.irq_steps = {vt::step_write(0x2800, 0)};
    benchframes::run_frames(state, "xsleena", vt::xain::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_XsleenaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
