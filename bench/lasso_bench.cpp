// Whole-machine speed of the Lasso board (three 6502s, 500 slices a frame):
// a screen of characters, a drawn bitmap, sprites, all three CPUs idling in
// their loops; run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_LassoFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const GameEntry* game = game_list[vt::find_game("lasso")];
    vt::RegionImages images = vt::blank_regions(game);
    vt::M6502BoardScene a, b, sound;
    a.origin = 0xE000, a.ram = 0x0200;
    b.origin = 0xF000, b.ram = 0x3F00;
    sound.origin = 0xF000, sound.ram = 0x0010;
    for (int i = 0; i < 0x400; i += 2) a.steps.push_back(vt::step_write(uint16_t(0x0400 + i), uint8_t(1 + i % 2)));
    for (int s = 0; s < 32; s++) a.steps.push_back(vt::step_write(uint16_t(0x0C01 + 4 * s), 1));
    for (int y = 0; y < 240; y += 2) b.steps.push_back(vt::step_write(uint16_t(0x2000 + 32 * y + (y / 8)), 0xF0));
    auto place = [&](uint32_t region, const vt::M6502BoardScene& s) {
        std::vector<uint8_t>& cpu = images[region];
        cpu.resize(0x10000, 0);
        const std::vector<uint8_t> p = vt::build_m6502_scene(s);
        for (size_t i = 0; i < p.size(); i++) cpu[s.origin + i] = p[i];
    };
    place(MEMREGION_CPU1, a);
    place(MEMREGION_CPU2, b);
    place(MEMREGION_CPU3, sound);
    for (size_t i = 0; i < 0x1000; i++) images[MEMREGION_CPU3][0x7000 + i] = images[MEMREGION_CPU3][0xF000 + i];
    benchframes::run_frames(state, "lasso", images, frames);
}
BENCHMARK(BM_LassoFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
