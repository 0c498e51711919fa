// Whole-machine speed of the GamePlan board: the main 6502 plotting a line of
// pixels after every IRQ and the audio 6502 playing an AY tone, run headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

#include "core/romload.h"

namespace {

vt::RegionImages busy(const char* game) {
    vt::RegionImages im = vt::blank_regions(game_list[vt::find_game(game)]);
    vt::M6502BoardScene m;
    m.origin = 0xD000;
    m.steps = {vt::step_write(0x2000, 0)};
    m.loop_on_irq = true;
    for (int i = 0; i < 64; i++) m.loop_steps.push_back(vt::step_write(0x2001, uint8_t(0x10 | (i & 0x20))));
    const std::vector<uint8_t> p0 = vt::build_m6502_scene(m);
    std::copy(p0.begin(), p0.end(), im[MEMREGION_CPU1].begin() + 0xD000);
    vt::M6502BoardScene a;
    a.origin = 0xF800;
    a.ram = 0x0010;
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
        a.steps.push_back(vt::step_write(0xA000, reg)), a.steps.push_back(vt::step_write(0xA002, value));
    const std::vector<uint8_t> p1 = vt::build_m6502_scene(a);
    std::copy(p1.begin(), p1.end(), im[MEMREGION_CPU2].begin() + 0xF800);
    return im;
}

void BM_KaosFrames(benchmark::State& state) { benchframes::run_frames(state, "kaos", busy("kaos"), 2850); }
BENCHMARK(BM_KaosFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
