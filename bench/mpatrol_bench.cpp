// Whole-machine speed of the Moon Patrol board with the Irem sound board: its synthetic program (every character cell, the
// sprites, the scroll) with the Irem sound program playing a tone and ADPCM
// codes, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/irem_scenes.cpp"
#include "../tests/support/mpatrol_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

vt::IremStep port(uint8_t p, uint8_t v) { return {vt::IremStep::PORT_WRITE, p, v}; }

void BM_MpatrolFrames(benchmark::State& state) {
    vt::IremScene s = vt::mpatrol_scene();
    std::vector<uint8_t> video(0x400), colour(0x400), sprites(0x60);
    for (int n = 0; n < 0x400; n++) video[n] = static_cast<uint8_t>(1 + n % 3), colour[n] = static_cast<uint8_t>(n % 32);
    for (int i = 0; i < 24; i++)
        sprites[4 * i] = static_cast<uint8_t>(40 + 8 * i), sprites[4 * i + 1] = static_cast<uint8_t>(i),
                    sprites[4 * i + 2] = static_cast<uint8_t>(1 + i % 3), sprites[4 * i + 3] = static_cast<uint8_t>(10 * i);
    s.blocks = {{0x8000, video}, {0x8400, colour}, {0xC820, sprites}, {0xC8A0, sprites}};
    s.steps = {port(0x80, 0x40), port(0xA0, 96), port(0x40, 0x10), port(0x60, 150), port(0xC0, 4), port(0x1C, 20),
               {vt::IremStep::MEM_WRITE, 0xD000, 0x02}};
    benchframes::run_frames(state, "mpatrol", vt::mpatrol_images("mpatrol", s, 7), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MpatrolFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();


}  // namespace

BENCHMARK_MAIN();
