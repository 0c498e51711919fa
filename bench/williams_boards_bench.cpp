// Whole-machine speed of the Williams and Qix boards, each on its synthetic program
// with sound on, run headless through the launcher with frame skipping and
// throttling off, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/qix_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/williams_boards_scenes.cpp"

namespace {

// The bitmap's top lines filled, a blit every frame would be the worst case;
// the program blits once and then the edges interrupt it every 64 lines while
// the sound CPU writes its DAC (sinistar also clocks speech bits).
void williams_frames(benchmark::State& state, const char* game, bool blitter, bool speech) {
    vt::WilliamsScene s;
    s.fill = true;
    s.speech = speech;
    s.command = 0x05;
    if (std::string(game) == "joust2") s.tile_byte = 1;
    if (blitter) {
        const uint16_t regs = std::string(game) == "joust2" ? 0xC880 : 0xCA00;
        s.pokes = {{static_cast<uint16_t>(regs + 2), 0xE0}, {static_cast<uint16_t>(regs + 3), 0x00},
                   {static_cast<uint16_t>(regs + 4), 0x40}, {static_cast<uint16_t>(regs + 5), 0x40},
                   {static_cast<uint16_t>(regs + 6), 0x40}, {static_cast<uint16_t>(regs + 7), 0x40},
                   {regs, 0x00}};
    }
    s.reads = {0xB100, 0xB101};
    benchframes::run_frames(state, game, vt::williams_images(game, s), static_cast<int>(state.range(0)));
}

void BM_DefenderFrames(benchmark::State& state) { williams_frames(state, "defender", false, false); }
void BM_RobotronFrames(benchmark::State& state) { williams_frames(state, "robotron", true, false); }
void BM_SinistarFrames(benchmark::State& state) { williams_frames(state, "sinistar", true, true); }
void BM_BlasterFrames(benchmark::State& state) { williams_frames(state, "blaster", true, false); }
void BM_Joust2Frames(benchmark::State& state) { williams_frames(state, "joust2", true, false); }
BENCHMARK(BM_DefenderFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RobotronFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SinistarFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlasterFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Joust2Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qix and Space Dungeon (600 slices a frame with its 68705): the video CPU
// plots into the frame buffer once, the data CPU takes its vblank IRQ, the
// sound CPU writes its DAC and the MCU copies its ports.
void qix_frames(benchmark::State& state, const char* game) {
    vt::QixScene s;
    s.firq_exchange = true;
    s.sound_byte = 0x10;
    for (int y = 20; y < 240; y += 20)
        for (int x = 16; x < 240; x += 16) {
            s.video_pokes.push_back({0x9402, static_cast<uint8_t>(y)});
            s.video_pokes.push_back({0x9403, static_cast<uint8_t>(x)});
            s.video_pokes.push_back({0x9400, 1});
        }
    s.data_reads = {0x9400};
    benchframes::run_frames(state, game, vt::qix_images(game, s), static_cast<int>(state.range(0)));
}
void BM_QixFrames(benchmark::State& state) { qix_frames(state, "qix"); }
void BM_SdungeonFrames(benchmark::State& state) { qix_frames(state, "sdungeon"); }
BENCHMARK(BM_QixFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SdungeonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
