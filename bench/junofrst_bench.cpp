// Whole-machine speed of the Juno First board: a program rewriting the
// whole bitmap over and over under a column scroll, eight blits (copies and
// an erase) every frame, the sound Z80 reading its timer and poking the
// I8039, and the I8039 playing a square wave through the DAC; run headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/junofrst_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/tutankhm_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_JunofrstFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::TutankhmScene scene;
    scene.fill_forever = true;
    scene.scroll = 40;
    for (int n = 0; n < 8; n++) {
        const auto w = vt::junofrst_blit(static_cast<uint32_t>((20 + 26 * n) * 128 + 8 * n), 128u * (1 + n % 3), n != 5);
        scene.irq_steps.insert(scene.irq_steps.end(), w.begin(), w.end());
    }
    const vt::RegionImages images =
        vt::junofrst_images(scene, vt::junofrst_sound_program(), vt::junofrst_i8039_program(true, 100));
    benchframes::run_frames(state, "junofrst", images, frames);
}
BENCHMARK(BM_JunofrstFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
