// Whole-machine speed of the last Taito Z80 families: each synthetic program
// (full object RAM: every sprite and background cell in use, all columns
// shown) with its sound playing, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/capcom_scenes.cpp"
#include "../tests/support/kyugo_scenes.cpp"
#include "../tests/support/slapfght_scenes.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/taitol_scenes.cpp"
#include "../tests/support/tnzs_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// Twelve colour codes (192 colours) in use: what fits the 254 pens of the
// 8-bit dynamic palette, as in the games.
vt::TnzsScene busy_tnzs() {
    vt::TnzsScene s;
    s.main = vt::tnzs_main_scene();
    std::vector<uint8_t> obj(0x1800), vdesc(0x200), scroll(0x200);
    // One index fills five 512-byte tables of obj. The colour code sits in the top five bits of
    // its byte: 8 to 13 in the table at 0x1200 and 0 to 5 in the one at 0x1600, which makes the
    // twelve codes. More codes here would ask for more pens than the 8-bit palette has.
    for (int i = 0; i < 512; i++) {
        obj[i] = uint8_t(1 + i % 9), obj[0x200 + i] = uint8_t(i * 7), obj[0x1200 + i] = uint8_t((8 + i % 6) << 3);
        obj[0x400 + i] = uint8_t(1 + i % 5), obj[0x1600 + i] = uint8_t((i % 6) << 3), vdesc[i] = uint8_t(i * 5);
    }
    // Each of the 16 columns owns 16 bytes, of which offsets 0 and 4 are set: column 3 gets 9 and
    // 96. The last one written is 0xF4, so the two single bytes set below at 0x101 and 0x183 lie
    // beyond the columns.
    for (int j = 0; j < 16; j++) scroll[16 * j + 4] = uint8_t(32 * j), scroll[16 * j] = uint8_t(j * 3);
    scroll[0x101] = 1;
    scroll[0x183] = 0xFF;
    s.main.blocks = {{0xC000, obj}, {0xF000, vdesc}, {0xF200, scroll}};
    s.sub_ops = vt::tnzs_tone_ops(100);
    return s;
}

void BM_TnzsFrames(benchmark::State& state) {
    benchframes::run_frames(state, "tnzs", vt::tnzs_images(game_list[vt::find_game("tnzs")], busy_tnzs()), 3000);
}
BENCHMARK(BM_TnzsFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KagekiFrames(benchmark::State& state) {
    // busy_tnzs returns a fresh scene, so the extra operations follow its tone operations without
    // changing what the tnzs run gets. Register 7 is written before register 15, because bit 7 of
    // 0xBE turns port B into an output before its data arrives.
    vt::TnzsScene s = busy_tnzs();
    // Tone A and port B out; voice 1 started.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{7, 0xBE}, {15, 0x01}})
        s.sub_ops.push_back({false, 0xB000, reg}), s.sub_ops.push_back({false, 0xB001, value});
    benchframes::run_frames(state, "kageki", vt::tnzs_images(game_list[vt::find_game("kageki")], s), 3000);
}
BENCHMARK(BM_KagekiFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every background and text cell used, all 126 sprites shown, the bank
// words set and the scroll moving, YM2203 tone A playing.
vt::TaitolScene busy_taitol(bool one_cpu) {
    vt::TaitolScene s;
    std::vector<uint8_t> cells(0x1000), sprites(0x3F0);
    // Cells are two bytes each, so 0x1000 bytes hold 2048 of them. i is even, which keeps the
    // first byte between 4 and 202.
    for (size_t i = 0; i < cells.size(); i += 2) cells[i] = uint8_t(4 + i % 200), cells[i + 1] = uint8_t(i % 0xF3);
    // Each record takes eight bytes, and 0x3F0 / 8 gives the 126 sprites. Byte 5 turns to 1 once i
    // is above 0x300, from record 97 on; byte 6 stays between 16 and 208.
    for (size_t i = 0; i < sprites.size(); i += 8) {
        sprites[i] = uint8_t(1 + i % 31), sprites[i + 2] = uint8_t(i % 16), sprites[i + 3] = uint8_t(i % 4);
        sprites[i + 4] = uint8_t(i * 3), sprites[i + 5] = uint8_t(i > 0x300), sprites[i + 6] = uint8_t(16 + i % 200);
    }
    // The list is an ordered script: each select puts a page behind the window at 0xC000, and the
    // data after it fills that page. Moving a select away from its data would send the bytes into
    // the page chosen before.
    s.writes = {vt::taitol_select(0, 0x80), {0xC000, vt::taitol_palette_bytes()}};
    for (uint8_t page : {0x18, 0x19, 0x1A}) s.writes.push_back(vt::taitol_select(0, page)), s.writes.push_back({0xC000, cells});
    // This page stays selected for the rest of the script, so the late writes to 0xC3F4 reach it
    // too. The sprites end at 0xC3EF, just below that address.
    s.writes.push_back(vt::taitol_select(0, 0x1B));
    s.writes.push_back({0xC000, sprites});
    s.writes.push_back({0xFE00, {1, 2, 3, 0}});
    // Only the one-CPU set gets its tone from this program. Each register number goes to 0xA000
    // ahead of its value to 0xA001.
    if (one_cpu)
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
            s.writes.push_back({0xA000, {reg}}), s.writes.push_back({0xA001, {value}});
    s.writes.push_back({0xFF02, {0x30}});
    s.writes.push_back({0xFF03, {0x07}});
    // The 30 writes go to one address with the values 0, 3, 6 and so on up to 87.
    for (int k = 0; k < 30; k++) s.late.push_back({0xC3F4, {uint8_t(k * 3)}});
    return s;
}

void BM_FhawkFrames(benchmark::State& state) {
    benchframes::run_frames(state, "fhawk", vt::taitol_images(game_list[vt::find_game("fhawk")], busy_taitol(false)),
                            3000);
}
BENCHMARK(BM_FhawkFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PuzznicFrames(benchmark::State& state) {
    benchframes::run_frames(state, "puzznic",
                            vt::taitol_images(game_list[vt::find_game("puzznic")], busy_taitol(true)), 3000);
}
BENCHMARK(BM_PuzznicFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GyrodineFrames(benchmark::State& state) {
    vt::Z80BoardScene main = vt::kyugo_main_scene("gyrodine");
    std::vector<uint8_t> bg(0x800), attr(0x800), text(0x800), sprite2(0x800), sprite(0x800);
    for (size_t i = 0; i < 0x800; i++) {
        // % and << are applied in that order, so attr takes the values 0 to 0xFC in steps of 4 and
        // its two low bits stay clear.
        bg[i] = uint8_t(1 + i % 7), attr[i] = uint8_t(i % 0x40 << 2), text[i] = uint8_t(i % 5);
        sprite2[i] = uint8_t(i % 4), sprite[i] = uint8_t(16 + i % 200);
    }
    // The assignment replaces any blocks the base scene came with. The five tables lie end to end
    // from 0x8000 to 0xA7FF, and the first late poke hits the byte right after them.
    main.blocks = {{0x8000, bg}, {0x8800, attr}, {0x9000, text}, {0x9800, sprite2}, {0xA000, sprite}};
    main.late_pokes = {{0xA800, 0x35}, {0xB800, 0x13}};
    benchframes::run_frames(state, "gyrodine",
                            vt::kyugo_images(game_list[vt::find_game("gyrodine")], main, vt::kyugo_sub_scene("gyrodine")),
                            3000);
}
BENCHMARK(BM_GyrodineFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

vt::Z80BoardScene busy_slapfght() {
    vt::Z80BoardScene s = vt::slapfght_main_scene();
    std::vector<uint8_t> video(0x800), colour(0x800), sprites(0x800), text(0x800), textc(0x800);
    for (size_t i = 0; i < 0x800; i++) {
        // Taken modulo 256, i * 7 + 1 passes through all 256 values before repeating: i=36 gives
        // 253 and i=37 gives 260, stored as 4.
        video[i] = uint8_t(1 + i % 9), colour[i] = uint8_t(i % 0x100), sprites[i] = uint8_t(i * 7 + 1);
        text[i] = uint8_t(i % 3), textc[i] = uint8_t(i % 0x40 << 2);
    }
    // The first three tables end at 0xE7FF, directly below the pokes, and textc ends at 0xFFFF,
    // the top of the address space, so it cannot grow.
    s.blocks = {{0xD000, video}, {0xD800, colour}, {0xE000, sprites}, {0xF000, text}, {0xF800, textc}};
    s.pokes = {{0xE800, 0x35}, {0xE802, 0x13}};
    return s;
}

void BM_TigerhFrames(benchmark::State& state) {
    benchframes::run_frames(
        state, "tigerh",
        vt::slapfght_images(game_list[vt::find_game("tigerh")], busy_slapfght(), vt::slapfght_sub_scene(false)), 3000);
}
BENCHMARK(BM_TigerhFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main program is the same as for tigerh; the two runs differ in the set's name and in the
// flag given to the sub CPU's scene.
void BM_SlapfighFrames(benchmark::State& state) {
    benchframes::run_frames(
        state, "slapfigh",
        vt::slapfght_images(game_list[vt::find_game("slapfigh")], busy_slapfght(), vt::slapfght_sub_scene(true)), 3000);
}
BENCHMARK(BM_SlapfighFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
