// Whole-machine speed of the Taito multi-CPU Z80 boards: each synthetic set
// (every background cell and sprite in use, every CPU running, the sound
// chips playing) run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/capcom_scenes.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/taito_z80_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_GswordFrames(benchmark::State& state) {
    vt::Z80BoardScene s;
    s.ram = 0x9000;
    std::vector<uint8_t> video(0x800), tiles(0x80), xy(0x80), attrs(0x80);
    // The values run from 1 to 5, so no cell in the block holds 0.
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(1 + i % 5);
    // Each pass fills one two-byte record in three parallel tables: i=2 gives tile bytes 3 and 2,
    // position bytes 32 and 66, and attribute 2. The second position byte passes 255 from i=66,
    // where 258 is stored as 2.
    for (size_t i = 0; i < 0x80; i += 2) {
        tiles[i] = uint8_t(i % 3 == 0 ? 130 : 1 + i % 7), tiles[i + 1] = uint8_t(i % 3);
        xy[i] = uint8_t(30 + i), xy[i + 1] = uint8_t(60 + 3 * i), attrs[i] = uint8_t(i & 3);
    }
    s.blocks = {{0xB000, video}, {0xA380, tiles}, {0xA780, xy}, {0xAB80, attrs}};
    s.pokes = {{0xAA80, 0x20}, {0xAB00, 16}};
    vt::GswordSub sub;
    sub.tone_chip = 1;
    sub.command = 0x21;
    benchframes::run_frames(state, "gsword", vt::gsword_images(game_list[vt::find_game("gsword")], s, sub), 3000);
}
// UseRealTime makes the library time the run and choose its iteration count by the wall clock
// instead of by the main thread's CPU time.
BENCHMARK(BM_GswordFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GladiatrFrames(benchmark::State& state) {
    vt::GladiatrMain m;
    // s is a reference, so what is set through it below lands in m, which gladiatr_images takes; a
    // copy would leave m.scene untouched.
    vt::Z80BoardScene& s = m.scene;
    s.ram = 0xF400;
    std::vector<uint8_t> rg(0x200), b(0x200), video(0x800), colour(0x800), text(0x800), sprites(0xC00, 0);
    for (size_t i = 0; i < 0x200; i++) rg[i] = uint8_t(i * 29), b[i] = uint8_t(i * 13);
    for (size_t i = 0; i < 0x800; i++)
        video[i] = uint8_t(1 + i % 9), colour[i] = uint8_t(i % 61), text[i] = uint8_t(i % 3 == 0 ? 1 : 0);
    // Three tables share this buffer at offsets 0, 0x400 and 0x800, with two bytes per sprite in
    // each. For k=37 the second table gets 40 + 111 = 151 and 7 * 37 = 259, stored as 3.
    for (int k = 0; k < 64; k++) {
        sprites[2 * k] = uint8_t(1 + k), sprites[2 * k + 1] = uint8_t(k);
        sprites[0x400 + 2 * k] = uint8_t(40 + 3 * k), sprites[0x400 + 2 * k + 1] = uint8_t(7 * k);
        sprites[0x800 + 2 * k] = uint8_t(k & 0x1F), sprites[0x800 + 2 * k + 1] = 1;
    }
    s.blocks = {{0xD000, rg}, {0xD400, b}, {0xD800, video}, {0xE000, colour}, {0xE800, text}, {0xC000, sprites}};
    s.pokes = {{0xCD00, 0}, {0xCF00, 0x10}, {0xCC80, 0x20}};
    vt::GladiatrSub sub;
    sub.timer = true;
    sub.command = 0x00;
    benchframes::run_frames(state, "gladiatr", vt::gladiatr_images(game_list[vt::find_game("gladiatr")], m, sub), 3000);
}
BENCHMARK(BM_GladiatrFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
