// Whole-machine speed of the fourth group of single 8-bit boards, each on its
// synthetic program with sound on, run headless through the launcher with
// frame skipping and throttling off, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/ambush_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/exctsccr_scenes.cpp"
#include "../tests/support/goindol_scenes.cpp"
#include "../tests/support/gotya_scenes.cpp"
#include "../tests/support/i8080_emitter.cpp"
#include "../tests/support/kingobox_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/meteor_scenes.cpp"
#include "../tests/support/mole_scenes.cpp"
#include "../tests/support/sauro_scenes.cpp"
#include "../tests/support/sharkatt_scenes.cpp"
#include "../tests/support/speedbal_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

// The index from find_game goes straight into game_list, so the name has to be that of a driver in
// the list.
const GameEntry* entry(const char* name) { return game_list[find_game(name)]; }

// The region images arrive fully built, because each scene is assembled as an argument before this
// call. The name given here must be the same driver the images were laid out for.
void frames(benchmark::State& state, const char* name, const RegionImages& images) {
    benchframes::run_frames(state, name, images, static_cast<int>(state.range(0)));
}

// Exciting Soccer: the character layer filled, both sprite groups, four AYs
// and a DAC fed on every one of the 4,000 NMIs a second.
void BM_ExctsccrFrames(benchmark::State& state) {
    ExctsccrScene s;
    s.dac = true;
    std::vector<uint8_t> video(0x400), colour(0x400);
    // Cells 0 to 15 are left for the sprite pairs below, and the last 16 of the 1,024 stay zero.
    // The colour cycles through 16 values, so cell 17 gets 1.
    for (int i = 16; i < 1008; i++) video[size_t(i)] = 1, colour[size_t(i)] = uint8_t(i & 15);
    // One sprite group lives in the first 16 bytes of the character block as eight byte pairs: n =
    // 2 puts 12 in byte 2 and 3 in byte 3.
    for (int n = 0; n < 16; n += 2) video[size_t(n)] = 3 << 2, video[size_t(n + 1)] = uint8_t(n + 1);
    s.main.blocks = {{0x8000, video}, {0x8400, colour}};
    // The other group has the same pair layout at 0x8800, its second bytes starting from 0x11: n =
    // 2 writes 12 to 0x8802 and 0x13 to 0x8803.
    for (int n = 0; n < 16; n += 2) s.poke(uint16_t(0x8800 + n), 3 << 2), s.poke(uint16_t(0x8801 + n), uint8_t(0x11 + n));
    s.poke(0xA006, 0xFF), s.poke(0xA080, 60);
    frames(state, "exctsccr", exctsccr_images(entry("exctsccr"), s));
}
// Arg(3000) is the frame count that frames() reads back through state.range(0). UseRealTime bases
// the rates on wall-clock time instead of the main thread's CPU time.
BENCHMARK(BM_ExctsccrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// King of Boxer and Ring King: four Z80s in 100 slices a frame, the NMIs on,
// characters and sprites filled, the AY tone.
void kingobox(benchmark::State& state, bool rk) {
    KingoboxScene s(rk);
    // The casts are required: rk is a runtime value, so each conditional address is a plain int
    // that braces would refuse to narrow.
    s.main.pokes = {{uint16_t(rk ? 0xD800 : 0xF800), 0x20}, {uint16_t(rk ? 0xD803 : 0xF807), 50}};
    // Equal bases do not collide, because the sprite pokes go to a different CPU's list than the
    // video and character pokes. For rk both chars and sprites are 0xA000.
    const uint16_t video = rk ? 0xA800 : 0xC000, chars = rk ? 0xA000 : 0xC800, sprites = rk ? 0xA000 : 0xC000;
    for (int i = 0; i < 256; i++) s.video.pokes.push_back({uint16_t(video + i), uint8_t(rk ? 9 : 5)});
    for (int i = 0; i < 1024; i += 2) s.video.pokes.push_back({uint16_t(chars + i), 1});
    // Each of the 64 records has four bytes: the first two hold 16 + 3 * i, the last two hold 5.
    // The largest value is 205 at i = 63, so nothing wraps.
    for (int i = 0; i < 64; i++)
        for (int b = 0; b < 4; b++) s.sprite.pokes.push_back({uint16_t(sprites + 4 * i + b), uint8_t(b == 2 || b == 3 ? 5 : 16 + 3 * i)});
    frames(state, rk ? "ringking" : "kingofb", kingobox_images(entry(rk ? "ringking" : "kingofb"), s));
}
void BM_KingofbFrames(benchmark::State& state) { kingobox(state, false); }
void BM_RingkingFrames(benchmark::State& state) { kingobox(state, true); }
BENCHMARK(BM_KingofbFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RingkingFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Speed Ball: both layers covered, 64 sprites, colours marked every frame,
// the YM3812 playing.
void BM_SpeedbalFrames(benchmark::State& state) {
    SpeedbalScene s;
    for (int n = 0; n < 256; n++) s.poke(uint16_t(0xE000 + 2 * n), 3), s.poke(uint16_t(0xE001 + 2 * n), uint8_t(n & 15));
    // The cells are two bytes wide and n advances by 2, so every other cell is written, the last
    // at 0xEFFC.
    for (int n = 0; n < 1024; n += 2) s.poke(uint16_t(0xE800 + 2 * n), 1), s.poke(uint16_t(0xE801 + 2 * n), 2);
    // The three values are the low, middle and high hex digits of the index: c = 300 is 0x12C and
    // gives 12, 2 and 1.
    for (int c = 0; c < 768; c += 5) s.colour(c, uint8_t(c & 15), uint8_t((c >> 4) & 15), uint8_t(c >> 8));
    for (int i = 0; i < 64; i++) s.poke(uint16_t(0xFF00 + 4 * i), uint8_t(20 + 3 * i)), s.poke(uint16_t(0xFF01 + 4 * i), 1),
                                     s.poke(uint16_t(0xFF02 + 4 * i), 0x41), s.poke(uint16_t(0xFF03 + 4 * i), uint8_t(10 + 3 * i));
    // Each pair becomes a register select on port 0x00 followed by its data on port 0x01. 0xB0
    // comes last because it holds the key-on bit, so the operators, envelopes and low frequency
    // bits are set before the note starts.
    for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{{0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00},
                                                                   {0x60, 0xF0}, {0x63, 0xF0}, {0x80, 0x0F}, {0x83, 0x0F},
                                                                   {0xA0, 0x00}, {0xB0, 0x32}})
        s.sound.port_writes.push_back({0x00, reg}), s.sound.port_writes.push_back({0x01, v});
    frames(state, "speedbal", speedbal_images(entry("speedbal"), s));
}
BENCHMARK(BM_SpeedbalFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sauro: both layers covered and scrolled, 255 sprite slots, the YM3812.
void BM_SauroFrames(benchmark::State& state) {
    SauroScene s;
    for (int i = 0; i < 1024; i += 2) s.poke(uint16_t(0xF000 + i), 2), s.poke(uint16_t(0xF800 + i), 1);
    for (int n = 0; n < 64; n++) s.sprite(n, uint8_t(40 + 2 * n), 5, uint8_t(70 + 2 * n), 0x20);
    s.main.port_writes = {{0xA0, 5}, {0xA1, 0x21}, {0x80, 0x12}};
    frames(state, "sauro", sauro_images(entry("sauro"), s));
}
BENCHMARK(BM_SauroFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ambush: every character in both passes, 128 sprites, both AYs.
void BM_AmbushFrames(benchmark::State& state) {
    AmbushScene s;
    for (int i = 0; i < 1024; i += 2) s.poke(uint16_t(0xC400 + i), 1);
    // The two masks together keep the low five bits, so i = 0x35 stores 0x15.
    for (int i = 0; i < 256; i++) s.poke(uint16_t(0xC100 + i), uint8_t((i & 0x0F) | (i & 0x10)));
    for (int n = 0; n < 128; n++) s.sprite(n, uint8_t(30 + n), 5, 0x81, uint8_t(70 + n));
    // Port 0x80 selects an AY register and 0x81 writes it, so the pairs must stay in order. Mixer
    // value 0x3E has only bit 0 clear, which lets through the tone of channel A alone; register 8
    // then sets its volume to 15.
    s.main.port_writes = {{0x80, 0}, {0x81, 90}, {0x80, 7}, {0x81, 0x3E}, {0x80, 8}, {0x81, 15}};
    frames(state, "ambush", ambush_images(entry("ambush"), s));
}
BENCHMARK(BM_AmbushFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Goindol: both layers covered, the front one scrolled, 32 sprites, the
// YM2203's SSG tone.
void BM_GoindolFrames(benchmark::State& state) {
    GoindolScene s;
    // The column number sits in bits 3 to 7: n = 33 is column 1 and gives 8.
    for (int n = 0; n < 1024; n++) s.cell(0xD800, n, uint8_t((n & 31) << 3), 1);
    for (int n = 0; n < 1024; n += 2) s.cell(0xE800, n, 0x08, 1);
    // Both banks get the same 16 four-byte records, which makes the 32 sprites.
    for (int i = 0; i < 16; i++)
        for (uint16_t bank : {uint16_t(0xD000), uint16_t(0xE000)})
            s.poke(uint16_t(bank + 4 * i), uint8_t(20 + 10 * i)), s.poke(uint16_t(bank + 4 * i + 1), uint8_t(30 + 8 * i)),
                s.poke(uint16_t(bank + 4 * i + 2), 0x08), s.poke(uint16_t(bank + 4 * i + 3), 3);
    s.poke(0xC830, 4), s.poke(0xC820, 2), s.poke(0xC800, 40);
    frames(state, "goindol", goindol_images(entry("goindol"), s));
}
BENCHMARK(BM_GoindolFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Meteoroids: every cell drawn each frame, the three SN76496s playing.
void BM_MeteorFrames(benchmark::State& state) {
    MeteorScene s;
    s.tone = true;
    for (int i = 0; i < 1024; i += 2) {
        s.pokes.push_back({uint16_t(0x8000 + i), 1});
        // The row goes into the high four bits and the cast drops the overflow, so row 17 gives
        // 0x10, just as row 1 does.
        s.pokes.push_back({uint16_t(0x9000 + i), uint8_t((i >> 5) << 4)});
        s.pokes.push_back({uint16_t(0xA000 + i), uint8_t(i)});
    }
    frames(state, "meteor", meteor_images(entry("meteor"), s));
}
BENCHMARK(BM_MeteorFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Shark Attack: a painted bitmap, both AYs.
void BM_SharkattFrames(benchmark::State& state) {
    SharkattScene s;
    for (int c = 1; c < 16; c++) s.out(uint8_t(0x70 + c), uint8_t(c * 5 + 3));
    for (int x = 0; x < 256; x += 2) {
        // The value rises by one every 16 steps of x, for example 3 at x = 32, and is sent before
        // the pixels drawn at that x.
        s.out(0x50, uint8_t(1 + (x >> 4)));
        // Ten bands, 2 to 29, are painted at each of the 128 even x values.
        for (int band = 2; band < 30; band += 3) s.pixels(x, band, 0xAA);
    }
    // Both port pairs receive the same three register writes, so the two AYs play the same tone.
    for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{{0, 60}, {7, 0x3E}, {8, 15}})
        s.out(0x40, reg), s.out(0x41, v), s.out(0x42, reg), s.out(0x43, v);
    frames(state, "sharkatt", sharkatt_images(entry("sharkatt"), s));
}
BENCHMARK(BM_SharkattFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Mole Attack: the layer filled and one cell rewritten after every IRQ, the AY.
void BM_MoleFrames(benchmark::State& state) {
    M6502BoardScene s;
    s.origin = 0xD000;
    // This assignment replaces the whole step list, so it has to come before the loop that appends
    // the fill. Here the register number goes to the higher address, 0x8C01, and the data to
    // 0x8C00.
    s.steps = {step_write(0x8C01, 0), step_write(0x8C00, 120), step_write(0x8C01, 7), step_write(0x8C00, 0x3E),
               step_write(0x8C01, 8), step_write(0x8C00, 15), step_write(0x8400, 1)};
    for (int i = 0; i < 1000; i += 2) s.steps.push_back(step_write(uint16_t(0x8000 + i), 1));
    s.loop_on_irq = true;
    // The fill touches even addresses only, so 0x8009 is a cell it left alone. The value written
    // is 1 each time.
    s.loop_steps = {step_write(0x8009, 1)};
    frames(state, "mole", mole_images(s));
}
BENCHMARK(BM_MoleFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Got-Ya: the playfield filled and scrolled, six sprites, the status columns.
void BM_GotyaFrames(benchmark::State& state) {
    GotyaScene s;
    // Because i is even, the third argument takes only the eight even values from 0 to 14.
    for (int i = 0; i < 2048; i += 2) s.cell(i, 1, uint8_t(i & 15));
    // Six columns of 30 rows are written, ending at 0xD3AF, below the sprite bytes that start at
    // 0xD3E2.
    for (int n = 0; n < 30; n++)
        for (int b : {0, 1, 2, 13, 14, 15}) s.poke(uint16_t(0xD000 + 32 * n + b), 1);
    // Each sprite is split: two bytes at 0xD3E0 + k and a third 16 bytes higher. With k = 12 the
    // values are 240, 12 and 180, all within a byte.
    for (int k = 2; k <= 12; k += 2) s.poke(uint16_t(0xD3E0 + k), uint8_t(20 * k)), s.poke(uint16_t(0xD3E1 + k), 3 << 2),
                                     s.poke(uint16_t(0xD3F0 + k), uint8_t(15 * k));
    s.poke(0x6006, 40);
    frames(state, "gotya", gotya_images(entry("gotya"), s));
}
BENCHMARK(BM_GotyaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The BENCHMARK lines register themselves during static initialisation, before this main runs, so
// a new board needs no entry here.
BENCHMARK_MAIN();
