// Champion Baseball: the graphics bank (a change redraws every cell, the
// same bank none), characters and sprites, the AY tone and the sound CPU's
// DAC, the DAC's 6-bit input, interrupts and inputs, the input list and
// both entries, and a golden picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "boardvideo/champbas.h"
#include "core/cpuexec.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/champbas.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sega_scenes.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

const GameEntry* champbas() { return game_list[find_game("champbas")]; }

// The sound program writes the DAC `high` then `low` every 200 loop turns.
std::vector<uint8_t> dac_program(uint8_t high, uint8_t low) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xE400);
    z.label("loop");
    for (uint8_t v : {high, low}) {
        z.ld_a_n(v);
        z.ld_mem_a(0xC000);
        z.byte(0x06), z.byte(200);  // LD B,200
        z.label(v == high ? "wait_high" : "wait_low");
        z.byte(0x10), z.byte(0xFE);  // DJNZ $
    }
    z.jp("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x6000);
    return rom;
}

SegaScene base_scene() {
    SegaScene s;
    s.ram = 0x8800;
    s.blocks.push_back({0xA000, {0x01}});  // IRQ enable
    return s;
}

// Characters: set 0 (bank 0) all pen 1, set 1 (bank 1) all pen 2; sprites
// of bank 0: pen 3.
void images_for(RegionImages& images, uint8_t dac_high = 0x80, uint8_t dac_low = 0x80) {
    encode_gfx_set(images, champbas(), 0, [](int, int, int) { return 1; });
    encode_gfx_set(images, champbas(), 1, [](int, int, int) { return 2; });
    encode_gfx_set(images, champbas(), 2, [](int code, int x, int) { return code == 1 && x < 8 ? 3 : 0; });
    auto& p = images[MEMREGION_PROMS];
    p[1] = 0x07, p[2] = 0x38, p[3] = 0xC0;  // red, green, blue
    // Colour code 0x20 | 0 (characters): entries 128-131 -> colours 0, 1, 2, 3.
    for (int k = 0; k < 4; k++) p[32 + 128 + k] = static_cast<uint8_t>(k);
    // Sprite colour 5: entries 20-23 -> 0, 1, 2, 3.
    for (int k = 0; k < 4; k++) p[32 + 20 + k] = static_cast<uint8_t>(k);
    images[MEMREGION_CPU2] = dac_program(dac_high, dac_low);
}

RunResult run(const SegaScene& s, int frames, const std::function<void(RegionImages&)>& more, RunOptions ro = {}) {
    ro.frames = frames;
    RegionImages images = sega_images(champbas(), s);
    more(images);
    RunResult r = run_game("champbas", images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(Champbas, BankChangeRedrawsEveryCellTheSameBankNone) {
    std::vector<int> drawn;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f >= 4) drawn.push_back(champbas_cells_drawn());
        if (f == 4) champbas_gfxbank_w(0, 0);  // the same bank
        if (f == 5) champbas_gfxbank_w(0, 1);
    };
    RunResult r = run(base_scene(), 7, [](RegionImages& i) { images_for(i); }, ro);
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], 0);
    EXPECT_EQ(drawn[1], 0);
    EXPECT_EQ(drawn[2], 1024);
    EXPECT_EQ(r.rgb(100, 100), 0x00FF00u);  // bank 1: pen 2
}

TEST(Champbas, CharactersAndSprites) {
    SegaScene s = base_scene();
    s.blocks.push_back({0x8FF0, {0x04, 0x05}});  // sprite 0: code 1, colour 5
    s.blocks.push_back({0xA060, {100, static_cast<uint8_t>(16 - 76)}});  // y 100 - 16, x ((16 - p) & 0xFF) - 16 = 60
    RunResult r = run(s, 4, [](RegionImages& i) { images_for(i); });
    EXPECT_EQ(r.rgb(20, 20), 0xFF0000u);   // character pen 1
    EXPECT_EQ(r.rgb(60, 84), 0x0000DEu);   // sprite pen 3 (blue 71 + 151)
    EXPECT_EQ(r.rgb(68, 84), 0xFF0000u);   // sprite pen 0: transparent
}

TEST(Champbas, AyToneAndDacInThePcm) {
    SegaScene s = base_scene();
    // AY tone A period 0x100 at full volume: 1.5 MHz / (16 x 256) = 366 Hz.
    for (auto [reg, val] : std::vector<std::pair<uint8_t, uint8_t>>{{0, 0x00}, {1, 0x01}, {7, 0x3E}, {8, 0x0F}}) {
        s.blocks.push_back({0x7001, {reg}});
        s.blocks.push_back({0x7000, {val}});
    }
    RunResult ay = run(s, 20, [](RegionImages& i) { images_for(i); });
    EXPECT_NEAR(tone_period(ay.pcm, ay.pcm.size() / 2, ay.pcm.size()), 11025.0 / (1500000.0 / 16 / 256), 0.5);
    // DAC square: 0x3F and 0x00 (6 bits) give full swing; each half 200 x 13 + 7 + 13 + 7 cycles.
    RunResult dac = run(base_scene(), 20, [](RegionImages& i) { images_for(i, 0x3F, 0x00); });
    const double half = 200 * 13 - 5 + 7 + 13 + 7;
    EXPECT_NEAR(tone_period(dac.pcm, dac.pcm.size() / 2, dac.pcm.size()), 11025.0 / (3072000.0 / (2 * half + 10)), 0.5);
    // Bits 6-7 are not wired: 0xFF plays as 0x3F.
    RunResult wide = run(base_scene(), 20, [](RegionImages& i) { images_for(i, 0xFF, 0xC0); });
    EXPECT_NEAR(rms(ac_part(wide.pcm, wide.pcm.size() / 2)), rms(ac_part(dac.pcm, dac.pcm.size() / 2)), 50.0);
}

TEST(Champbas, InterruptsInputsListAndEntries) {
    SegaScene s = base_scene();
    s.frame_loads = {0xA0C0};
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    RunResult r = run(s, 8, [](RegionImages& i) { images_for(i); }, ro);
    EXPECT_NEAR(r.mem(s.ram) | r.mem(s.ram + 1) << 8, r.frames_run, 1);
    EXPECT_EQ(r.mem(sega_load_copy(s, 0)), 0xFE);
    // With the enable cleared no IRQ is taken.
    SegaScene off;
    off.ram = 0x8800;
    off.blocks.push_back({0xA000, {0x00}});
    RunResult o = run(off, 6, [](RegionImages& i) { images_for(i); });
    EXPECT_EQ(o.mem(off.ram), 0);
    EXPECT_EQ(input_list_problem(input_ports_champbas), "");
    RunOptions two;
    two.frames = 3;
    RunResult b2 = run_game("champbb2", sega_images(game_list[find_game("champbb2")], base_scene()), two);
    EXPECT_EQ(b2.result, 0) << b2.output;
    EXPECT_NE(game_list[find_game("champbb2")]->flags & GAME_BROKEN, 0u);
}

TEST(Champbas, GoldenPicture) {
    SegaScene s = base_scene();
    std::vector<uint8_t> cells(0x400), colours(0x400);
    for (size_t i = 0; i < cells.size(); i++) cells[i] = static_cast<uint8_t>(i * 3), colours[i] = static_cast<uint8_t>(i / 32);
    s.blocks.push_back({0x8000, cells});
    s.blocks.push_back({0x8400, colours});
    std::vector<uint8_t> spr(16), pos(16);
    for (int n = 0; n < 8; n++) {
        spr[2 * n] = static_cast<uint8_t>((n + 1) << 2 | (n & 3)), spr[2 * n + 1] = static_cast<uint8_t>(n * 5);
        pos[2 * n] = static_cast<uint8_t>(60 + 20 * n), pos[2 * n + 1] = static_cast<uint8_t>(16 - (30 + 25 * n));
    }
    s.blocks.push_back({0x8FF0, spr});
    s.blocks.push_back({0xA060, pos});
    RunOptions ro;
    ro.png_device_path = "\\champbas_golden.png";
    RunResult r = run(s, 4,
                      [](RegionImages& images) {
                          images_for(images);
                          encode_gfx_set(images, champbas(), 0, [](int code, int x, int y) { return (code + x / 2 + y / 4) % 4; });
                          encode_gfx_set(images, champbas(), 2, [](int code, int x, int y) {
                              return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 40 ? 1 + (code + x / 4) % 3 : 0;
                          });
                          auto& p = images[MEMREGION_PROMS];
                          for (int i = 0; i < 32; i++) p[i] = static_cast<uint8_t>(i * 37 + 11);
                          for (int i = 0; i < 256; i++) p[32 + i] = static_cast<uint8_t>((i % 4) ? (i * 7) % 16 : 0);
                      },
                      ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/champbas_golden.png"), "");
}

}  // namespace
