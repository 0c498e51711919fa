// The K007121 controller and the Contra board end to end: the tile-bank
// rule, the two sprite-list formats, sizes and screen flip, the sprite-list
// copies, tile re-fetches, banking, the text strip, the YM2151 after a
// command, the golden picture and the five sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "device/device_headless.h"
#include "drivers/contra.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/contra_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/palette.h"

namespace {

using namespace vt;

// The controller registers are cleared first because they are globals shared by the runs in this
// program. The frames argument replaces ro.frames. The check is an EXPECT, as a gtest ASSERT
// cannot be used in a function that returns a value, so a failed run still hands its result to the
// caller.
RunResult run_contra(const ContraScene& s, int frames = 4, RunOptions ro = {}, const char* game = "contra") {
    K007121_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game(game, contra_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


// The two vectors must be different objects; inserting a vector into itself by iterators is
// undefined.
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// These are the bases of the attribute planes. The tile codes lie 0x400 higher, which is why the
// re-fetch test writes a background code at 0x4400 plus the cell index.
constexpr uint16_t FG = 0x2000, TEXT = 0x2800, BG = 0x4000;
// Register n of a controller is at its base plus n, so CTRL1 + 3 is address 0x0063.
constexpr uint16_t CTRL0 = 0x0000, CTRL1 = 0x0060;
constexpr int X0 = 40;  // sprites and layers start right of the text strip

// The empty background: element 0 in colour code 16.
const uint32_t BLANK = contra_tile_rgb(16, 0);

// A format-B entry (5 bytes) of a list at `list`.
std::vector<M6809Step> entry_b(uint16_t list, int n, uint8_t number, uint8_t colour, uint8_t y, uint8_t x, uint8_t attr) {
    // Entries are packed without gaps: entry 2 of the list at 0x3000 starts at 0x300A. Mind the
    // order of the arguments, which is that of the bytes: y comes before x.
    return contra_bytes(static_cast<uint16_t>(list + 5 * n), {number, colour, y, x, attr});
}

// Bank bit 0 is attribute bit 7. Bits 1-4 are each chosen by a two-bit field of register 5, where
// 0 to 3 stand for attribute bits 3 to 6; 0xE4 holds the fields 0, 1, 2, 3, so attribute 0x10 sets
// bit 2 of the bank. Bit 0 of register 3 becomes bank bit 5.
TEST(K007121, TileBankRule) {
    struct Case {
        uint8_t r3, r4, r5;
        int attribute, options, force_r4, bank;
    };
    // The force step uses register 4: its high nibble says which of bank bits 1-4 are overridden
    // and its low nibble gives their values. 0xF5 overrides all four with 0101, which makes 0x0A.
    // A force_r4 other than -1 supplies the values instead, while the mask still comes from the
    // controller's own register.
    const int both = K007121_BANK_R3 | K007121_BANK_FORCE;
    for (const Case& c : {
             Case{0, 0, 0x00, 0x08, both, -1, 0x0E},  // bit 3 feeds bits 1-3, bit 4 stays 0
             Case{0, 0, 0x00, 0xF8, both, -1, 0x0F},
             Case{0, 0, 0x00, 0x70, both, -1, 0x00},
             Case{0, 0, 0xE4, 0x40, both, -1, 0x10},  // field 3 = 3 takes bit 6 for bit 4
             Case{0, 0, 0xE4, 0x10, both, -1, 0x04},
             Case{0, 0xF5, 0x00, 0x00, both, -1, 0x0A},  // forced 1, 0, 1, 0
             Case{0, 0xF5, 0x00, 0xF8, both, -1, 0x0B},
             Case{1, 0, 0x00, 0x00, both, -1, 0x20},
             Case{1, 0xF5, 0x00, 0x00, 0, -1, 0x00},  // neither step (the text layer)
             Case{0, 0x10, 0x00, 0x00, both, 0x01, 0x02},  // the other controller's bits
             Case{0, 0x11, 0x00, 0x08, both, 0x00, 0x0C},
         }) {
        // Registers 3, 4 and 5 are the ones that vary between the cases; the rest stay zero.
        uint8_t regs[8] = {0, 0, 0, c.r3, c.r4, c.r5, 0, 0};
        EXPECT_EQ(K007121_tile_bank(c.attribute, regs, c.options, c.force_r4), c.bank)
            << std::hex << int(c.r4) << " " << int(c.r5) << " " << c.attribute;
    }
}

// A sprite number counts blocks of four cells, so number 0x10 starts at cell 64 and number 1 at
// cell 4. Size bits 0x06 mean a single 8 x 8 cell, and 0x0A, 0x0C and 0x0E are expected to come
// out the same way.
TEST(K007121, FormatBDrawsEveryEntryAndSkipsColourZeroAndTheOddSizesDrawOneCell) {
    ContraScene s;
    const uint16_t L = 0x3000;
    add(s.main_steps, entry_b(L, 0, 0x00, 0x00, 40, 20, 0x00));  // number 0: 16 x 16 of cells 0-3
    int n = 1;
    // The four sizes become entries 1-4 at x 80, 120, 160 and 200, and n ends at 5, the slot for
    // the next entry.
    for (uint8_t size : {0x06, 0x0A, 0x0C, 0x0E})
        add(s.main_steps, entry_b(L, n, 0x10, 0x00, 40, static_cast<uint8_t>(40 * n + 40), size)), n++;
    add(s.main_steps, entry_b(L, n, 0x01, 0x00, 100, 40, 0x06));  // cell 4: body pen 5
    // Writing register 3 copies the sprite list that gets drawn, so it has to follow the entries.
    s.main_steps.push_back(step_write(CTRL0 + 3, 0x08));
    RunResult r = run_contra(s);
    EXPECT_EQ(r.rgb(X0 + 20 + 12, 44), contra_sprite_rgb(0, contra_pen(1, 4, 4)));
    EXPECT_EQ(r.rgb(X0 + 20 + 4, 52), contra_sprite_rgb(0, contra_pen(2, 4, 4)));
    for (int k = 1; k <= 4; k++) {
        const int x = X0 + 40 * k + 40;
        EXPECT_EQ(r.rgb(x + 4, 44), contra_sprite_rgb(0, contra_pen(64, 4, 4))) << k;
        // These two probes lie where a second column and a second row of cells would be, and must
        // show background.
        EXPECT_EQ(r.rgb(x + 12, 44), BLANK) << k;
        EXPECT_EQ(r.rgb(x + 4, 52), BLANK) << k;
    }
    EXPECT_EQ(r.rgb(X0 + 40, 100), contra_sprite_rgb(0, 15));
    EXPECT_EQ(r.rgb(X0 + 44, 104), BLANK);  // pen 5 looks up colour-table entry 0
}

TEST(K007121, FormatAWalksBackwardsSkipsEmptyEntriesAndOnlyPenZero) {
    ContraScene s;
    // An entry takes 32 bytes: in-use flag at 0, x at 4, y at 6, attributes at 8, number at 14 and
    // colour at 15. The colour code sits in the high nibble, so 0x10 means code 1.
    auto entry_a = [](int k, uint8_t b0, uint8_t number, uint8_t y, uint8_t x, uint8_t attr) {
        std::vector<M6809Step> st = contra_bytes(static_cast<uint16_t>(0x3000 + 32 * k), {b0});
        add(st, contra_bytes(static_cast<uint16_t>(0x3000 + 32 * k + 4), {x}));
        add(st, contra_bytes(static_cast<uint16_t>(0x3000 + 32 * k + 6), {y}));
        add(st, contra_bytes(static_cast<uint16_t>(0x3000 + 32 * k + 8), {attr}));
        add(st, contra_bytes(static_cast<uint16_t>(0x3000 + 32 * k + 14), {number, 0x10}));
        return st;
    };
    add(s.main_steps, entry_a(63, 1, 0x01, 100, 40, 0x06));  // cell 4 in colour code 1
    // Apart from byte 0 this entry is complete, so it would show at x 100, y 40 if the flag were
    // not tested.
    add(s.main_steps, entry_a(62, 0, 0x10, 40, 100, 0x06));  // byte 0 = 0: empty
    add(s.main_steps, entry_a(61, 1, 0x10, 40, 140, 0x06));
    // Entry 1 lies over entry 0 and is drawn first.
    add(s.main_steps, entry_a(1, 1, 0x10, 140, 100, 0x06));
    add(s.main_steps, entry_a(0, 1, 0x20, 140, 104, 0x06));
    // Bit 2 of register 6 selects this list format; without it the same bytes would be read as
    // packed 5-byte entries.
    s.main_steps.push_back(step_write(CTRL0 + 6, 0x04));
    s.main_steps.push_back(step_write(CTRL0 + 3, 0x08));
    RunResult r = run_contra(s);
    EXPECT_EQ(r.rgb(X0 + 40, 100), contra_sprite_rgb(1, 15));
    EXPECT_EQ(r.rgb(X0 + 44, 104), contra_colour_rgb(0));  // pen 5 is drawn, in colour-table entry 0
    EXPECT_EQ(r.rgb(X0 + 104, 44), BLANK);
    EXPECT_EQ(r.rgb(X0 + 144, 44), contra_sprite_rgb(1, contra_pen(64, 4, 4)));
    EXPECT_EQ(r.rgb(X0 + 104 + 4, 144), contra_sprite_rgb(1, contra_pen(128, 4, 4)));
}

TEST(K007121, ScreenFlipMirrorsAroundTheScreenAndIgnoresTheXOffset) {
    ContraScene s;
    add(s.main_steps, entry_b(0x3000, 0, 0x03, 0x00, 16, 0, 0x00));  // cells 12-15
    // Upright, the sprite would cover x 0-15 and y 16-31. Flipped, a pixel goes to 255 - x and 255
    // - y, which gives x 240-255 and y 224-239. The 40-pixel offset is left out, so the probes use
    // plain x values.
    s.main_steps.push_back(step_write(CTRL0 + 7, 0x08));
    s.main_steps.push_back(step_write(CTRL0 + 3, 0x08));
    RunResult r = run_contra(s);
    // Cell 12 (the top-left one) lands at x 248-255, y 232-239, both ways mirrored.
    EXPECT_EQ(r.rgb(255, 239), contra_sprite_rgb(0, 15));
    EXPECT_EQ(r.rgb(250, 236), contra_sprite_rgb(0, contra_pen(12, 4, 4)));
    EXPECT_EQ(r.rgb(244, 236), contra_sprite_rgb(0, contra_pen(13, 4, 4)));
    EXPECT_EQ(r.rgb(244, 228), contra_sprite_rgb(0, contra_pen(15, 4, 4)));
    // One pixel beyond either side of the mirrored sprite; adding the offset as well would have
    // moved it across x 256.
    EXPECT_EQ(r.rgb(239, 236), BLANK);
    EXPECT_EQ(r.rgb(256, 236), BLANK);
    EXPECT_EQ(r.rgb(X0 + 4, 20), BLANK);
}

// The check runs inside a frame because the palette and its usage table exist while the game is
// running.
TEST(K007121, ColourMarkingSkipsCodesPastThePalette) {
    // An 8-bit screen keeps the colours in use; entries 0 and 1 of a format-B
    // list name codes 3 and 9 (base 2): 9 lies past the 128 colours.
    std::vector<int> marks;
    int logged = 0;
    RunOptions ro;
    ro.color_depth = 8;
    ro.on_frame = at_frames({{2, [&] {
        // In a lambda this ASSERT leaves just the lambda. `marks` then stays empty and the
        // comparison after the run fails too.
        ASSERT_NE(colors_in_use, nullptr);
        uint8_t list[2048] = {};
        // Bytes 1 and 6 are the colour bytes of entries 0 and 1. Their high nibbles 1 and 7 plus
        // base 2 give codes 3 and 9, and 9 x 16 = 144 is beyond the last colour.
        list[1] = 0x10;
        list[6] = 0x70;
        // The running game has marked colours of its own, so the table is cleared first. Log
        // capture is switched on just around the call for the same reason: other messages must not
        // be counted.
        palette_reset_used_colors();
        errorlog_clear_captured();
        errorlog_capture(true);
        K007121_mark_sprite_colors(0, list, 2);
        for (const std::string& line : errorlog_captured()) logged += line.find("past the palette") != std::string::npos;
        errorlog_capture(false);
        for (int c : {32, 47, 48, 63, 64}) marks.push_back(colors_in_use[c] & COLOR_USE_VISIBLE);
    }}});
    run_contra(ContraScene{}, 3, ro);
    EXPECT_EQ(marks, (std::vector<int>{1, 1, 1, 1, 0}));  // codes 2 (the other 62 entries) and 3
    EXPECT_EQ(logged, 1);
}

TEST(ContraScreen, RegisterThreeCopiesItsListAndLaterWritesWaitForTheNext) {
    ContraScene s;
    // Four lists hold one sprite apiece at four different places, so the picture tells which lists
    // were copied. Bit 3 of register 3 set takes the first list of a controller, clear takes the
    // one 0x800 higher: 0x3000 and 0x5800 here.
    add(s.main_steps, entry_b(0x3000, 0, 0x03, 0x00, 100, 100, 0x00));
    add(s.main_steps, entry_b(0x3800, 0, 0x03, 0x00, 100, 150, 0x00));
    add(s.main_steps, entry_b(0x5000, 0, 0x03, 0x00, 150, 100, 0x00));
    add(s.main_steps, entry_b(0x5800, 0, 0x03, 0x00, 150, 150, 0x00));
    s.main_steps.push_back(step_write(CTRL0 + 3, 0x08));
    s.main_steps.push_back(step_write(CTRL1 + 3, 0x00));
    // Byte 3 of an entry is x. Both lists in use are changed, but register 3 is not written again,
    // so the sprites must stay where they were and nothing may appear at x 200.
    s.main_late = {step_write(0x3003, 200), step_write(0x5803, 200)};
    RunResult r = run_contra(s, 5);
    const uint32_t sprite = contra_sprite_rgb(0, contra_pen(12, 4, 4));
    const uint32_t sprite1 = contra_colour_rgb(contra_pen(12, 4, 4));  // controller 1: same colours
    EXPECT_EQ(r.rgb(X0 + 104, 104), sprite);
    EXPECT_EQ(r.rgb(X0 + 154, 104), BLANK);
    EXPECT_EQ(r.rgb(X0 + 204, 104), BLANK);
    EXPECT_EQ(r.rgb(X0 + 154, 154), sprite1);
    EXPECT_EQ(r.rgb(X0 + 104, 154), BLANK);
    EXPECT_EQ(r.rgb(X0 + 204, 154), BLANK);
}

TEST(ContraScreen, TileAttributesPickBankAndColourAndTheBackgroundForcesBitsOfController0) {
    ContraScene s;
    // Attribute 0x8D has bit 7 for bank bit 0, bit 3 for bank bits 1-3 and 5 in its low bits. That
    // makes bank 15 and code 1 + 256 x 15 = 3841.
    add(s.main_steps, contra_cell(FG, 10, 6, 0x01, 0x8D));  // bank 1 + 14 (bits 3 on 1-3), colour 5
    add(s.main_steps, contra_cell(BG, 10, 10, 0x01, 0x03));  // forced bank 2, colour 3
    s.main_steps.push_back(step_write(CTRL0 + 4, 0x01));
    // Controller 1's mask 0x10 forces bank bit 1, and the value comes from the low nibble of
    // controller 0's register, set to 1 just above. The background tile thus moves from bank 0 to
    // bank 2, code 513.
    s.main_steps.push_back(step_write(CTRL1 + 4, 0x10));
    s.main_steps.push_back(step_write(CTRL1 + 6, 0x10));
    RunResult r = run_contra(s);
    const int fg_code = 1 + 256 * 15, bg_code = 1 + 512;
    EXPECT_EQ(r.rgb(X0 + 84, 52), contra_tile_rgb(16 + 5, contra_pen(fg_code, 4, 4)));
    EXPECT_EQ(r.rgb(X0 + 80, 48), contra_tile_rgb(16 + 5, 15));
    EXPECT_EQ(r.rgb(X0 + 84, 84), contra_tile_rgb(32 + 16 + 3, contra_pen(bg_code, 4, 4)));
}

TEST(ContraScreen, TextStripNeverScrollsOrFlipsAndTheLayersStayRightOfIt) {
    ContraScene s;
    add(s.main_steps, contra_cell(TEXT, 1, 4, 0x02, 0x00));
    // The foreground row is filled across its full width so that a layer reaching into the strip
    // would be seen whatever the scroll and flip do to it.
    for (int col = 0; col < 32; col++) add(s.main_steps, contra_cell(FG, col, 8, 0x03, 0x00));
    add(s.main_steps, {step_write(CTRL0 + 0, 4), step_write(CTRL0 + 2, 8), step_write(CTRL0 + 7, 0x08)});
    RunResult r = run_contra(s);
    EXPECT_EQ(r.rgb(8, 32), contra_tile_rgb(16, 15));
    EXPECT_EQ(r.rgb(12, 36), contra_tile_rgb(16, contra_pen(2, 4, 4)));
    for (int x = 0; x < X0; x++)
        for (int y = 16; y < 240; y += 4)
            if (r.rgb(x, y) == contra_tile_rgb(16, contra_pen(3, 4, 4))) ADD_FAILURE() << x << "," << y;
    // The foreground row, flipped and scrolled, is still drawn right of the strip.
    int shown = 0;
    // Any matching pixel will do: the exact place after scroll and flip is not checked, just that
    // the row has not vanished.
    for (int y = 16; y < 240; y++)
        for (int x = X0 + 100; x < X0 + 108; x++) shown += r.rgb(x, y) == contra_tile_rgb(16, contra_pen(3, 4, 4));
    EXPECT_GT(shown, 0);
}

TEST(ContraScreen, ReFetchesOnlyWhatChanged) {
    struct Case {
        const char* what;
        std::vector<M6809Step> late;
        bool refetched;
    };
    // Row 10, column 10 is cell 330, so its code byte is at 0x4400 + 0x14A = 0x454A.
    const uint16_t cell = 0x4400 + 10 * 32 + 10;
    for (const Case& c : {Case{"format bit of controller 0", {step_write(CTRL0 + 6, 0x04)}, false},
                          Case{"colour bank of controller 0", {step_write(CTRL0 + 6, 0x10)}, true},
                          Case{"same value through the handler", {step_write(cell, 0x05)}, false},
                          Case{"new value through the handler", {step_write(cell, 0x06)}, true}}) {
        ContraScene s;
        add(s.main_steps, contra_cell(BG, 10, 10, 0x01, 0x00));
        s.main_late = c.late;
        RunOptions ro;
        // Behind the handlers: the RAM holds 5 but the map still shows 1.
        ro.on_frame = at_frames({{2, [=] { memory_region_base(MEMREGION_CPU1)[cell] = 0x05; }}});
        RunResult r = run_contra(s, 5, ro);
        // The expected code depends on the word "new" in the case's label, so rewording a label
        // can change the result. A re-fetch after the colour bank write finds the poked 5, the new
        // value gives 6, and without a re-fetch the old 1 stays.
        const int shown = c.refetched ? (std::string(c.what).find("new") != std::string::npos ? 6 : 5) : 1;
        EXPECT_EQ(r.rgb(X0 + 84, 84), contra_tile_rgb(16, contra_pen(shown, 4, 4))) << c.what;
    }
}

// The program reads 0x6000 after each bank write, so a refused write shows up as the previous
// bank's byte. 0x1B follows bank 3 on purpose: its result 0xAB proves the upper nibble is dropped,
// and 0x0C and 0x0F must then leave bank 11 in place.
TEST(ContraBoard, BankWritesTakeTheLowNibbleAndIgnoreTwelveAndUp) {
    ContraScene s;
    uint16_t to = 0x1100;
    for (uint8_t v : {0x0B, 0x03, 0x1B, 0x0C, 0x0F}) {
        s.main_steps.push_back(step_write(0x7000, v));
        s.main_steps.push_back(step_copy(0x6000, to++));
    }
    RegionImages images = contra_images(s);
    // The first byte of each 8 KB bank carries its number, 0xA0 for bank 0 up to 0xAB for bank 11.
    for (int n = 0; n < 12; n++) images[MEMREGION_CPU1][static_cast<size_t>(0x10000 + n * 0x2000)] = static_cast<uint8_t>(0xA0 + n);
    K007121_reset_for_tests();
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game("contra", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    std::vector<int> seen;
    for (size_t k = 0; k < 5; k++) seen.push_back(r.cpu_mem(0, static_cast<uint32_t>(0x1100 + k)));
    EXPECT_EQ(seen, (std::vector<int>{0xAB, 0xA3, 0xAB, 0xAB, 0xAB}));
}

TEST(ContraSound, CommandAndIrqStartTheYm2151ToneAtItsPeriod) {
    auto ym = [](std::vector<M6809Step>& p, uint8_t reg, uint8_t data) {
        p.push_back(step_write(0x2000, reg));
        p.push_back(step_write(0x2001, data));
    };
    ContraScene s;
    ym(s.sound_irq_steps, 0x20, 0xC7);  // algorithm 7, both sides
    ym(s.sound_irq_steps, 0x28, 0x4A);  // A in octave 4
    // The offsets 0, 8, 16 and 24 reach the four operators of channel 0. Three are set to the
    // lowest level, 0x7F, and the last to full level, which leaves one plain sine to measure.
    // Attack rate 0x1F brings it up at once.
    for (uint8_t op : {0, 8, 16, 24}) {
        ym(s.sound_irq_steps, static_cast<uint8_t>(0x40 + op), 1);
        ym(s.sound_irq_steps, static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        ym(s.sound_irq_steps, static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    // Key-on for all four operators comes last, after the voice is set up.
    ym(s.sound_irq_steps, 0x08, 0x78);
    s.main_steps = {step_write(0x001C, 0x42), step_write(0x001A, 0x00)};
    RunResult r = run_contra(s, 10);
    const M6809BoardScene snd = contra_sound_program(s);
    EXPECT_EQ(r.cpu_mem(1, m6809_copy(snd, 0)), 0x42);
    EXPECT_EQ(r.cpu_mem(1, m6809_irq_count(snd) + 1), 1);  // one IRQ: the command's
    ASSERT_GT(r.pcm.size(), 1000u);
    // The key code means 440 Hz at a clock of 3579545 Hz. This chip is clocked a little faster, so
    // about 440.3 Hz is expected.
    const double hz = 440.0 * 3582071.0 / 3579545.0;
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / hz, 0.3);

    ContraScene quiet = s;
    quiet.main_steps = {step_write(0x001C, 0x42)};  // no IRQ: no tone
    RunResult q = run_contra(quiet, 6);
    EXPECT_LT(rms(q.pcm), 1.0);
}

TEST(ContraScreen, GoldenPicture) {
    ContraScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 3) {
            // Attributes 0-7 vary the colour and leave the bank bits clear, so codes 1-7 stay in
            // bank 0. The foreground cells go one column to the right, beside the background cells
            // instead of over them.
            add(s.main_steps, contra_cell(BG, col, row, static_cast<uint8_t>(1 + (row + col) % 7), static_cast<uint8_t>(row % 8)));
            if (row % 4 == 1) add(s.main_steps, contra_cell(FG, (col + 1) % 32, row, 0x09, 0x02));
        }
    // The remainder is 2 for rows 2, 7, 12, 17, 22 and 27, so the text cells line up in column 2,
    // inside the five-column strip.
    for (int row = 2; row < 30; row += 5) add(s.main_steps, contra_cell(TEXT, row % 5, row, 0x0B, 0x01));
    add(s.main_steps, entry_b(0x3000, 0, 0x03, 0x10, 60, 50, 0x00));
    add(s.main_steps, entry_b(0x3000, 1, 0x05, 0x20, 120, 120, 0x08));
    add(s.main_steps, entry_b(0x5000, 0, 0x07, 0x30, 170, 200, 0x30));
    // Register 3 of both controllers is written after the sprite entries so that the lists are
    // complete when copied. The scroll goes to controller 1 alone and moves just the background.
    add(s.main_steps, {step_write(CTRL0 + 3, 0x08), step_write(CTRL1 + 3, 0x08), step_write(CTRL1 + 0, 12),
                       step_write(CTRL1 + 2, 20)});
    RunOptions ro;
    ro.png_device_path = "\\contra.png";
    RunResult r = run_contra(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/contra_golden.png"), "");
}

TEST(ContraFamily, EverySetStartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"contra", "contrab", "contraj", "contrajb", "gryzor"}) {
        RunOptions two;
        two.frames = 2;
        // No program is needed for this: with blank regions the set must still start, and its
        // output must list the missing good dumps without the word WRONG.
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    EXPECT_EQ(undumped_file_problem("contra", contra_images(ContraScene{}), "633f11.20g"), "");
    EXPECT_EQ(input_list_problem(input_ports_contra), "");
}

}  // namespace
