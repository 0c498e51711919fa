// Whole-machine speed of the Atari vector boards: the synthetic programs of
// Asteroids, Lunar Lander, Black Widow, Space Duel, Battle Zone, Red Baron,
// Tempest and Major Havoc (6502s, the vector generator drawing once per
// interrupt, discrete sound and POKEYs), Star Wars (two 6809s) and
// Liberator's bitmap and planet, run headless through the launcher, with
// frame skipping and throttling off and sound on. The targets are 50 times
// the boards' frame rates.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/atari_vector_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/liberatr_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/starwars_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_AtariVectorFrames(benchmark::State& state, const char* game, int frames) {
    const vt::RegionImages images = vt::atari_vector_default_images(game);
    benchframes::run_frames(state, game, images, frames);
}
BENCHMARK_CAPTURE(BM_AtariVectorFrames, asteroid, "asteroid", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariVectorFrames, llander, "llander", 2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariVectorFrames, bwidow, "bwidow", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariVectorFrames, spacduel, "spacduel", 2250)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariVectorFrames, bzone, "bzone", 2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariVectorFrames, redbaron, "redbaron", 2250)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AtariVectorFrames, tempest, "tempest", 3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MhavocFrames(benchmark::State& state) {
    benchframes::run_frames(state, "mhavoc", vt::mhavoc_default_images("mhavoc"), 2500);
}
BENCHMARK(BM_MhavocFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LiberatorFrames(benchmark::State& state) {
    benchframes::run_frames(state, "liberatr", vt::liberatr_default_images("liberatr"), 3000);
}
BENCHMARK(BM_LiberatorFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StarwarsFrames(benchmark::State& state) {
    benchframes::run_frames(state, "starwars", vt::starwars_default_images("starwars"), 1500);
}
BENCHMARK(BM_StarwarsFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
