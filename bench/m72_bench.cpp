// Whole-machine speed of the boards with the M72 sound board: rtype (the
// synthetic V30 program idling on HLT between its 256 interrupt calls a
// frame, a full background layer, a character marker and 32 sprites, the Z80
// keying a YM2151 note), vigilant (rear picture shown, characters and
// sprites, the DAC fed 128 times a frame) and sichuan2 (a screen of
// characters); each run headless through the launcher with frame skipping
// and throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i86_emitter.cpp"
#include "../tests/support/m72_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_RtypeFrames(benchmark::State& state) {
    vt::M72Scene scene;
    scene.colours = {{512 + 17, 0x1F, 0, 0}, {512 + 33, 0, 0x1F, 0}, {17, 0x10, 0x10, 0x10}};
    scene.tiles.push_back({1, 12, 20, 16, 0, 2, 0});
    for (int i = 0; i < 32; i++) {
        const int x = 256 + 20 + 11 * i, y = 512 - 16 - (10 + 7 * i);
        scene.sprites.push_back({i, {uint8_t(y), uint8_t(y >> 8 & 1), 1, 0, 1, 0, uint8_t(x), uint8_t(x >> 8 & 3)}});
    }
    const vt::RegionImages images = vt::m72_images("rtype", scene);
    benchframes::run_frames(state, "rtype", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RtypeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

uint8_t z80_board_pen(int set, int n, int x, int y) {
    if (set == 1) return vt::m72_sprite_pen(n, x, y);
    if (set == 2) return uint8_t(1 + (n % 16 + 3 * (n / 4096)) % 15);
    return vt::m72_tile_pen(n % 4096, x, y);
}

void BM_VigilantFrames(benchmark::State& state) {
    vt::IremZ80Scene scene;
    scene.sound.play_note = true;
    scene.start_ports = {{0x84, 0x00}, {0x82, 100}};
    for (int n = 0; n < 64; n++) scene.pokes.push_back({uint16_t(0xCC00 + n), uint8_t(n & 31)});
    for (int cell = 0; cell < 2048; cell += 5) scene.pokes.push_back({uint16_t(0xD000 + 2 * cell), uint8_t(1 + cell % 20)});
    for (int i = 0; i < 24; i++) {
        const uint16_t at = uint16_t(0xC020 + 8 * i);
        scene.pokes.push_back({uint16_t(at + 2), uint8_t(40 + 5 * i)});
        scene.pokes.push_back({uint16_t(at + 4), 1});
        scene.pokes.push_back({uint16_t(at + 6), uint8_t(128 + 9 * i)});
    }
    const vt::RegionImages images = vt::irem_z80_images("vigilant", scene, z80_board_pen);
    benchframes::run_frames(state, "vigilant", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_VigilantFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sichuan2Frames(benchmark::State& state) {
    vt::IremZ80Scene scene;
    scene.sound.play_note = true;
    for (int n = 0; n < 64; n++) scene.pokes.push_back({uint16_t(0xC800 + n), uint8_t(n & 31)});
    for (int cell = 0; cell < 2048; cell += 3) scene.pokes.push_back({uint16_t(0xD000 + 2 * cell), uint8_t(1 + cell % 20)});
    const vt::RegionImages images = vt::irem_z80_images("sichuan2", scene, z80_board_pen);
    benchframes::run_frames(state, "sichuan2", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Sichuan2Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
