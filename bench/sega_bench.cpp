// Whole-machine speed of the Sega G80 vector board: the synthetic program
// fills vector RAM with a table of 40 symbols of 8 strokes each, which the
// board walks and the vector engine draws every frame; run headless through
// the launcher with frame skipping and throttling off and sound on, reported
// as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/sega_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_SpacfuryFrames(benchmark::State& state) {
    std::vector<uint8_t> ram(0x1000, 0);
    auto put = [&](size_t at, const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); i++) ram[at + i] = bytes[i];
    };
    for (int i = 0; i < 40; i++)
        put(10 * i, vt::sega_symbol(static_cast<uint8_t>(i == 39 ? 0x81 : 0x01), static_cast<uint16_t>(560 + 24 * i),
                                    static_cast<uint16_t>(700 + 17 * i), 0x400, static_cast<uint16_t>(25 * i), 40));
    for (int k = 0; k < 8; k++)
        put(0x400 + 4 * k,
            vt::sega_stroke(static_cast<uint8_t>(0x01 | (2 * (k + 5)) | (k == 7 ? 0x80 : 0)), 120,
                            static_cast<uint16_t>(128 * k)));
    vt::SegaVectorScene scene;
    scene.blocks = {{0xE000, ram}};
    const vt::RegionImages images = vt::sega_vector_images(game_list[vt::find_game("spacfury")], scene);
    benchframes::run_frames(state, "spacfury", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SpacfuryFrames)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
