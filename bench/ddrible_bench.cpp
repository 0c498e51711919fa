// Whole-machine speed of the Double Dribble board: three 6809s in 100 slices
// a frame, the main CPU having filled both layers with scrolls set and both
// sprite lists, the second CPU reading its inputs, the sound CPU holding a
// YM2203 tone; run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/ddrible_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_DdribbleFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::DdribleScene scene;
    auto add = [&scene](const std::vector<vt::M6809Step>& s) {
        scene.main_steps.insert(scene.main_steps.end(), s.begin(), s.end());
    };
    scene.main_steps = {vt::step_write(0x0803, 0x01), vt::step_write(0x0801, 20), vt::step_write(0x0800, 4),
                        vt::step_write(0x0001, 7)};
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col += 2) {
            add(vt::ddrible_cell(vt::DDRIBLE_BG, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                 static_cast<uint8_t>((col % 4) << 4)));
            if ((row + col) % 6 == 0) add(vt::ddrible_cell(vt::DDRIBLE_FG, col + 1, row, static_cast<uint8_t>(row), 0));
        }
    for (int i = 0; i < 25; i++)
        add(vt::ddrible_sprite(vt::DDRIBLE_LIST1, i, static_cast<uint8_t>(i), 0, static_cast<uint8_t>(20 + 8 * i),
                               static_cast<uint8_t>(10 * i), static_cast<uint8_t>((i % 2) << 4)));
    for (int i = 0; i < 64; i++)
        add(vt::ddrible_sprite(vt::DDRIBLE_LIST2, i, static_cast<uint8_t>(i), static_cast<uint8_t>(i << 4),
                               static_cast<uint8_t>(16 + 3 * i), static_cast<uint8_t>(4 * i),
                               static_cast<uint8_t>((i % 3) << 4)));
    for (const auto& [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}}) {
        const std::vector<vt::M6809Step> w = vt::ddrible_ym(reg, value);
        scene.sound_steps.insert(scene.sound_steps.end(), w.begin(), w.end());
    }
    const vt::RegionImages images = vt::ddrible_images(scene);
    benchframes::run_frames(state, "ddribble", images, frames);
}
BENCHMARK(BM_DdribbleFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
