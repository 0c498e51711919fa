// Whole-machine speed of the Iron Horse board: the main CPU filling the
// character layer under row scrolls with sprites of every size, its FIRQ and
// NMIs on, the sound Z80 holding a YM2203 tone; run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/ironhors_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_IronhorsFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::IronhorsScene scene;
    scene.int_enable = 0x05;
    auto add = [&scene](const std::vector<vt::M6809Step>& s) { scene.steps.insert(scene.steps.end(), s.begin(), s.end()); };
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2)
            add(vt::ironhors_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 7), static_cast<uint8_t>(row % 16)));
    for (int row = 0; row < 32; row++) scene.steps.push_back(vt::step_write(static_cast<uint16_t>(0x20 + row), static_cast<uint8_t>(row)));
    for (int i = 0; i < 40; i++)
        add(vt::ironhors_sprite(0x3000, i, static_cast<uint8_t>(i), static_cast<uint8_t>(i << 4),
                                static_cast<uint8_t>(20 + 5 * i), static_cast<uint8_t>(10 + 5 * i),
                                static_cast<uint8_t>((i % 4) * 4)));
    const vt::RegionImages images = vt::ironhors_images("ironhors", scene);
    benchframes::run_frames(state, "ironhors", images, frames);
}
BENCHMARK(BM_IronhorsFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
