// Whole-machine speed of the Gyruss board: the character layer with
// priority cells, a full sprite buffer put through the coordinate pass, the
// sound Z80 reading its timer and playing a tone on the five-AY board; run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/gyruss_scenes.cpp"
#include "../tests/support/pooyan_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_GyrussFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::GyrussScene scene;
    scene.video.assign(0x400, 0), scene.attr.assign(0x400, 0);
    for (uint32_t o = 0; o < 0x400; o++)
        scene.video[o] = static_cast<uint8_t>(1 + o % 3), scene.attr[o] = static_cast<uint8_t>((o % 16) | (o % 7 ? 0 : 0x10));
    scene.buffer.assign(0x180, 0);
    for (int k = 0; k < 48; k++) {
        uint8_t* r = &scene.buffer[8 * k];
        r[0] = static_cast<uint8_t>(60 + k), r[1] = static_cast<uint8_t>(2 + 2 * (k % 3)), r[2] = static_cast<uint8_t>(0x40 | (k % 16) | (k % 2 ? 0x10 : 0));
        r[3] = static_cast<uint8_t>(5 * k), r[4] = static_cast<uint8_t>(40 + k), r[5] = 3, r[6] = 0x41, r[7] = static_cast<uint8_t>(50 + 3 * k);
    }
    scene.compute = 1;
    const vt::RegionImages images =
        vt::gyruss_images(game_list[vt::find_game("gyruss")], scene, vt::gyruss_sound_program(0x100));
    benchframes::run_frames(state, "gyruss", images, frames);
}
BENCHMARK(BM_GyrussFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
