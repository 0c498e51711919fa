// Whole-machine speed of the Exidy 440 board: Crossbow's machine with a
// synthetic main program that rewrites a scanline and moves a sprite every
// frame (the beam frame drawing, the aim cross and its timers), and a sound
// program that restarts one cached sample on channel 0 and another on
// channel 2 every frame, both sides; run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/exidy440_scenes.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

using namespace vt;

RegionImages crossbow_images() {
    Exidy440Scene s;
    for (uint32_t a = 0x1000; a < 0x3000; a++) s.sound_bytes.push_back({a, static_cast<uint8_t>(a * 37 + 5)});
    s.main.steps = {step_write(0x2C02, 0x7C), step_write(0x2C40, 0x00), step_write(0x2C41, 0x1F)};
    for (uint16_t i = 0; i < 128; i++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x0080 + i), 0x22));
    for (uint16_t i = 0; i < 160; i++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x2000 + i), 0xFF));
    s.main.steps.insert(s.main.steps.end(), {step_write(0x2000, 0x9C), step_write(0x2001, 0xFF),
                                             step_write(0x2003, 0xFE)});
    const uint16_t count = static_cast<uint16_t>(exidy440_firqs(s.main) + 1);
    s.main.firq_steps.insert(s.main.firq_steps.end(), {step_copy(count, 0x2B02), step_copy(count, 0x2002)});
    for (uint16_t i = 0; i < 32; i++) s.main.firq_steps.push_back(step_copy(count, static_cast<uint16_t>(0x2A00 + i)));
    s.sound.steps = {step_write(0x9400, 1), step_write(0x9402, 1), step_write(0x8400, 0), step_write(0x8401, 0),
                     step_write(0x8404, 0), step_write(0x8405, 0)};
    s.sound.irq_steps = {step_write(0x9800, 0), step_write(0x8014, 0x00), step_write(0x8000, 0x10),
                         step_write(0x8001, 0x00), step_write(0x8002, 0x04), step_write(0x8003, 0x00),
                         step_write(0x8008, 0x20), step_write(0x8009, 0x00), step_write(0x800A, 0x04),
                         step_write(0x800B, 0x00), step_write(0x8014, 0x05)};
    return exidy440_images(game_list[find_game("crossbow")], s);
}

void BM_CrossbowFrames(benchmark::State& state) {
    benchframes::run_frames(state, "crossbow", crossbow_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_CrossbowFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
