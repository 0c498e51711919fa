// Whole-machine speed of the Time Pilot '84 board (three CPUs, 100 slices a
// frame): the synthetic program (both layers, scrolled, 94 sprites) and a
// sound program playing a filtered SN76496 tone, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/tp84_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_Tp84Frames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::Tp84Scene scene;
    scene.scroll_x = 40, scene.scroll_y = 24;
    for (int i = 0; i < 94; i++)
        scene.sprites.push_back({static_cast<uint8_t>(10 + 2 * i), static_cast<uint8_t>(1 + i % 2),
                                 static_cast<uint8_t>(0x40 | (i & 15)),
                                 static_cast<uint8_t>(30 + 2 * i)});
    const vt::RegionImages images = vt::tp84_images(game_list[vt::find_game("tp84")], scene,
                                                    vt::tp84_sound_program(2, 0x100, 0xA100));
    benchframes::run_frames(state, "tp84", images, frames);
}
BENCHMARK(BM_Tp84Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
