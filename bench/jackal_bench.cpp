// Whole-machine speed of the Jackal board: the main CPU filling the
// playfield under column scroll and both sprite lists, the second CPU
// writing the palette and keying a YM2151 note; run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/jackal_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_JackalFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::JackalScene scene;
    auto add = [](std::vector<vt::M6809Step>& to, const std::vector<vt::M6809Step>& s) {
        to.insert(to.end(), s.begin(), s.end());
    };
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2)
            add(scene.main_steps, vt::jackal_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 5),
                                                  static_cast<uint8_t>((row % 4) << 4)));
    for (int i = 0; i < 32; i++) scene.main_steps.push_back(vt::step_write(static_cast<uint16_t>(0x20 + i), 3 * i));
    scene.main_steps.push_back(vt::step_write(0x0002, 0x04));
    for (int i = 0; i < 40; i++)
        add(scene.main_steps, vt::jackal_sprite(0x3000, i, static_cast<uint8_t>(i), static_cast<uint8_t>(i << 4),
                                                static_cast<uint8_t>(20 + 5 * i), static_cast<uint8_t>(10 + 5 * i),
                                                static_cast<uint8_t>((i % 4) * 4)));
    scene.main_steps.push_back(vt::step_write(0x001C, 0x08));
    for (int i = 0; i < 20; i++)
        add(scene.main_steps, vt::jackal_sprite(0x3000, i, static_cast<uint8_t>(i), 0, static_cast<uint8_t>(200 - 8 * i),
                                                static_cast<uint8_t>(30 + 9 * i), 0x10));
    scene.main_steps.push_back(vt::step_write(0x001C, 0x00));
    auto ym = [&scene](uint8_t reg, uint8_t data) {
        scene.sound_steps.push_back(vt::step_write(0x2000, reg));
        scene.sound_steps.push_back(vt::step_write(0x2001, data));
    };
    ym(0x20, 0xC7);
    ym(0x28, 0x4A);
    for (uint8_t op : {0, 8, 16, 24}) {
        ym(static_cast<uint8_t>(0x40 + op), 1);
        ym(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        ym(static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    ym(0x08, 0x78);
    const vt::RegionImages images = vt::jackal_images(scene);
    benchframes::run_frames(state, "jackal", images, frames);
}
BENCHMARK(BM_JackalFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
