// Whole-machine speed of the Joyful Road board: a screen of blocks scrolled,
// a band of sprites, the text columns, the sound CPU playing one AY tone;
// run headless through the launcher with frame skipping and throttling off
// and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_JoyfulrFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const GameEntry* game = game_list[vt::find_game("joyfulr")];
    vt::RegionImages images = vt::blank_regions(game);
    vt::Z80BoardScene s;
    s.ram = 0x8000;
    std::vector<uint8_t> blocks(256), tiles(512, 0xFF), attrs(512, 0x90), xpos(512), status(128, 1);
    for (int i = 0; i < 256; i++) blocks[size_t(i)] = uint8_t(i % 2);
    for (int i = 0; i < 512; i += 8) tiles[size_t(i)] = 0x7E, xpos[size_t(i)] = uint8_t(i);
    s.blocks = {{0xB800, blocks}, {0xA800, tiles}, {0xB000, attrs}, {0xA000, xpos}, {0xBC00, status}};
    s.pokes = {{0xBE61, 1}, {0xBE00, 100}, {0xBF06, 10}};
    s.late_pokes = {{0xBF06, 20}};
    vt::build_scene_program(s, images[MEMREGION_CPU1]);
    vt::SoundProgram p;
    p.ram = 0xE000, p.command = 0x2000, p.ay_address = 0x5000, p.ay_data = 0x4000;
    vt::build_sound_program(p, images[MEMREGION_CPU2]);
    benchframes::run_frames(state, "joyfulr", images, frames);
}
BENCHMARK(BM_JoyfulrFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
