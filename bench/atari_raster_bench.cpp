// Whole-machine speed of the small Atari raster boards, each run headless
// through the launcher with frame skipping and throttling off and sound on:
// Missile Command (6502, POKEY tone, pixels written through the
// opcode-sorted dispatchers every pass of its loop), Sprint 2 (6502,
// playfield, four cars and the collision detector, car 0 moving every frame)
// and Night Driver (16 boxes over the character rows, one moving).
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/missile_scenes.cpp"
#include "../tests/support/nitedrvr_scenes.cpp"
#include "../tests/support/sprint2_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_MissileFrames(benchmark::State& state) {
    vt::MissileScene scene;
    scene.draw_loop = true;
    const vt::RegionImages images = vt::missile_images("missile", scene);
    benchframes::run_frames(state, "missile", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MissileFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sprint2Frames(benchmark::State& state) {
    vt::Sprint2Scene scene;
    scene.drive = true;
    for (uint16_t i = 0; i < 0x400; i += 7) scene.pokes.push_back({uint16_t(0x0400 + i), uint8_t(i & 0x81)});
    const vt::RegionImages images = vt::sprint2_images("sprint2", scene);
    benchframes::run_frames(state, "sprint2", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Sprint2Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NitedrvrFrames(benchmark::State& state) {
    vt::NitedrvrScene scene;
    scene.drive = true;
    for (uint8_t i = 0; i < 16; i++) scene.boxes.push_back({uint8_t(16 * i), uint8_t(100 + 4 * i), 0x80});
    for (uint8_t c = 0; c < 128; c += 3) scene.cells.push_back({c, uint8_t(c & 0x3F)});
    const vt::RegionImages images = vt::nitedrvr_images(scene);
    benchframes::run_frames(state, "nitedrvr", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_NitedrvrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
