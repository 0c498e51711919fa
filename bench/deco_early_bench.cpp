// Whole-machine speed of the early Data East boards, each on its synthetic
// program run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
// Burger Time: every character cell used, the ROM background on, all eight
// sprites shown and the audio CPU's AY-3-8910 tone playing. Astro Fighter:
// bytes spread over the bitmap, one palette change at frame 5 (which
// replots all 8 KB) and the wave sample triggered. Karate Champ: every
// character cell and all 64 sprites used, the audio CPU's NMIs feeding the
// DAC (upright) or the MSM5205 (VS). Fire Trap: both layers filled and
// scrolled, all 96 sprites, every character cell, the YM3526 tone and the
// ADPCM feed.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/astrof_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/btime_scenes.cpp"
#include "../tests/support/firetrap_scenes.cpp"
#include "../tests/support/kchamp_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_BtimeFrames(benchmark::State& state) {
    vt::BtimeScene s;
    std::vector<uint8_t> palette(16), video(0x400), colour(0x400), map(0x800);
    for (size_t i = 0; i < palette.size(); i++) palette[i] = uint8_t(i * 37);
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(1 + i % 2), colour[i] = 0;
    for (int n = 0; n < 8; n++)
        video[size_t(128 * n)] = 1, video[size_t(128 * n + 32)] = uint8_t(0x30 + n % 2),
                      video[size_t(128 * n + 64)] = uint8_t(20 + 25 * n), video[size_t(128 * n + 96)] = uint8_t(30 * n);
    for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(i * 7 % 13);
    s.blocks = {{0x0C00, palette}, {0x1000, video}, {0x1400, colour}};
    s.tile_map = map;
    s.pokes = {{0x4004, 0x10}, {0x4003, 1}};
    s.ay[0] = {{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    s.reads = {0x4000, 0x4001, 0x4002};
    benchframes::run_frames(state, "btime", vt::btime_images("btime", game_list[vt::find_game("btime")], s), 2850);
}
BENCHMARK(BM_BtimeFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AstrofFrames(benchmark::State& state) {
    vt::AstrofScene s;
    for (size_t i = 0; i < s.prom.size(); i++) s.prom[i] = uint8_t(i * 5 + 1);
    s.pokes = {{0x8003, 0x06}, {0x8005, 0}, {0x8006, 0x09}};
    for (int i = 0; i < 0x2000; i += 97) s.pokes.push_back({uint16_t(0x4000 + i), uint8_t(i)});
    // Bank and red bit toggled at frame 5: one full replot.
    s.late_frame = 5;
    s.late_pokes = {{0x8005, 0x0C}};
    benchframes::run_frames(state, "astrof", vt::astrof_images(game_list[vt::find_game("astrof")], s), 3000);
}
BENCHMARK(BM_AstrofFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

vt::KchampScene busy_kchamp(bool vs) {
    vt::KchampScene s;
    s.vs = vs;
    std::vector<uint8_t> video(0x400), colour(0x400), sprites(0x100);
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(1 + i % 2), colour[i] = uint8_t(i % 256);
    for (size_t i = 0; i < sprites.size(); i += 4)
        sprites[i] = uint8_t(40 + i), sprites[i + 1] = uint8_t(5 + i % 2), sprites[i + 2] = uint8_t((i / 4) % 3 << 5),
                sprites[i + 3] = uint8_t(i * 3);
    const uint16_t base = vs ? 0xD000 : 0xE000;
    s.blocks = {{base, video}, {uint16_t(base + 0x400), colour}, {uint16_t(vs ? 0xD800 : 0xEA00), sprites}};
    s.port_writes = {{uint8_t(vs ? 0x01 : 0x81), 1}};
    s.ay = {{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    return s;
}

void BM_KchampFrames(benchmark::State& state) {
    benchframes::run_frames(state, "kchamp", vt::kchamp_images(game_list[vt::find_game("kchamp")], busy_kchamp(false)),
                            3000);
}
BENCHMARK(BM_KchampFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KchampvsFrames(benchmark::State& state) {
    benchframes::run_frames(state, "kchampvs",
                            vt::kchamp_images(game_list[vt::find_game("kchampvs")], busy_kchamp(true)), 3000);
}
BENCHMARK(BM_KchampvsFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FiretrapFrames(benchmark::State& state) {
    vt::FiretrapScene s;
    std::vector<uint8_t> front(0x800), back(0x800), sprites(0x180), chars(0x400), colours(0x400);
    for (size_t i = 0; i < front.size(); i++) front[i] = uint8_t(i % 3), back[i] = uint8_t(1 + i % 2);
    for (size_t i = 0; i < sprites.size(); i += 4)
        sprites[i] = uint8_t(16 + i), sprites[i + 1] = uint8_t(i & 0x1B), sprites[i + 2] = uint8_t(i * 5),
                sprites[i + 3] = uint8_t(3 + i % 3);
    for (size_t i = 0; i < chars.size(); i++) chars[i] = uint8_t(i % 2), colours[i] = uint8_t(i & 0xF0);
    s.blocks = {{0xD000, front}, {0xD800, back}, {0xE800, sprites}, {0xE000, chars}, {0xE400, colours},
                {0xF008, {0x10, 0, 0x20, 0, 0x30, 0, 0x40, 0}}};
    s.ym = {{0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
            {0x80, 0x0F}, {0x83, 0x0F}, {0xA0, 0x00}, {0xB0, 0x32}};
    s.adpcm = true;
    benchframes::run_frames(state, "firetrap", vt::firetrap_images(game_list[vt::find_game("firetrap")], s), 3000);
}
BENCHMARK(BM_FiretrapFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
