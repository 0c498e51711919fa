// Galivan board end to end on synthetic two-Z80 programs: the ROM window,
// port 0xC0, the layer latch, the background from the ROM map and its
// scroll, text in front of or behind the sprites, sprite colours through the
// palette-bank PROM, the screen flip, the sound command and the sound CPU's
// timed interrupt, and YM3526 and DAC output. Also the Ninja Emaki machine
// through a test entry, and the entries that have no ROM list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "boardvideo/galivan.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "drivers/galivan.h"
#include "support/board_harness.h"
#include "video/generic.h"
#include "support/golden.h"
#include "support/z80_emitter.h"

namespace {

using vt::Z80Emitter;

// Colour c of the PROMs: red level from bits 0-3, green from bits 4-7.
uint32_t colour_rgb(int c) {
    auto level = [](int v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); };
    return uint32_t(level(c & 15)) << 16 | uint32_t(level(c >> 4)) << 8;
}

void out(Z80Emitter& e, uint8_t port, uint8_t value) { e.ld_a_n(value), e.out_n_a(port); }
void in_to(Z80Emitter& e, uint8_t port, uint16_t address) { e.byte(0xDB), e.byte(port), e.ld_mem_a(address); }

struct Options {
    bool flip = false;     // port 0x40 bit 2
    bool ym = true;        // the sound program keys a YM3526 note
    bool dac = true;       // the sound interrupt toggles DAC 0
};

// The main program: the window at both banks, port 0xC0, the layer latch,
// the scroll, the text cells, one sprite and the sound command; then a loop.
std::vector<uint8_t> main_program(const Options& o) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0xF000);
    e.ld_a_mem(0xC000), e.ld_mem_a(0xE800);  // bank at + 0x10000
    out(e, 0x40, o.flip ? 0x84 : 0x80);
    e.ld_a_mem(0xC000), e.ld_mem_a(0xE801);  // + 0x12000
    in_to(e, 0xC0, 0xE802);
    // Arm the latch, set the layers, then a high byte while disarmed.
    out(e, 0x42, 0x80);
    out(e, 0x42, 0x20);
    out(e, 0x42, 0x40);
    out(e, 0x41, 16);  // background scrolled 16 pixels left
    out(e, 0x43, 8);   // and 8 up
    // Text in front of the sprite (colour bit 3 clear) and behind it (set).
    e.ld_a_n(1), e.ld_mem_a(0xD800 + 32 * 16 + 16), e.ld_a_n(0x20), e.ld_mem_a(0xDC00 + 32 * 16 + 16);
    e.ld_a_n(1), e.ld_mem_a(0xD800 + 32 * 17 + 17), e.ld_a_n(0x28), e.ld_mem_a(0xDC00 + 32 * 17 + 17);
    // Sprite 0: code 1 at (128, 128).
    e.ld_a_n(112), e.ld_mem_a(0xE000);
    e.ld_a_n(1), e.ld_mem_a(0xE001);
    e.ld_a_n(1), e.ld_mem_a(0xE002);
    e.ld_a_n(0), e.ld_mem_a(0xE003);
    out(e, 0x45, 0x21);  // reaches the sound CPU as 0x43
    e.label("loop");
    e.jr("loop");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x14000, 0);
    rom[0x10000] = 0x11;
    rom[0x12000] = 0x22;
    return rom;
}

// The sound program: an optional YM3526 note, the command read twice, and
// an interrupt routine that counts into 0xC010 and toggles DAC 0.
std::vector<uint8_t> sound_program(const Options& o) {
    Z80Emitter e(0);
    e.jp("start");
    e.org(0x100);
    e.label("start");
    e.di();
    e.ld_sp_nn(0xC800);
    e.im(1);
    if (o.ym) {
        const uint8_t regs[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                   {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41},
                                   {0xB0, 0x32}};
        for (const auto& r : regs) out(e, 0x00, r[0]), out(e, 0x01, r[1]);
    }
    e.ei();
    e.label("wait");
    e.byte(0xDB), e.byte(0x06);  // IN A,(6)
    e.byte(0xB7);                // OR A
    e.byte(0xCA), e.word(e.address_of("wait"));  // JP Z
    e.ld_mem_a(0xC000);
    in_to(e, 0x06, 0xC001);
    e.label("idle");
    e.jr("idle");
    e.org(0x38);
    e.push_af();
    e.push_hl();
    e.ld_hl_mem(0xC010);
    e.inc_hl();
    e.ld_mem_hl(0xC010);
    if (o.dac) {
        e.ld_a_mem(0xC012);
        e.byte(0xEE), e.byte(0xFF);  // XOR 0xFF
        e.ld_mem_a(0xC012);
        e.out_n_a(0x02);
    }
    e.pop_hl();
    e.pop_af();
    e.ei();
    e.reti();
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

// Solid elements: the element's bytes all hold the pen in both nibbles.
void fill(std::vector<uint8_t>& region, size_t at, size_t length, int pen) {
    for (size_t i = 0; i < length && at + i < region.size(); i++) region[at + i] = uint8_t(pen * 0x11);
}

vt::RegionImages regions(const Options& o, uint32_t cpu1_size, uint32_t gfx1_size, uint32_t gfx3_size) {
    vt::RegionImages r;
    r[MEMREGION_CPU1] = main_program(o);
    r[MEMREGION_CPU1].resize(cpu1_size, 0);
    r[MEMREGION_CPU2] = sound_program(o);
    // Text: element 0 transparent (pen 15), element 1 solid pen 1.
    std::vector<uint8_t> text(gfx1_size, 0);
    fill(text, 0, 32, 15);
    fill(text, 32, 32, 1);
    r[MEMREGION_GFX1] = text;
    // Background: element 0 pen 0, element 1 pen 3.
    std::vector<uint8_t> bg(0x20000, 0);
    fill(bg, 128, 128, 3);
    r[MEMREGION_GFX2] = bg;
    // Sprites: element 0 transparent, element 1 pen 2 (both halves).
    std::vector<uint8_t> sp(gfx3_size, 0);
    const size_t half = gfx3_size / 2;
    fill(sp, 0, 64, 15), fill(sp, half, 64, 15);
    fill(sp, 64, 64, 2), fill(sp, half + 64, 64, 2);
    r[MEMREGION_GFX3] = sp;
    // The background map: tile 1 in colour code 2 at column 2, row 3.
    std::vector<uint8_t> map(0x8000, 0);
    map[2 + 128 * 3] = 1;
    map[0x4000 + 2 + 128 * 3] = 2 << 3;
    r[MEMREGION_GFX4] = map;
    std::vector<uint8_t> proms(0x500, 0);
    for (int c = 0; c < 256; c++) proms[c] = uint8_t(c & 15), proms[0x100 + c] = uint8_t(c >> 4);
    for (int j = 0; j < 256; j++) proms[0x300 + j] = uint8_t(j & 15);
    proms[0x400] = 1;  // sprite codes 0-3 use palette bank 1
    r[MEMREGION_PROMS] = proms;
    return r;
}

class Galivan : public ::testing::Test {
protected:
    void SetUp() override { galivan_reset_state(); }
};

TEST_F(Galivan, SyntheticProgramsDriveTheWholeBoard) {
    vt::RunOptions ro;
    ro.frames = 30;
    ro.png_device_path = "\\galivan.png";
    vt::RunResult r = vt::run_game("galivan", regions({}, 0x14000, 0x4000, 0x10000), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    EXPECT_EQ(r.cpu_mem(0, 0xE800), 0x11);  // window at + 0x10000
    EXPECT_EQ(r.cpu_mem(0, 0xE801), 0x22);  // then + 0x12000 after bit 7
    EXPECT_EQ(r.cpu_mem(0, 0xE802), 0x58);
    // The latch set the layers once; the later high byte changed only the scroll.
    EXPECT_EQ(galivan_layers, 0x20);
    EXPECT_EQ(galivan_layer_latch, 0);
    EXPECT_EQ(galivan_scrollx[1], 0x40);

    // Background tile at column 2, row 3 of the ROM map, 16 pixels to the
    // left and 8 up.
    EXPECT_EQ(r.rgb(20, 42), colour_rgb(192 + 3 + 0x20));
    EXPECT_EQ(r.rgb(36, 42), colour_rgb(192));
    EXPECT_EQ(r.rgb(20, 58), colour_rgb(192));
    // Front text over the sprite, the sprite over the back text; the sprite's
    // colour code comes through the palette-bank PROM (bank 1).
    EXPECT_EQ(r.rgb(130, 130), colour_rgb(17));
    EXPECT_EQ(r.rgb(138, 138), colour_rgb(0x92));
    EXPECT_EQ(r.rgb(138, 130), colour_rgb(0x92));
    EXPECT_EQ(r.rgb(127, 130), colour_rgb(192));

    // The command arrives as 0x21 x 2 + 1 and is read once.
    EXPECT_EQ(r.cpu_mem(1, 0xC000), 0x43);
    EXPECT_EQ(r.cpu_mem(1, 0xC001), 0x00);
    // 7,250 timed interrupts a second, over the frames run and the one the run stops in.
    const int count = r.cpu_mem(1, 0xC010) | r.cpu_mem(1, 0xC011) << 8;
    const int expected = 7250 * (r.frames_run + 1) / 60;
    EXPECT_NEAR(count, expected, 3) << r.frames_run;

    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/galivan_golden.png"), "");
}

TEST_F(Galivan, ScreenFlipMovesTheSprite) {
    Options o;
    o.flip = true;
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    vt::RunResult r = vt::run_game("galivan", regions(o, 0x14000, 0x4000, 0x10000), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Flipped: x = 240 - 128, y = byte 0 = 112; the text moves with its map.
    EXPECT_EQ(r.rgb(114, 114), colour_rgb(0x92));
    EXPECT_NE(r.rgb(138, 138), colour_rgb(0x92));
}

// Sound from each source alone: the YM3526 note, then the DAC square wave
// (one edge every timed interrupt, so a period of two).
TEST_F(Galivan, Ym3526AndDacReachThePcm) {
    for (int source = 0; source < 2; source++) {
        Options o;
        o.ym = source == 0;
        o.dac = source == 1;
        vt::RunOptions ro;
        ro.frames = 20;
        ro.capture_memory = false;
        vt::RunResult r = vt::run_game("galivan", regions(o, 0x14000, 0x4000, 0x10000), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        int peak = 0;
        for (size_t i = r.pcm.size() / 2 + 1; i < r.pcm.size(); i++)
            peak = std::max(peak, std::abs(int(r.pcm[i]) - int(r.pcm[i - 1])));
        EXPECT_GT(peak, 500) << "source " << source;
        if (source == 1) {
            std::vector<int16_t> ac(r.pcm.begin() + long(r.pcm.size() / 2), r.pcm.end());
            long sum = 0;
            for (int16_t v : ac) sum += v;
            for (int16_t& v : ac) v = int16_t(v - sum / long(ac.size()));
            const double period = vt::mean_period(ac, 0, ac.size());
            EXPECT_NEAR(period, 2.0 * r.pcm_rate / 7250.0, 0.5);
        }
    }
}

// Ninja Emaki through a test entry: the scroll rows in front of the text RAM,
// the clear command, the background switch and the four-bank window.
namespace ninjemak {
const RomModule roms[] = {
    ROM_REGION(0x18000, MEMREGION_CPU1),
    ROM_LOAD("n.cpu1", 0x0000, 0x18000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("n.cpu2", 0x0000, 0x10000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("n.gfx1", 0x0000, 0x8000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("n.gfx2", 0x0000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("n.gfx3", 0x0000, 0x20000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX4),
    ROM_LOAD("n.gfx4", 0x0000, 0x8000, 0),
    ROM_REGION(0x0500, MEMREGION_PROMS),
    ROM_LOAD("n.proms", 0x0000, 0x0500, 0),
    ROM_LIST_END(),
};
}  // namespace ninjemak

TEST_F(Galivan, NinjaEmakiScrollClearBackgroundAndBanks) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0xF000);
    e.ld_a_n(0x55), e.ld_mem_a(0xD800 + 13);  // scroll x low, not text
    e.ld_a_n(0x66), e.ld_mem_a(0xD800 + 11);  // scroll y low
    e.ld_a_n(0x77), e.ld_mem_a(0xD800 + 5);   // ignored
    e.ld_a_n(0x99), e.ld_mem_a(0xD800 + 40);  // plain text cell
    out(e, 0x80, 0xC0);                       // bank 3
    e.ld_a_mem(0xC000), e.ld_mem_a(0xE800);
    out(e, 0x80, 0x40);                       // bank 1
    e.ld_a_mem(0xC000), e.ld_mem_a(0xE801);
    // A few frames' wait, then clear the text and turn the background off.
    e.ld_bc_nn(0xFFFF);
    e.label("delay");
    e.byte(0x0B), e.byte(0x78), e.byte(0xB1);  // DEC BC; LD A,B; OR C
    e.byte(0xC2), e.word(e.address_of("delay"));  // JP NZ
    out(e, 0x80, 0x18);
    e.label("loop");
    e.jr("loop");
    std::vector<uint8_t> cpu1 = e.image();
    cpu1.resize(0x18000, 0);
    cpu1[0x16000] = 0x33;
    cpu1[0x12000] = 0x44;
    vt::RegionImages r = regions({}, 0x18000, 0x8000, 0x20000);
    r[MEMREGION_CPU1] = cpu1;

    MachineDescription drv = machine_ninjemak;
    GameEntry game = stub_game_entry("galivan", "ninjtest", "Ninja Emaki Test", &drv, ninjemak::roms);
    game.input_ports = input_ports_ninjemak;
    const GameEntry* list[] = {&game, nullptr};
    game_list = list;
    vt::RunOptions ro;
    ro.frames = 25;
    ro.sound = false;
    // The text RAM as it stands in the last frame before the clear.
    int first_frame_text[3] = {-1, -1, -1};
    ro.on_frame = [&] {
        if (!ninjemak_background_off && videoram)
            first_frame_text[0] = videoram[13], first_frame_text[1] = videoram[5], first_frame_text[2] = videoram[40];
    };
    vt::RunResult res = vt::run_game("ninjtest", r, ro);
    game_list = program_game_list;
    ASSERT_EQ(res.result, 0) << res.output;

    EXPECT_EQ(galivan_scrollx[0], 0x55);
    EXPECT_EQ(galivan_scrolly[0], 0x66);
    EXPECT_EQ(first_frame_text[0], 0x00);  // the text RAM behind the scroll rows
    EXPECT_EQ(first_frame_text[1], 0x00);
    EXPECT_EQ(first_frame_text[2], 0x99);
    EXPECT_EQ(res.cpu_mem(0, 0xE800), 0x33);
    EXPECT_EQ(res.cpu_mem(0, 0xE801), 0x44);
    // The clear wrote spaces in colour 3 everywhere, cells 0-31 included.
    EXPECT_EQ(res.cpu_mem(0, 0xD800), 0x20);
    EXPECT_EQ(res.cpu_mem(0, 0xD800 + 40), 0x20);
    EXPECT_EQ(res.cpu_mem(0, 0xDC00 + 1023), 0x03);
    EXPECT_EQ(ninjemak_background_off, 0x10);
    // Background off: colour 0 where neither text nor sprites draw (text
    // element 0x20 is blank in this set).
    EXPECT_EQ(res.rgb(60, 60), colour_rgb(0));
}

TEST(GalivanEntries, EntriesWithoutRomListRefuseToStart) {
    for (const char* name : {"galivan2", "dangar", "dangar2", "dangarb", "ninjemak", "youma"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
}

}  // namespace
