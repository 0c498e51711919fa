// Whole-machine speed of the Scramble, Super Cobra, Frogger and Amidar boards:
// the synthetic scene program on the game CPU (sprites, bullets and stars
// where the board has them, drawn every frame) and the audio program on the
// audio CPU playing a tone through the AY-3-8910s, run headless through the
// launcher with sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/galaxian_scenes.cpp"
#include "../tests/support/scramble_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

struct BenchBoard {
    const char* name;
    const vt::GalaxianMap* map;
    const vt::ScrambleSoundMap* sound;
};
const BenchBoard bench_boards[] = {
    {"scramble", &vt::scramble_map, &vt::scramble_sound_map},
    {"scobra", &vt::scobra_map, &vt::scramble_sound_map},
    {"frogger", &vt::frogger_map, &vt::frogger_sound_map},
    {"amidar", &vt::amidar_map, &vt::scramble_sound_map},
};

void BM_ScrambleBoardFrames(benchmark::State& state) {
    const BenchBoard& b = bench_boards[state.range(0)];
    const int frames = static_cast<int>(state.range(1));
    vt::GalaxianScene scene;
    scene.map = b.map;
    for (int i = 0; i < 8; i++) {
        scene.sprites.push_back({static_cast<uint8_t>(60 + 16 * i), static_cast<uint8_t>(1 + i % 3),
                                 static_cast<uint8_t>(i), static_cast<uint8_t>(30 + 24 * i)});
        scene.bullets.push_back({static_cast<uint8_t>(40 + 20 * i), static_cast<uint8_t>(60 + 10 * i)});
    }
    scene.video.assign(0x400, 0x40);
    for (int o = 0; o < 0x400; o++)
        if ((o & 31) % 2) scene.video[static_cast<size_t>(o)] = vt::galaxian_scene_tile(o & 31, o >> 5);
    vt::ScrambleSound sound;
    sound.map = b.sound;
    sound.period = 120;
    sound.filter_offset = 0x555;
    const vt::RegionImages images =
        vt::galaxian_images(game_list[vt::find_game(b.name)], scene, vt::build_scramble_sound_program(sound));
    benchframes::run_frames(state, b.name, images, frames);
    state.SetLabel(b.name);
}
BENCHMARK(BM_ScrambleBoardFrames)
    ->Args({0, 3000})
    ->Args({1, 3000})
    ->Args({2, 3000})
    ->Args({3, 3000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
