// Whole-machine speed of the Irem boards with the Irem sound board beside
// the M62 line and Moon Patrol (10-Yard Fight, Tropical Angel, Traverse USA):
// each board's synthetic program (every character cell, the
// sprites, the scroll) with the Irem sound program playing a tone and ADPCM
// codes, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/irem_boards_scenes.cpp"
#include "../tests/support/irem_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_YardFrames(benchmark::State& state) {
    vt::IremScene s = vt::irem_board_scene();
    std::vector<uint8_t> video(0x1000), sprites(0x60);
    for (int n = 0; n < 0x800; n++) video[2 * n] = static_cast<uint8_t>(1 + n % 7), video[2 * n + 1] = static_cast<uint8_t>(n % 32);
    for (int i = 0; i < 24; i++)
        sprites[4 * i] = static_cast<uint8_t>(40 + 8 * i), sprites[4 * i + 1] = static_cast<uint8_t>(i | (i & 1) << 7),
                    sprites[4 * i + 2] = 0x12, sprites[4 * i + 3] = static_cast<uint8_t>(10 * i);
    s.blocks = {{0x8000, video}, {0xC820, sprites}};
    s.steps = {{vt::IremStep::MEM_WRITE, 0xA000, 0x30}, {vt::IremStep::MEM_WRITE, 0xA400, 0x04},
               {vt::IremStep::MEM_WRITE, 0xD000, 0x02}};
    for (int y = 8; y < 248; y++) s.steps.push_back({vt::IremStep::MEM_WRITE, static_cast<uint16_t>(0x9000 + y * 16 + 5), 0x5A});
    benchframes::run_frames(state, "yard", vt::yard_images("yard", s, 7), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_YardFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TroangelFrames(benchmark::State& state) {
    vt::IremScene s = vt::irem_board_scene();
    std::vector<uint8_t> video(0x800), scroll(0x200), sprites(0xE0);
    for (int n = 0; n < 0x400; n++) video[2 * n] = static_cast<uint8_t>(n % 32), video[2 * n + 1] = static_cast<uint8_t>(1 + n % 7);
    scroll[64] = 40;
    for (int j = 0; j < 128; j++) scroll[128 + j] = static_cast<uint8_t>(j / 2);
    for (int i = 0; i < 56; i++)
        sprites[4 * i] = static_cast<uint8_t>(20 + 4 * i), sprites[4 * i + 1] = static_cast<uint8_t>(i % 64),
                    sprites[4 * i + 2] = static_cast<uint8_t>(i % 2 ? 0x81 : 0x05), sprites[4 * i + 3] = static_cast<uint8_t>(4 * i);
    s.blocks = {{0x8000, video}, {0x9000, scroll}, {0xC820, sprites}};
    s.steps = {{vt::IremStep::MEM_WRITE, 0xD000, 0x02}};
    benchframes::run_frames(state, "troangel", vt::troangel_images(s, 7), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TroangelFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TravrusaFrames(benchmark::State& state) {
    vt::IremScene s = vt::irem_board_scene();
    std::vector<uint8_t> video(0x1000), sprites(0x200);
    for (int n = 0; n < 0x800; n++) video[2 * n] = static_cast<uint8_t>(1 + n % 7), video[2 * n + 1] = static_cast<uint8_t>(n % 16);
    for (int i = 0; i < 128; i++)
        sprites[4 * i] = static_cast<uint8_t>(60 + i), sprites[4 * i + 1] = static_cast<uint8_t>(i),
                    sprites[4 * i + 2] = static_cast<uint8_t>(1 + i % 3), sprites[4 * i + 3] = static_cast<uint8_t>(2 * i);
    s.blocks = {{0x8000, video}, {0xC800, sprites}};
    s.steps = {{vt::IremStep::MEM_WRITE, 0x9000, 0x30}, {vt::IremStep::MEM_WRITE, 0xD000, 0x02}};
    s.late_ports = {};
    benchframes::run_frames(state, "travrusa", vt::travrusa_images(s, 7), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TravrusaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
