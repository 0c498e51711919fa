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
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(1 + i % 5);
    for (size_t i = 0; i < 0x80; i += 2) {
        // Records whose i is a multiple of 3 (0, 6, 12 and so on) take code 130 with a second byte
        // of 0; the others take a code from 1 to 7 with a second byte of 1 or 2.
        tiles[i] = uint8_t(i % 3 == 0 ? 130 : 1 + i % 7), tiles[i + 1] = uint8_t(i % 3);
        xy[i] = uint8_t(30 + i), xy[i + 1] = uint8_t(60 + 3 * i), attrs[i] = uint8_t(i & 3);
    }
    // The three 0x80-byte tables end at 0xA3FF, 0xA7FF and 0xABFF, so the pokes at 0xAA80 and
    // 0xAB00 fall outside them and neither overwrites the other.
    s.blocks = {{0xB000, video}, {0xA380, tiles}, {0xA780, xy}, {0xAB80, attrs}};
    s.pokes = {{0xAA80, 0x20}, {0xAB00, 16}};
    vt::GswordSub sub;
    sub.tone_chip = 1;
    sub.command = 0x21;
    benchframes::run_frames(state, "gsword", vt::gsword_images(game_list[vt::find_game("gsword")], s, sub), 3000);
}
BENCHMARK(BM_GswordFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GladiatrFrames(benchmark::State& state) {
    vt::GladiatrMain m;
    vt::Z80BoardScene& s = m.scene;
    s.ram = 0xF400;
    std::vector<uint8_t> rg(0x200), b(0x200), video(0x800), colour(0x800), text(0x800), sprites(0xC00, 0);
    // 29 and 13 are odd, so each product taken modulo 256 passes through all 256 byte values
    // before repeating; each value appears twice in each 0x200-byte table.
    for (size_t i = 0; i < 0x200; i++) rg[i] = uint8_t(i * 29), b[i] = uint8_t(i * 13);
    for (size_t i = 0; i < 0x800; i++)
        video[i] = uint8_t(1 + i % 9), colour[i] = uint8_t(i % 61), text[i] = uint8_t(i % 3 == 0 ? 1 : 0);
    for (int k = 0; k < 64; k++) {
        sprites[2 * k] = uint8_t(1 + k), sprites[2 * k + 1] = uint8_t(k);
        sprites[0x400 + 2 * k] = uint8_t(40 + 3 * k), sprites[0x400 + 2 * k + 1] = uint8_t(7 * k);
        sprites[0x800 + 2 * k] = uint8_t(k & 0x1F), sprites[0x800 + 2 * k + 1] = 1;
    }
    // sprites covers 0xC000 to 0xCBFF, just below the lowest poke at 0xCC80; a longer buffer would
    // run into the poked addresses.
    s.blocks = {{0xD000, rg}, {0xD400, b}, {0xD800, video}, {0xE000, colour}, {0xE800, text}, {0xC000, sprites}};
    s.pokes = {{0xCD00, 0}, {0xCF00, 0x10}, {0xCC80, 0x20}};
    vt::GladiatrSub sub;
    sub.timer = true;
    sub.command = 0x00;
    benchframes::run_frames(state, "gladiatr", vt::gladiatr_images(game_list[vt::find_game("gladiatr")], m, sub), 3000);
}
BENCHMARK(BM_GladiatrFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every object in use, as in a game: 16 columns of 32 tiles make the
// playfield, 176 two-tile columns the sprites over it.
vt::Z80BoardScene bublbobl_scene() {
    vt::Z80BoardScene s;
    s.ram = 0xF400;
    s.table_base = 0x4000;
    std::vector<uint8_t> video(0x1D00), obj(0x300);
    for (size_t i = 0; i < video.size(); i += 2) video[i] = uint8_t(1 + i % 11), video[i + 1] = uint8_t(i % 61);
    for (int k = 0; k < 192; k++) {
        // 192 records of four bytes fill the 0x300 bytes of obj exactly. The block goes to 0xDD00,
        // right after the last byte of video at 0xDCFF.
        uint8_t* o = &obj[4 * size_t(k)];
        // Record 0 gets 0x80 and records 1 to 15 get 0xC1 to 0xCF, since | is applied before the
        // conditional. From record 16 on the products wrap to a byte: k=52 gives 260, stored as 4,
        // then 21, then 364, stored as 108.
        if (k < 16)
            o[0] = 0, o[1] = uint8_t(k == 0 ? 0x80 : 0xC0 | k), o[2] = 0, o[3] = 0;
        else
            o[0] = uint8_t(k * 5), o[1] = uint8_t(k % 31), o[2] = uint8_t(k * 7), o[3] = 0;
    }
    s.blocks = {{0xF800, vt::bublbobl_palette_bytes()}, {0xC000, video}, {0xDD00, obj}};
    return s;
}

void BM_BublboblFrames(benchmark::State& state) {
    vt::BublboblMain m{bublbobl_scene(), true, 0x20, {0xFC10, 0xFC11}};
    // The one-byte block goes to the front of the list, ahead of the palette, tile and object
    // blocks. The inner braces make a vector holding the single value 0x20, not 32 zero bytes.
    m.scene.blocks.insert(m.scene.blocks.begin(), {0xFC00, {0x20}});
    m.scene.pokes = {{0xFA00, 1}};
    vt::BublboblSound sound;
    sound.opl = true;
    benchframes::run_frames(state, "bublbobl", vt::bublbobl_images(game_list[vt::find_game("bublbobl")], m, sound),
                            3000);
}
BENCHMARK(BM_BublboblFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TokioFrames(benchmark::State& state) {
    // Tokio shares the object load of Bubble Bobble but sets the flag to false, uses other
    // addresses and leaves the sound argument at its default.
    vt::BublboblMain m{bublbobl_scene(), false, 0, {0x8000, 0xFA03}};
    m.scene.pokes = {{0xFA80, 3}, {0xFC00, 1}};
    benchframes::run_frames(state, "tokio", vt::bublbobl_images(game_list[vt::find_game("tokio")], m), 3000);
}
BENCHMARK(BM_TokioFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 68705 answering the Z80 all the time, every cell and sprite in use.
void BM_ArkanoidFrames(benchmark::State& state) {
    vt::ArkanoidMain m;
    m.exchange = true;
    vt::Z80BoardScene& s = m.scene;
    s.ram = 0xC000;
    std::vector<uint8_t> video(0x800), sprites(0x40);
    for (size_t i = 0; i < video.size(); i += 2) video[i] = uint8_t(i % 251), video[i + 1] = uint8_t(1 + i % 13);
    for (size_t i = 0; i < sprites.size(); i += 4)
        sprites[i] = uint8_t(i * 13), sprites[i + 1] = uint8_t(40 + i * 3), sprites[i + 2] = uint8_t(i), sprites[i + 3] = uint8_t(i);
    s.blocks = {{0xE000, video}, {0xE800, sprites}};
    s.pokes = {{0xD008, 0x48}};
    // Each register number goes to 0xD000 before its value goes to 0xD001, so a pair must stay
    // together and in this order. Registers 0 and 1 hold the period 100, 0x3E clears only bit 0 of
    // the mixer's low six bits to open tone A, and 0x0F is full volume.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
        s.pokes.push_back({0xD000, reg}), s.pokes.push_back({0xD001, value});
    // This run passes a full options object instead of a bare frame count, because the colour
    // depth has to be set as well.
    vt::RunOptions ro;
    ro.frames = 3000;
    ro.capture_memory = false;
    ro.color_depth = 16;  // the synthetic PROMs hold 512 distinct colours
    benchframes::run_frames(state, "arkanoid", vt::arkanoid_images(game_list[vt::find_game("arkanoid")], m), ro);
}
BENCHMARK(BM_ArkanoidFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Bubble Bobble object load in the shared RAM, the 68705 reading the
// inputs, the sub CPU playing its YM2203.
void BM_KicknrunFrames(benchmark::State& state) {
    vt::Z80BoardScene s = bublbobl_scene();
    s.ram = 0xF800;
    // The new list is built in full from the old blocks before it replaces them. Index 1 is the
    // tile block, cut here from 0x1D00 to 0x1000 bytes, and index 2 is the object block, so this
    // line depends on the block order in bublbobl_scene; the palette block at index 0 is dropped.
    s.blocks = {{0xE800, {0x20}}, {0xC000, std::vector<uint8_t>(s.blocks[1].second.begin(), s.blocks[1].second.begin() + 0x1000)},
                {0xD500, s.blocks[2].second}};
    s.pokes = {{0xF008, 0x06}, {0xF000, 0x03}};
    // m takes a copy of s, so changes to the scene must be made above this line to reach the
    // program.
    vt::BublboblMain m{s, true, 0x20, {0xE810, 0xE811}};
    vt::Z80BoardScene sub;
    sub.ram = 0xA800;
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
        sub.pokes.push_back({0xC000, reg}), sub.pokes.push_back({0xC001, value});
    benchframes::run_frames(state, "kicknrun", vt::mexico86_images(game_list[vt::find_game("kicknrun")], m, sub), 3000);
}
BENCHMARK(BM_KicknrunFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both AYs playing, every character and sprite in use, a frame-buffer byte
// rewritten every frame.
void BM_SuperqixFrames(benchmark::State& state) {
    vt::SqixMain m;
    vt::Z80BoardScene& s = m.scene;
    s.ram = 0xF000;
    std::vector<uint8_t> video(0x400), colour(0x400), sprites(0x100);
    // The high nibble cycles through 0 to 15 and bit 3 is set on every third cell: i=3 gives 0x38
    // and i=4 gives 0x40.
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(1 + i % 7), colour[i] = uint8_t((i % 16) << 4 | (i % 3 == 0 ? 8 : 0));
    for (size_t i = 0; i < sprites.size(); i += 4)
        sprites[i] = uint8_t(1 + i % 5), sprites[i + 1] = uint8_t(i * 3), sprites[i + 2] = uint8_t(30 + i / 2), sprites[i + 3] = uint8_t(i << 2);
    s.blocks = {{0xE800, video}, {0xEC00, colour}, {0xE000, sprites}};
    // The palette list is assigned first and the rest appended; assigning it later would throw
    // away the writes added below.
    m.ports = vt::sqix_palette_ports();
    m.ports.push_back({0x0410, 0x08});
    // Each step moves down three rows of 128 bytes and across by y / 2, which draws a slanting
    // line of 75 bytes. y=3 writes port 0x0981, and the last, y=222, writes 0x776F, still within
    // 16 bits.
    for (uint16_t y = 0; y < 224; y += 3) m.ports.push_back({uint16_t(0x0800 + y * 128 + y / 2), uint8_t(y)});
    // For each chip the register number goes to the listed port and the value to the port one
    // below: 0x0403 then 0x0402, and 0x0407 then 0x0406. Four registers on two chips make 16 port
    // writes.
    for (uint16_t address : {uint16_t(0x0403), uint16_t(0x0407)})
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
            m.ports.push_back({address, reg}), m.ports.push_back({uint16_t(address - 1), value});
    benchframes::run_frames(state, "superqix", vt::superqix_images(game_list[vt::find_game("superqix")], m), 3000);
}
BENCHMARK(BM_SuperqixFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every byte of the frame buffer written once, then the CPU idles.
void BM_MinivadrFrames(benchmark::State& state) {
    vt::Z80BoardScene s;
    s.ram = 0xBC00;
    std::vector<uint8_t> video(0x1800);
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(i * 37);
    // The buffer fills 0xA200 to 0xB9FF and so ends below the scene's RAM at 0xBC00.
    s.blocks = {{0xA200, video}};
    s.reads = {0xE008};
    vt::RegionImages images = vt::blank_regions(game_list[vt::find_game("minivadr")]);
    vt::build_scene_program(s, images[MEMREGION_CPU1]);
    // Growing the region after the build keeps the program bytes already in it and adds only zeros
    // behind them.
    images[MEMREGION_CPU1].resize(0x10000, 0);
    benchframes::run_frames(state, "minivadr", images, 3000);
}
BENCHMARK(BM_MinivadrFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
