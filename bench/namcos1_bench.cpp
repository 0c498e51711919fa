// Whole-machine speed: the synthetic System 1 program (four CPUs, the sound
// CPU asleep in its wait loop between YM2151 timer interrupts, a wavetable
// voice on, playfield 0 covered with tiles and eight sprites) run headless
// through the launcher, with frame skipping and throttling off and sound on,
// reported as emulated frames per second: on a 16-bit screen (the game's own
// choice, playfields drawn tile by tile) and on an 8-bit one (tilemaps).
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/namcos1_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_Namcos1Frames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::Namcos1Scene scene;
    scene.voice_left = 8;
    scene.voice_right = 8;
    scene.tiles.push_back({1, std::vector<uint8_t>(64, 1)});
    std::vector<uint8_t> mask(64, 0);
    for (int i = 0; i < 64; i++) mask[static_cast<size_t>(i)] = (i % 9) != 0;
    scene.tiles.push_back({2, std::vector<uint8_t>(64, 3)});
    scene.masks.push_back({2, mask});
    scene.sprites.push_back({1, std::vector<uint8_t>(32 * 32, 2)});
    vt::namcos1_set_colour(scene.writes, 1, 1, 0xFF, 0, 0);
    vt::namcos1_set_colour(scene.writes, 1, 3, 0, 0, 0xFF);
    vt::namcos1_set_colour(scene.writes, 0, 16 + 2, 0xFF, 0xFF, 0xFF);
    for (auto [o, v] : {std::pair{0xFF4, 0x00}, std::pair{0xFF5, 151}, std::pair{0xFF6, 0x01}, std::pair{0xFF7, 0x00}})
        scene.writes.push_back({0x17E, static_cast<uint16_t>(o), static_cast<uint8_t>(v)});
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 40; col++) {
            const uint16_t at = static_cast<uint16_t>(row * 128 + col * 2);
            scene.writes.push_back({0x178, static_cast<uint16_t>(at + 1), static_cast<uint8_t>(1 + (row + col) % 2)});
        }
    for (int n = 0; n < 8; n++) {
        const uint16_t rec = static_cast<uint16_t>(0x800 + 16 * n);
        const uint8_t bytes[6] = {0x00, 1, 2, static_cast<uint8_t>(20 + 30 * n), 0x00, static_cast<uint8_t>(60 + 10 * n)};
        for (int b = 0; b < 6; b++) scene.writes.push_back({0x17E, static_cast<uint16_t>(rec + 4 + b), bytes[b]});
    }
    const int index = vt::find_game("shadowld");
    const vt::RegionImages images = vt::namcos1_images(game_list[index], scene);
    vt::RunOptions options;
    options.frames = frames;
    options.capture_memory = false;
    options.color_depth = static_cast<int>(state.range(1));
    benchframes::run_frames(state, "shadowld", images, options);
}
BENCHMARK(BM_Namcos1Frames)->Args({3000, 16})->Args({3000, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
