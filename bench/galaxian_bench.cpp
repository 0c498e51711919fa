// Whole-machine speed: the synthetic Galaxian program run headless through
// the launcher, with frame skipping and throttling off and sound on (the
// discrete sound board, the stars and eight sprites and bullets drawn every
// frame), reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/galaxian_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_GalaxianFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::GalaxianScene scene;
    scene.pitch = 0;
    scene.tone_volume = 3;
    scene.pokes = {{0x6800, 1}, {0x6004, 1}, {0x6006, 1}, {0x6803, 1}};
    for (int i = 0; i < 8; i++) {
        scene.sprites.push_back({static_cast<uint8_t>(60 + 16 * i), static_cast<uint8_t>(1 + i % 3),
                                 static_cast<uint8_t>(i), static_cast<uint8_t>(30 + 24 * i)});
        scene.bullets.push_back({static_cast<uint8_t>(40 + 20 * i), static_cast<uint8_t>(60 + 10 * i)});
    }
    scene.video.assign(0x400, 0x40);
    for (int o = 0; o < 0x400; o++)
        if ((o & 31) % 2) scene.video[static_cast<size_t>(o)] = vt::galaxian_scene_tile(o & 31, o >> 5);
    const int index = vt::find_game("galaxian");
    const vt::RegionImages images = vt::galaxian_images(game_list[index], scene);
    benchframes::run_frames(state, "galaxian", images, frames);
}
BENCHMARK(BM_GalaxianFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
