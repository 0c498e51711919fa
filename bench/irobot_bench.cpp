// Whole-machine speed of the I, Robot board: the 6809 scene program builds
// an object list (dots, a vector and a screen-wide polygon) and, at every
// IRQ (four a frame), restarts the polygon generator and the math box
// (a short microcode run); the alpha layer holds a row of characters. Run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/irobot_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_IrobotFrames(benchmark::State& state) {
    vt::M6809BoardScene s;
    s.steps.push_back(vt::step_write(0x1180, 0x10));
    const uint16_t list[] = {0x8000 | 16, 0xC000 | 32, 0x4000 | 64, 0xFFFF};
    for (int i = 0; i < 4; i++) vt::irobot_poly_word(s.steps, i, list[i]);
    const uint16_t dots[] = {vt::irobot_coord(10), vt::irobot_coord(10, 1), vt::irobot_coord(20), vt::irobot_coord(12, 3), 0xFFFF};
    for (int i = 0; i < 5; i++) vt::irobot_poly_word(s.steps, 16 + i, dots[i]);
    const uint16_t vector[] = {vt::irobot_coord(150), vt::irobot_coord(20, 2), 1 << 7, vt::irobot_coord(30), 0xFFFF};
    for (int i = 0; i < 5; i++) vt::irobot_poly_word(s.steps, 32 + i, vector[i]);
    const uint16_t poly[] = {90, vt::irobot_coord(250), vt::irobot_coord(5), vt::irobot_coord(40, 4), 0,
                             vt::irobot_coord(200), 0xFFFF, 0xFFFF};
    for (int i = 0; i < 8; i++) vt::irobot_poly_word(s.steps, 64 + i, poly[i]);
    const uint16_t left[] = {0, vt::irobot_coord(200)};
    for (int i = 0; i < 2; i++) vt::irobot_poly_word(s.steps, 90 + i, left[i]);
    for (int c = 0; c < 32; c++) s.steps.push_back(vt::step_write(uint16_t(0x1C00 + 28 * 32 + c), uint8_t(0x40 | 1)));
    s.irq_steps = {vt::step_write(0x1140, 0x00), vt::step_write(0x1140, 0x15)};
    std::vector<vt::MbOp> microcode(8);
    for (auto& op : microcode) op.source = 1, op.a = 1, op.b = 2, op.function = 0, op.destination = 3, op.flags = 0x40 | 0x08 | 0x04;
    microcode[7].flags |= 0x30;
    const vt::RegionImages images = vt::irobot_images(s, microcode);
    benchframes::run_frames(state, "irobot", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_IrobotFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
