// Whole-machine speed of Exidy's 6502 boards: Targ (the main CPU moving the
// sprites and rewriting characters every frame, its tone on), Venture (the
// same with the sound 6502 running its 8253 and 6840 tones, the sprites
// colliding so that the spare interrupt slots fire) and Mouse Trap (with
// the RIOT timer interrupting the sound CPU and the Z80 clocking the CVSD
// decoder); run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/exidy_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

using namespace vt;

ExidyScene busy_scene() {
    ExidyScene s;
    exidy_solid_sprite(s, 0);
    exidy_solid_sprite(s, 32);
    for (uint16_t r = 0; r < 8; r++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4808 + r), 0xAA));
    for (uint16_t c = 0; c < 32; c++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4000 + 12 * 32 + c), 1));
    s.main.steps.insert(s.main.steps.end(), {step_write(0x5040, 240 - 96), step_write(0x50C0, 240 - 100),
                                             step_write(0x5101, 0x10)});
    const uint16_t count = m6502_irq_count(s.main);
    s.main.irq_steps = {step_copy(count, 0x5000), step_copy(count, 0x5080), step_copy(0x5103, 0x0220)};
    for (uint16_t c = 0; c < 32; c += 2)
        s.main.irq_steps.push_back(step_copy(count, static_cast<uint16_t>(0x4808 + (c & 7))));
    return s;
}

RegionImages targ_images() {
    ExidyScene s = busy_scene();
    s.main.steps.insert(s.main.steps.end(), {step_write(0x5200, 0x80), step_write(0x5201, 0x01)});
    return exidy_images(game_list[find_game("targ")], s);
}

RegionImages venture_images() {
    ExidyScene s = busy_scene();
    s.sound.steps = {step_write(0x1803, 0x36), step_write(0x1800, 0x00), step_write(0x1800, 0x08),
                     step_write(0x3002, 7),    step_write(0x2801, 0x38), step_write(0x2804, 0x02),
                     step_write(0x2805, 0x00)};
    return exidy_images(game_list[find_game("venture")], s);
}

RegionImages mtrap_images() {
    ExidyScene s = busy_scene();
    s.sound.steps = {step_write(0x0800, 0x10), step_write(0x081F, 4)};
    s.sound.irq_steps = {step_copy(0x0805, 0x0210), step_write(0x081F, 4)};
    Z80Emitter z(0);
    z.label("loop");
    z.ld_a_n(0x55);
    z.out_n_a(0xEF);  // port bit 4 clear: a CVSD digit
    z.byte(0x0F);     // RRCA
    z.out_n_a(0xEF);
    z.jr("loop");
    s.z80 = z.image();
    return exidy_images(game_list[find_game("mtrap")], s);
}

void BM_TargFrames(benchmark::State& state) {
    benchframes::run_frames(state, "targ", targ_images(), static_cast<int>(state.range(0)), 1);
}
void BM_VentureFrames(benchmark::State& state) {
    benchframes::run_frames(state, "venture", venture_images(), static_cast<int>(state.range(0)), 1);
}
void BM_MtrapFrames(benchmark::State& state) {
    benchframes::run_frames(state, "mtrap", mtrap_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_TargFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VentureFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MtrapFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
