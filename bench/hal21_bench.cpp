// Whole-machine speed of the ASO board: a scrolled background, 60 sprites,
// the text layer and side columns, CPU B reading the shared RAM each frame
// and the YM3526 note; run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/hal21_scenes.cpp"
#include "../tests/support/marvins_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_AsoFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const GameEntry* game = game_list[vt::find_game("aso")];
    vt::Z80BoardScene a = vt::hal21_a_scene("aso"), b = vt::hal21_b_scene("aso");
    std::vector<uint8_t> bg(0x1000), text(0x400, 0x21);
    for (int i = 0; i < 0x1000; i++) bg[size_t(i)] = uint8_t(i % 3);
    a.blocks = {{0xE800, bg}, {0xF800, text}};
    for (int s = 0; s < 60; s++) {
        const uint16_t at = uint16_t(0xE000 + 4 * s);
        a.pokes.push_back({at, uint8_t(20 + 3 * s)});
        a.pokes.push_back({uint16_t(at + 1), uint8_t(3 + s)});
        a.pokes.push_back({uint16_t(at + 2), uint8_t(40 + 4 * s)});
        a.pokes.push_back({uint16_t(at + 3), uint8_t(0x20 | (s % 16))});
    }
    a.pokes.push_back({0xCF00, 0x02});
    a.pokes.push_back({0xCC00, 7});
    b.reads = {0xD800};  // CPU B reads the background through CPU A's memory
    const vt::RegionImages images = vt::hal21_images(game, a, b, vt::hal21_sound_writes("aso"));
    benchframes::run_frames(state, "aso", images, frames);
}
BENCHMARK(BM_AsoFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
