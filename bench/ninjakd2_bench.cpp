// Whole-machine speed of the Ninja-Kid II board (ninjak2a, with its audio
// CPU): every third background cell and every eleventh foreground cell
// filled, twelve sprites, the background scrolled, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/ninjakd2_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_Ninjakd2Frames(benchmark::State& state) {
    vt::ninjakd2::Scene s;
    for (int c = 0; c < 768; c += 5) s.colours.push_back({c, uint16_t((c * 0x2B5) & 0xFFF)});
    for (uint16_t i = 0; i < 1024; i += 3) {
        s.pokes.push_back({uint16_t(0xD800 + 2 * i), uint8_t(1 + i % 3)});
        s.pokes.push_back({uint16_t(0xD801 + 2 * i), uint8_t(i * 0x13)});
    }
    for (uint16_t i = 0; i < 1024; i += 11) s.pokes.push_back({uint16_t(0xD000 + 2 * i), uint8_t(1 + i % 3)});
    for (uint8_t n = 0; n < 12; n++)
        s.sprites.push_back({uint8_t(40 + 14 * n), uint8_t(20 * n), uint8_t(0x02 | (n & 3) << 4), uint8_t(1 + n % 3), n});
    s.pokes.insert(s.pokes.end(), {{0xC20C, 1}, {0xC208, 0x30}, {0xC20A, 0x18}});
    benchframes::run_frames(state, "ninjak2a", vt::ninjakd2::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Ninjakd2Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
