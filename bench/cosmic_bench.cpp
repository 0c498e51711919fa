// Whole-machine speed of the Cosmic boards: Cosmic Guerilla (TMS9980A, its
// sound bits set, the DAC at full scale) and Space Panic (Z80, two
// interrupts a frame, eight sprites, the DAC set), each with a screen of
// bitmap bytes, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/cosmic_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

void BM_CosmicgFrames(benchmark::State& state) {
    CosmicgScene s;
    for (size_t n = 0x400; n < 0x1400; n++) s.video[n] = uint8_t(n * 37 >> 3);
    s.cru = {{12, 1}, {1, 1}, {6, 1}, {0x16, 1}};
    std::vector<uint8_t> map(0x400);
    for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(1 + i % 15);
    benchframes::run_frames(state, "cosmicg", cosmic_images(game_list[find_game("cosmicg")], {cosmicg_program(s), map, {}, {}}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CosmicgFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

uint8_t solid(int, int, int) { return 1; }

void BM_PanicFrames(benchmark::State& state) {
    CosmicZ80Scene s;
    s.im = 0;
    std::vector<uint8_t> video(0x1C00), sprites;
    for (size_t n = 0; n < video.size(); n++) video[n] = uint8_t(n * 29 >> 2);
    for (uint8_t n = 0; n < 8; n++)
        for (uint8_t b : {uint8_t(9 + 16 * (n % 4)), uint8_t(40 + 20 * n), uint8_t(60 + 12 * n), uint8_t(n)})
            sprites.push_back(b);
    s.blocks = {{0x4400, video}, {0x6000, sprites}};
    s.pokes = {{0x700A, 0x80}};
    std::vector<uint8_t> map(0x800), prom(0x20);
    for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(0x10 + i % 7);
    for (size_t i = 0; i < prom.size(); i++) prom[i] = uint8_t(i % 16);
    benchframes::run_frames(state, "panic",
                            cosmic_images(game_list[find_game("panic")],
                                          {cosmic_z80_program(s, 0x4000), map, prom, {solid, solid, solid}}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PanicFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
