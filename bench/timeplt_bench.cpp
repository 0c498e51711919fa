// Whole-machine speed of the Time Pilot board with its sound board: the
// synthetic program (every tile of the map, 24 sprites with their repeat
// copies) and a sound program playing a filtered AY tone, run headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_TimepltFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::TimepltScene scene;
    for (int i = 0; i < 24; i++)
        scene.sprites.push_back({static_cast<uint8_t>(20 + 9 * i), static_cast<uint8_t>(1 + i % 3),
                                 static_cast<uint8_t>(0x80 | i), static_cast<uint8_t>(30 + 8 * i)});
    const vt::RegionImages images = vt::timeplt_images(game_list[vt::find_game("timeplt")], scene,
                                                       vt::timeplt_sound_program(0x100, 0x8FFF));
    benchframes::run_frames(state, "timeplt", images, frames);
}
BENCHMARK(BM_TimepltFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
