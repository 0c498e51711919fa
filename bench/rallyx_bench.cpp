// Whole-machine speed of the Rally-X and Loco-Motion boards: the synthetic
// programs run headless through the launcher with frame skipping and
// throttling off and sound on (the wavetable voice on Rally-X, the sound
// board's Z80 and AY pair on Loco-Motion), with a scrolling field, sprites
// and radar dots, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/rallyx_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

vt::RallyxScene busy_scene(vt::RallyxBoard board) {
    vt::RallyxScene s;
    s.board = board;
    s.scrollx = 0x35, s.scrolly = 0x5A;
    for (int i = 0; i < 6; i++)
        s.sprites.push_back({static_cast<uint8_t>(board == vt::RallyxBoard::RallyX ? (33 << 2) : 0x05),
                             static_cast<uint8_t>(30 + 30 * i), static_cast<uint8_t>(60 + 20 * i),
                             static_cast<uint8_t>(i)});
    for (int i = 0; i < 12; i++) s.dots.push_back({static_cast<uint8_t>(10 * i), static_cast<uint8_t>(100 + 5 * i)});
    if (board == vt::RallyxBoard::RallyX) {
        const uint32_t f = 4817;
        s.pokes.push_back({0xA105, 0});
        for (int n = 0; n < 5; n++)
            s.pokes.push_back({static_cast<uint16_t>(0xA110 + n), static_cast<uint8_t>((f >> (4 * n)) & 15)});
        s.pokes.push_back({0xA115, 15});
    }
    return s;
}

void run_frames(benchmark::State& state, const char* game, const vt::RegionImages& images) {
    const int frames = static_cast<int>(state.range(0));
    benchframes::run_frames(state, game, images, frames);
}

void BM_RallyxFrames(benchmark::State& state) {
    const vt::RegionImages images =
        vt::rallyx_images(game_list[vt::find_game("rallyx")], busy_scene(vt::RallyxBoard::RallyX));
    run_frames(state, "rallyx", images);
}
BENCHMARK(BM_RallyxFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocomotnFrames(benchmark::State& state) {
    const vt::RegionImages images = vt::rallyx_images(game_list[vt::find_game("locomotn")],
                                                      busy_scene(vt::RallyxBoard::LocoMotion),
                                                      vt::timeplt_sound_program(0x100, 0x8FFF));
    run_frames(state, "locomotn", images);
}
BENCHMARK(BM_LocomotnFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
