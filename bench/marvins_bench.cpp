// Whole-machine speed of the Marvin's Maze board: CPU A's picture (background
// pattern, foreground markers, text, sprites both sides of the partition,
// side columns), CPU B and the sound CPU running their interrupt loops with
// both AYs and the wave voice playing; run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated frames
// per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/marvins_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_MarvinsFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const GameEntry* game = game_list[vt::find_game("marvins")];
    vt::Z80BoardScene a = vt::marvins_a_scene();
    std::vector<uint8_t> bg(0x800, 0), fg(0x800, 0), tx(0x400, 0x23);
    for (int i = 0; i < 0x800; i++) bg[size_t(i)] = uint8_t(i % 3), fg[size_t(i)] = uint8_t(i % 5 == 0 ? 2 : 0);
    a.blocks = {{0xD000, bg}, {0xE000, fg}, {0xF000, tx}};
    for (int s = 0; s < 25; s++) {
        const uint16_t at = uint16_t(0xC000 + 4 * s);
        a.pokes.push_back({at, uint8_t(30 + 7 * s)});
        a.pokes.push_back({uint16_t(at + 1), uint8_t(1 + s % 3)});
        a.pokes.push_back({uint16_t(at + 2), uint8_t(20 + 9 * s)});
        a.pokes.push_back({uint16_t(at + 3), uint8_t(s % 16)});
    }
    a.pokes.push_back({0xFE00, 40});
    a.pokes.push_back({0x6000, 0x21});
    vt::MarvinsSound sound;
    sound.wave = true, sound.divisor = 64, sound.data = 8;
    sound.ay_period[0] = 100, sound.ay_period[1] = 150;
    const vt::RegionImages images = vt::marvins_images(game, a, vt::marvins_b_scene(), sound);
    benchframes::run_frames(state, "marvins", images, frames);
}
BENCHMARK(BM_MarvinsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
