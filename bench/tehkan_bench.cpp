// Whole-machine speed of the Tehkan and Tecmo Z80 boards: each synthetic
// program (every background, foreground and sprite cell used) with its sound
// program playing, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/tehkan_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// Fills n bytes with 1 to mod, which leaves no cell at 0 as long as mod is at most 255; 256 would
// wrap to 0. With step 3 and mod 200 the bytes go 1, 4, 7 up to 199, and i=67 comes round to 2. A
// step sharing a factor with mod reaches fewer values: 3 and 255 give 85. high is ORed in, not
// added, so with 0x20 both 1 and 33 become 0x21.
std::vector<uint8_t> pattern(size_t n, int step, int mod, uint8_t high = 0) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = uint8_t(high | (1 + i * step % mod));
    return v;
}

void BM_SenjyoFrames(benchmark::State& state) {
    vt::Z80BoardScene s = vt::senjyo_scene();
    std::vector<uint8_t> sprites(0x80), radar(0x400);
    // Each record takes four bytes, and i % 16 == 0 sets bit 7 in every fourth one. The i + 3
    // bound keeps the last write inside the buffer.
    for (size_t i = 0; i + 3 < sprites.size(); i += 4)
        sprites[i] = uint8_t(1 + i % 9 + (i % 16 == 0 ? 0x80 : 0)), sprites[i + 1] = uint8_t(i % 64),
        sprites[i + 2] = uint8_t(16 + i * 7), sprites[i + 3] = uint8_t(i * 5);
    // The same bit is set in both nibbles: i = 0, 3, 6 and 9 give 0x11, 0x88, 0x44 and 0x22. The
    // two bytes between stay 0.
    for (size_t i = 0; i < radar.size(); i += 3) radar[i] = uint8_t(0x11 << (i & 3));
    // The blocks are appended, so those senjyo_scene put in the list stay ahead of them; the pokes
    // below are assigned and replace the scene's own.
    s.blocks.insert(s.blocks.end(), {{0x9000, pattern(0x400, 3, 200)}, {0x9400, pattern(0x400, 5, 7)},
                                     {0xA000, pattern(0x380, 7, 120)}, {0xA800, pattern(0x300, 5, 100, 0x20)},
                                     {0xB000, pattern(0x200, 3, 90, 0x40)}, {0x9800, sprites}, {0xB800, radar}});
    s.pokes = {{0x9E27, 0x30}, {0xD004, 0x12}};
    // Scroll writes once the game runs.
    s.late_pokes = {{0x9E20, 1}, {0x9E35, 2}};
    vt::SenjyoSound snd;
    snd.sn_chip = 0;
    benchframes::run_frames(state, "senjyo", vt::senjyo_images(game_list[vt::find_game("senjyo")], s, snd), 3000);
}
BENCHMARK(BM_SenjyoFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// Builds four-byte sprite records shared by several boards. Every sixth record has bit 7 set in
// its first byte, and every second one has bit 6 set in its second: i=4 gives 5, 0x44, 44 and 20.
// A remainder of fewer than four bytes stays 0.
std::vector<uint8_t> busy_sprites(size_t n) {
    std::vector<uint8_t> sp(n);
    for (size_t i = 0; i + 3 < n; i += 4)
        sp[i] = uint8_t(1 + i % 9 + (i % 24 == 0 ? 0x80 : 0)), sp[i + 1] = uint8_t(i % 16 | (i & 4) << 4),
        sp[i + 2] = uint8_t(16 + i * 7), sp[i + 3] = uint8_t(i * 5);
    return sp;
}

void BM_BombjackFrames(benchmark::State& state) {
    vt::Z80BoardScene s = vt::bombjack_scene();
    // 0x60 bytes make 24 sprites here, from 0x9820 to 0x987F; the boards that pass 0x80 get 32.
    s.blocks.insert(s.blocks.end(), {{0x9000, pattern(0x400, 3, 200)}, {0x9400, pattern(0x400, 5, 31)},
                                     {0x9820, busy_sprites(0x60)}});
    s.pokes = {{0x9E00, 0x12}, {0xB800, 0x21}};
    std::vector<uint8_t> pictures(0x1000);
    // These bytes run from 0 to 199, so unlike those from pattern they include 0.
    for (size_t i = 0; i < pictures.size(); i++) pictures[i] = uint8_t(i * 7 % 200);
    benchframes::run_frames(state, "bombjack",
                            vt::bombjack_images(game_list[vt::find_game("bombjack")], s, pictures), 3000);
}
BENCHMARK(BM_BombjackFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PbactionFrames(benchmark::State& state) {
    vt::Z80BoardScene s = vt::pbaction_scene();
    s.blocks.insert(s.blocks.end(), {{0xD000, pattern(0x400, 3, 200)}, {0xD400, pattern(0x400, 5, 63)},
                                     {0xD800, pattern(0x400, 7, 250)}, {0xDC00, pattern(0x400, 3, 127)},
                                     {0xE000, busy_sprites(0x80)}});
    s.pokes = {{0xE606, 0x10}, {0xE800, 0x21}};
    benchframes::run_frames(state, "pbaction", vt::pbaction_images(game_list[vt::find_game("pbaction")], s), 3000);
}
BENCHMARK(BM_PbactionFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TehkanwcFrames(benchmark::State& state) {
    vt::Z80BoardScene s = vt::tehkanwc_scene();
    std::vector<uint8_t> sprites(0x400);
    // The 256 records use their own byte order, with the 16 + i * 7 term in the last byte instead
    // of the third, so busy_sprites would not fit.
    for (size_t i = 0; i + 3 < sprites.size(); i += 4)
        sprites[i] = uint8_t(1 + i % 9), sprites[i + 1] = uint8_t(i % 256), sprites[i + 2] = uint8_t(i * 5),
        sprites[i + 3] = uint8_t(16 + i * 7);
    s.blocks.insert(s.blocks.end(), {{0xD000, pattern(0x400, 3, 200)}, {0xD400, pattern(0x400, 5, 63)},
                                     {0xE000, pattern(0x800, 7, 250)}, {0xE800, sprites}});
    s.pokes = {{0xEC00, 0x10}, {0xEC02, 0x08}, {0xF802, 0x86}, {0xF820, 0x21}};
    std::vector<uint8_t> samples(0x8000);
    // The i >> 3 term keeps the wave from repeating every 256 bytes: byte 0 is 0 but byte 256 is
    // 32. The whole pattern repeats only after 2048 bytes.
    for (size_t i = 0; i < samples.size(); i++) samples[i] = uint8_t(i * 37 + (i >> 3));
    benchframes::run_frames(state, "tehkanwc",
                            vt::tehkanwc_images(game_list[vt::find_game("tehkanwc")], s, 0x100, true, samples), 3000);
}
BENCHMARK(BM_TehkanwcFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SolomonFrames(benchmark::State& state) {
    vt::Z80BoardScene s = vt::solomon_scene();
    // The four 0x400-byte tables fill 0xD000 to 0xDFFF without overlapping, so their order in the
    // list does not affect what ends up in memory. The mod of 255 is the largest that pattern can
    // take without producing 0.
    s.blocks.insert(s.blocks.end(), {{0xD400, pattern(0x400, 3, 200)}, {0xD000, pattern(0x400, 5, 127)},
                                     {0xDC00, pattern(0x400, 7, 250)}, {0xD800, pattern(0x400, 3, 255)},
                                     {0xE000, busy_sprites(0x80)}});
    s.pokes = {{0xE800, 0x21}};
    benchframes::run_frames(state, "solomon", vt::solomon_images(game_list[vt::find_game("solomon")], s), 3000);
}
BENCHMARK(BM_SolomonFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RygarFrames(benchmark::State& state) {
    vt::Z80BoardScene s = vt::tecmo_scene("rygar");
    std::vector<uint8_t> sprites(0x800);
    // Records take eight bytes, and i / 8 is the record number. Record 5 gets 2 in byte 2, 5 | 1
    // << 6 = 0x45 in byte 3 and 16 + 200 = 216 in byte 4; bytes 6 and 7 stay 0.
    for (size_t i = 0; i + 7 < sprites.size(); i += 8)
        sprites[i] = uint8_t(0x04 | (i & 3)), sprites[i + 1] = uint8_t(i * 3), sprites[i + 2] = uint8_t(i / 8 % 3),
        sprites[i + 3] = uint8_t(i / 8 % 16 | (i / 8 % 4) << 6), sprites[i + 4] = uint8_t(16 + i * 5),
        sprites[i + 5] = uint8_t(i * 7);
    s.blocks.insert(s.blocks.end(), {{0xD000, pattern(0x400, 3, 200)}, {0xD400, pattern(0x400, 5, 63)},
                                     {0xD800, pattern(0x200, 7, 250)}, {0xDA00, pattern(0x200, 3, 127)},
                                     {0xDC00, pattern(0x200, 5, 250)}, {0xDE00, pattern(0x200, 7, 255)},
                                     {0xE000, sprites}});
    s.pokes = {{0xF800, 0x10}, {0xF803, 0x20}, {0xF805, 0x08}, {0xF808, 0x10}};
    vt::TecmoSound snd;
    // These are OPL register and value pairs for the two operators of one channel. 0xB0 comes last
    // because bit 5 of its value 0x32 starts the note, which then uses the levels and envelopes
    // already set.
    snd.ym = {{0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
              {0x80, 0x0F}, {0x83, 0x0F}, {0xA0, 0x00}, {0xB0, 0x32}};
    snd.adpcm_begin = 0x00, snd.adpcm_last = 0x3F, snd.adpcm_volume = 0x0F;
    // The vector must be sized first, since the loop below runs to its size and would fill nothing
    // in an empty one.
    snd.sound1.resize(0x4000);
    for (size_t i = 0; i < snd.sound1.size(); i++) snd.sound1[i] = uint8_t(i * 37 + (i >> 3));
    benchframes::run_frames(state, "rygar", vt::tecmo_images(game_list[vt::find_game("rygar")], s, snd), 3000);
}
BENCHMARK(BM_RygarFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// World Cup 90 and Euro League: every layer cell used, sprites of every
// size (16-byte entries) or 8-byte ones, a tone on each YM2203 and the
// timer interrupt running.
void wc90_frames(benchmark::State& state, const char* game) {
    // The name is turned into a std::string so that == compares the text; on two char pointers it
    // would compare addresses.
    const bool bootleg = std::string(game) == "wc90b";
    vt::Z80BoardScene main = vt::wc90_scene(), sub = vt::wc90_sub_scene(game);
    main.blocks.insert(main.blocks.end(), {{0xA000, pattern(0x800, 3, 200)}, {0xA800, pattern(0x800, 5, 250)},
                                           {0xC000, pattern(0x800, 7, 250)}, {0xC800, pattern(0x800, 3, 255)},
                                           {0xE000, pattern(0x800, 5, 200)}, {0xE800, pattern(0x800, 7, 250)}});
    std::vector<uint8_t> sprites(0x800);
    for (size_t i = 0; i + 15 < sprites.size(); i += 16) {
        if (bootleg) {
            // One pass of 16 bytes holds two 8-byte entries, at k=0 and k=8. The entry at offset 8
            // gets 8, 44, 40, 0x41 and 16, and its last three bytes stay 0.
            for (size_t k = 0; k < 16; k += 8)
                sprites[i + k] = uint8_t(i + k), sprites[i + k + 1] = uint8_t(20 + (i + k) * 3),
                            sprites[i + k + 2] = uint8_t((i + k) * 5), sprites[i + k + 3] = uint8_t(0x40 | (i + k) / 8 % 0xC0),
                            sprites[i + k + 4] = uint8_t((i + k) * 2);
        } else {
            // One entry fills all 16 bytes. Entry 5, at i=80, gets 0x24 in byte 0, 240 in byte 2,
            // 5 in byte 3 and 0x5A in byte 4. In byte 4 the low part stays between 5 and 15, so it
            // cannot spill into the high nibble.
            sprites[i] = uint8_t(0x04 | (i / 16 % 3) << 4), sprites[i + 2] = uint8_t(i * 3), sprites[i + 3] = uint8_t(i / 16),
            sprites[i + 4] = uint8_t((5 + i / 16 % 11) | (i / 16 % 16) << 4), sprites[i + 6] = uint8_t(i * 5),
            sprites[i + 8] = uint8_t(i * 7);
        }
    }
    // The sprites go into the sub CPU's scene, while the layer tables above belong to the main
    // CPU's.
    sub.blocks.push_back({0xD000, sprites});
    // The addresses depend on a value known only at run time, and braces refuse to narrow such an
    // int, so the casts to uint16_t are needed.
    main.pokes = {{uint16_t(bootleg ? 0x807A : 0xFC46), 0x10}, {uint16_t(bootleg ? 0x8076 : 0xFC26), 0x20}};
    vt::Wc90Sound snd;
    snd.tone_chip = 1;
    snd.timer = true;
    benchframes::run_frames(state, game, vt::wc90_images(game_list[vt::find_game(game)], main, sub, snd), 3000);
}

void BM_Wc90Frames(benchmark::State& state) { wc90_frames(state, "wc90"); }
BENCHMARK(BM_Wc90Frames)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_Wc90bFrames(benchmark::State& state) { wc90_frames(state, "wc90b"); }
BENCHMARK(BM_Wc90bFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
