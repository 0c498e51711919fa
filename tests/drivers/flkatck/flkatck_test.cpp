// The Flak Attack board end to end: the 74LS138 decode of inputs, bank,
// sound latch and Z80 interrupt, the interrupt gate, the layer-A bank
// exception, tile re-fetches, the fixed strip, the sound chips, the golden
// picture and both sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardvideo/flkatck.h"
#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/flkatck.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/flkatck_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// The boards keep state in statics that outlive a run, so both resets come before the game starts;
// without them registers from one test would leak into the next. A failed start is only an EXPECT,
// so the caller still gets the result and its later checks run too.
RunResult run_flkatck(const FlkatckScene& s, int frames = 4, RunOptions ro = {}, const char* game = "mx5000") {
    K007121_reset_for_tests();
    flkatck_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game(game, flkatck_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// A cell's tile code lies at layer base + 0x400 + row * 32 + column, as the tests below that
// address codes directly work out.
constexpr uint16_t LAYER_A = 0x2000, LAYER_B = 0x2800, SPRITES = 0x3000;
constexpr int X0 = 40;  // layer A and the sprites start right of the strip
const M6809Step IRQ_ON = step_write(0x0007, 0x02);

// Tile colours take the upper half of the palette, 16 pens to a colour; only the low four
// attribute bits choose the colour. Attribute 0x0D with pen 15 gives 16 * (16 + 13) + 15 = 479,
// and sprites stay below 256.
uint32_t tile_rgb(int attr, int pen) { return flkatck_colour_rgb(16 * (16 + (attr & 15)) + pen); }

TEST(FlkatckBoard, Ls138ReadsThePortsByGroupAndZeroElsewhere) {
    FlkatckScene s;
    s.main_steps = {IRQ_ON};
    RunOptions ro;
    // Each entry is port, mask, value. Port 0 gets 2 in its low nibble and reads 0xF2; port 2
    // loses bit 3 and reads 0xF7, so these two can be told from the idle 0xFF ports.
    ro.dips = {{0, 0x0F, 0x02}, {2, 0x08, 0x00}};
    RunResult r = run_flkatck(s, 3, ro);
    // The program is built again from the same scene only to learn where it stored its copies.
    const M6809BoardScene m = flkatck_main_program(s);
    // 0x0400-0x0403: players 1-2, port 2, port 3; 0x0404-5: 0; 0x0406-7:
    // ports 1 and 0; 0x0408, 0x0410, 0x041F: 0.
    const std::vector<int> want = {0xFF, 0xFF, 0xF7, 0xFF, 0, 0, 0x51, 0xF2, 0, 0, 0};
    std::vector<int> seen;
    for (size_t i = 0; i < want.size(); i++) seen.push_back(r.cpu_mem(0, m6809_copy(m, i)));
    EXPECT_EQ(seen, want);
}

TEST(FlkatckBoard, BankLatchAnywhereInItsGroupAndValueThreeKeepsTheBank) {
    FlkatckScene s;
    uint16_t to = 0x1100;
    // Only the low two bits count. The writes select bank 1, then bank 2, then 3 keeps bank 2,
    // 0x18 selects bank 0, and 0x1B ends in 3 and so keeps bank 0. The addresses vary to show that
    // the whole group reaches the latch.
    for (auto [at, v] : std::vector<std::pair<uint16_t, uint8_t>>{{0x0410, 0x01}, {0x0413, 0x02}, {0x0411, 0x03},
                                                                 {0x0412, 0x18}, {0x0410, 0x1B}}) {
        s.main_steps.push_back(step_write(at, v));
        // A copy follows each write at once, so five successive bytes from 0x1100 record the bank
        // seen after each step.
        s.main_steps.push_back(step_copy(0x4000, to++));
    }
    RegionImages images = flkatck_images(s);
    // The first byte of each 0x2000-byte bank is tagged 0xA0 + n, which is the byte that the
    // copies read at 0x4000. The tags go into the finished images, so this test calls run_game
    // itself and has to do the two resets by hand.
    for (int n = 0; n < 3; n++) images[MEMREGION_CPU1][static_cast<size_t>(0x10000 + n * 0x2000)] = static_cast<uint8_t>(0xA0 + n);
    K007121_reset_for_tests();
    flkatck_reset_for_tests();
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game("mx5000", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    std::vector<int> seen;
    for (uint32_t k = 0; k < 5; k++) seen.push_back(r.cpu_mem(0, 0x1100 + k));
    EXPECT_EQ(seen, (std::vector<int>{0xA1, 0xA2, 0xA2, 0xA0, 0xA0}));
}

TEST(FlkatckBoard, MainIrqOnlyWhileRegisterSevenBitOneIsSet) {
    struct Case {
        std::vector<M6809Step> steps;
        bool irqs;
    };
    // 0xFD sets every bit except bit 1, so a gate that merely tested for a nonzero register would
    // fail the second case.
    for (const Case& c : {Case{{}, false}, Case{{step_write(0x0007, 0xFD)}, false}, Case{{IRQ_ON}, true}}) {
        FlkatckScene s;
        s.main_steps = c.steps;
        RunResult r = run_flkatck(s, 4);
        const M6809BoardScene m = flkatck_main_program(s);
        // The counter is two bytes with the high byte first, the 6809's order.
        const int count = r.cpu_mem(0, m6809_irq_count(m)) << 8 | r.cpu_mem(0, m6809_irq_count(m) + 1);
        EXPECT_EQ(count > 0, c.irqs) << count;
        if (c.irqs) {
            // Three rather than four leaves room for one frame of the run without an interrupt.
            EXPECT_GE(count, 3);
        }
    }
}

TEST(FlkatckBoard, LatchAndZ80InterruptWhateverTheDataEvenWithSoundOff) {
    FlkatckScene s;
    // 0x0415 fills the latch and 0x0418 raises the Z80 interrupt. The latch is written first so
    // that the sound CPU finds the command when it is interrupted.
    s.main_steps = {IRQ_ON, step_write(0x0415, 0x42), step_write(0x0418, 0x00)};
    // A second interrupt from another address of the group, carrying 0x37. The count must reach 2
    // while the latch copy stays 0x42, which shows that this data never gets into the latch.
    s.main_late = {step_write(0x041B, 0x37)};
    RunOptions ro;
    ro.sound = false;
    RunResult r = run_flkatck(s, 5, ro);
    EXPECT_EQ(r.cpu_mem(1, FLKATCK_SOUND_LATCH_COPY), 0x42);
    EXPECT_EQ(r.cpu_mem(1, FLKATCK_SOUND_COUNT), 2);
}

TEST(FlkatckScreen, AttributeThirteenKeepsBankZeroOnlyWhileTheLayerIsUnscrolled) {
    // Attribute 0x0D: bit 3 feeds bank bits 1-3 (bank 14), colour 13, no flip.
    for (bool scrolled : {false, true}) {
        FlkatckScene s;
        // Register 2 scrolls vertically, so the cell moves up 8 pixels, from y 80 to y 72.
        if (scrolled) s.main_steps.push_back(step_write(0x0002, 8));
        add(s.main_steps, flkatck_cell(LAYER_A, 10, 10, 0x01, 0x0D));
        RunResult r = run_flkatck(s, 3);
        // Bank 14 adds 14 * 256 = 3584, so the scrolled layer shows tile 3585 where the unscrolled
        // one shows tile 1.
        const int code = scrolled ? 1 + 14 * 256 : 1;
        const int y = scrolled ? 80 - 8 : 80;
        // The inner pixel tells which tile was fetched; the corner pixel, pen 15 in the test
        // tiles, tells where the tile starts and that it is not flipped.
        EXPECT_EQ(r.rgb(X0 + 84, y + 4), tile_rgb(0x0D, flkatck_pen(code, 4, 4))) << scrolled;
        EXPECT_EQ(r.rgb(X0 + 80, y), tile_rgb(0x0D, 15)) << scrolled;
    }
}

// Turned with Rotate Screen Right (the game's own turn dropped, both axes
// mirrored), the strip map that is never scrolled still starts at x 0.
TEST(FlkatckScreen, FlipYAttributeAndTheStripStaysUnscrolled) {
    FlkatckScene s;
    // Attribute 0x23 is colour 3 with bit 5, the vertical flip. The code stays 2, as the probes
    // expect.
    add(s.main_steps, flkatck_cell(LAYER_A, 10, 10, 0x02, 0x23));
    add(s.main_steps, flkatck_cell(LAYER_B, 1, 4, 0x03, 0x05));
    // Horizontal scroll 16 and vertical scroll 8 put the cell's left edge at 40 + 80 - 16 = 104
    // and its top at 72. The strip cell must remain at (8, 32).
    add(s.main_steps, {step_write(0x0000, 16), step_write(0x0002, 8)});
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        RunOptions ro;
        ro.rotate_right = turned;
        RunResult r = run_flkatck(s, 3, ro);
        // Layer A: scrolled 16 - 40 left and 8 up; flipped in y, its corner is at the bottom.
        EXPECT_EQ(r.rgb(X0 + 80 - 16, 80 - 8 + 7), tile_rgb(0x03, 15));
        // With the flip, the tile's row 7 lands on the top line of the cell.
        EXPECT_EQ(r.rgb(X0 + 80 - 16, 80 - 8), tile_rgb(0x03, flkatck_pen(2, 0, 7)));
        // The strip: column 1, row 4, in place.
        EXPECT_EQ(r.rgb(8, 32), tile_rgb(0x05, 15));
        EXPECT_EQ(r.rgb(12, 36), tile_rgb(0x05, flkatck_pen(3, 4, 4)));
    }
}

TEST(FlkatckScreen, ReFetchesOnlyWhatChanged) {
    // Behind the handlers at frame 2: layer A's cell and the strip's cell
    // hold new codes in RAM, still showing the old ones until a re-fetch.
    struct Case {
        const char* what;
        std::vector<M6809Step> late;
        bool refetched;
    };
    // These come to 0x254A and 0x2C81, the same two cells that the scene draws with code 1.
    const uint16_t a_code = LAYER_A + 0x400 + 10 * 32 + 10, b_code = LAYER_B + 0x400 + 4 * 32 + 1;
    // Register 4 must change value to cause a re-fetch, and that one change refreshes both layers.
    // In the third case RAM already holds 0x05 from the frame 2 poke, so the handler sees no
    // change and the old tile stays.
    for (const Case& c : {Case{"register 4 changed", {step_write(0x0004, 0x10)}, true},
                          Case{"register 4 the same", {step_write(0x0004, 0x00)}, false},
                          Case{"same code through the handler", {step_write(a_code, 0x05)}, false}}) {
        FlkatckScene s;
        add(s.main_steps, flkatck_cell(LAYER_A, 10, 10, 0x01, 0x00));
        add(s.main_steps, flkatck_cell(LAYER_B, 1, 4, 0x01, 0x00));
        s.main_steps.push_back(IRQ_ON);
        s.main_late = c.late;
        RunOptions ro;
        // Writing straight to the region bypasses the handler that would notice the change. The
        // poke has to land before the late steps: the re-fetch must find the new codes, and the
        // third case depends on its 0x05 being there already.
        ro.on_frame = at_frames({{2, [=] {
                                      memory_region_base(MEMREGION_CPU1)[a_code] = 0x05;
                                      memory_region_base(MEMREGION_CPU1)[b_code] = 0x06;
                                  }}});
        RunResult r = run_flkatck(s, 6, ro);
        EXPECT_EQ(r.rgb(X0 + 84, 84), tile_rgb(0, flkatck_pen(c.refetched ? 5 : 1, 4, 4))) << c.what;
        EXPECT_EQ(r.rgb(12, 36), tile_rgb(0, flkatck_pen(c.refetched ? 6 : 1, 4, 4))) << c.what;
    }
}

TEST(FlkatckScreen, StripColumnsPastFiveStoreButNeverShow) {
    FlkatckScene s;
    add(s.main_steps, flkatck_cell(LAYER_B, 4, 4, 0x01, 0x00));
    s.main_steps.push_back(IRQ_ON);
    // Late: column 4 changes on screen; column 5 is only stored.
    add(s.main_late, flkatck_cell(LAYER_B, 4, 4, 0x02, 0x00));
    add(s.main_late, flkatck_cell(LAYER_B, 5, 4, 0x03, 0x01));
    RunResult r = run_flkatck(s, 6);
    // Column 4 is the last one of the strip, at x 32 to 39, and shows the late code 2.
    EXPECT_EQ(r.rgb(36, 36), tile_rgb(0, flkatck_pen(2, 4, 4)));
    EXPECT_EQ(r.cpu_mem(0, LAYER_B + 0x400 + 4 * 32 + 5), 0x03);
    // Column 5 would fall on x 40 to 47, where layer A begins. The cell was given colour 1, so a
    // pixel of that colour here would mean it had been drawn.
    for (int x = X0; x < X0 + 8; x++)
        for (int y = 32; y < 40; y++) EXPECT_NE(r.rgb(x, y), tile_rgb(1, flkatck_pen(3, 4, 4))) << x << "," << y;
}

TEST(FlkatckScreen, SpritesUseColoursZeroToTwoFiftyFiveBetweenTheLayers) {
    FlkatckScene s;
    add(s.main_steps, flkatck_cell(LAYER_A, 12, 12, 0x01, 0x00));
    add(s.main_steps, flkatck_cell(LAYER_B, 0, 12, 0x01, 0x00));
    // Format-B entries: an 8 x 8 sprite over layer A and one under the strip.
    add(s.main_steps, flkatck_bytes(SPRITES, {0x10, 0x30, 96, 96, 0x06}));
    // The position 216 with bit 0 of the last byte set means 216 - 256 = -40, which the offset of
    // 40 turns into screen x 0, right under the strip cell in row 12.
    add(s.main_steps, flkatck_bytes(SPRITES + 5, {0x10, 0x30, 96, static_cast<uint8_t>(256 - 40), 0x07}));
    RunResult r = run_flkatck(s, 3);
    EXPECT_EQ(r.rgb(X0 + 96, 96), flkatck_colour_rgb(3 * 16 + 15));
    // Sprite code 0x10 counts in units of four 8 x 8 tiles, so the picture is tile 16 * 4 = 64.
    // Colour 3 starts at palette entry 48.
    EXPECT_EQ(r.rgb(X0 + 100, 100), flkatck_colour_rgb(3 * 16 + flkatck_pen(64, 4, 4)));
    EXPECT_EQ(r.rgb(4, 100), tile_rgb(0, flkatck_pen(1, 4, 4)));  // the strip covers it
}

TEST(FlkatckSound, Ym2151ToneAfterACommand) {
    FlkatckScene s;
    // The YM2151 takes the register number first and then its data at the next address, so the two
    // steps must stay in this order.
    auto ym = [&s](uint8_t reg, uint8_t data) {
        s.sound_on_1.push_back(step_write(0xC000, reg));
        s.sound_on_1.push_back(step_write(0xC001, data));
    };
    ym(0x20, 0xC7);  // algorithm 7, both sides
    ym(0x28, 0x4A);  // A in octave 4
    // The four operators of channel 0 lie 8 registers apart. Algorithm 7 sends each of them
    // straight to the output, so three are turned down to level 0x7F and only the one at offset 24
    // sounds, giving a plain sine to measure.
    for (uint8_t op : {0, 8, 16, 24}) {
        ym(static_cast<uint8_t>(0x40 + op), 1);
        ym(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        ym(static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    // Key on comes last, once pitch, levels and attack rates are set: 0x78 starts all four
    // operators of channel 0.
    ym(0x08, 0x78);
    // Command 1 goes into the latch before the interrupt; the sound program answers it with the
    // sound_on_1 steps.
    s.main_steps = {step_write(0x0414, 0x01), step_write(0x0418, 0x00)};
    RunResult r = run_flkatck(s, 10);
    ASSERT_GT(r.pcm.size(), 1000u);
    // The chip's note table gives A = 440 Hz at 3579545 Hz, and pitch follows the clock, so at
    // 3582071 Hz the tone is about 440.31 Hz.
    const double hz = 440.0 * 3582071.0 / 3579545.0;
    // Only the second half is measured, clear of the silence before the command and of the attack.
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / hz, 0.3);
}

TEST(FlkatckSound, VolumeNibblesSplitTheK007232Channels) {
    // Channel A (registers 0-5) or B (6-11) loops from address 0 of its own
    // bank; register 12 sets the levels: high nibble A, low nibble B.
    auto scene = [](int channel, uint8_t volume) {
        FlkatckScene s;
        auto k = [&s](int reg, uint8_t v) { s.sound_on_1.push_back(step_write(static_cast<uint16_t>(0xB000 + reg), v)); };
        const int b = channel * 6;
        // Bits 0 and 1 let both channels loop. Without looping a short sample could end before the
        // half of the output that is measured.
        k(13, 0x03);
        k(b + 0, 0x00);
        k(b + 1, 0x01);
        k(b + 2, 0x00);
        k(b + 3, 0x00);
        k(b + 4, 0x00);
        k(12, volume);
        // Touching the channel's sixth register starts playback, so it follows the pitch, the
        // start address and the volume.
        k(b + 5, 0x00);
        s.main_steps = {step_write(0x0414, 0x01), step_write(0x0418, 0x00)};
        return s;
    };
    struct Case {
        int channel;
        uint8_t volume;
        bool heard;
    };
    // Each channel is tried with only its own nibble up and with only the other's, so swapped
    // nibbles would fail all four cases.
    for (const Case& c : {Case{0, 0xF0, true}, Case{1, 0xF0, false}, Case{0, 0x0F, false}, Case{1, 0x0F, true}}) {
        RunResult r = run_flkatck(scene(c.channel, c.volume), 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (c.heard)
            EXPECT_GT(level, 500.0) << c.channel << " " << int(c.volume);
        else
            EXPECT_LT(level, 1.0) << c.channel << " " << int(c.volume);
    }
}

TEST(FlkatckScreen, GoldenPicture) {
    FlkatckScene s;
    // Every other column is filled, with codes 1 to 9 running diagonally, and rows with bit 2 set
    // are flipped. Row 5, column 2 gets code 1 + 7 = 8 and attribute 0x25.
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2)
            add(s.main_steps, flkatck_cell(LAYER_A, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                           static_cast<uint8_t>((row % 6) | ((row & 4) ? 0x20 : 0))));
    // row % 5 keeps the cells in columns 0 to 4, the ones the strip shows.
    for (int row = 2; row < 30; row += 3) add(s.main_steps, flkatck_cell(LAYER_B, row % 5, row, 0x0B, 0x02));
    add(s.main_steps, flkatck_bytes(SPRITES, {0x03, 0x10, 60, 50, 0x00}));
    add(s.main_steps, flkatck_bytes(SPRITES + 5, {0x05, 0x20, 120, 120, 0x08}));
    add(s.main_steps, flkatck_bytes(SPRITES + 10, {0x07, 0x30, 170, 200, 0x30}));
    // Neither scroll value is a multiple of 8, so the picture also covers tiles cut at the layer's
    // edges.
    add(s.main_steps, {step_write(0x0000, 12), step_write(0x0002, 20)});
    RunOptions ro;
    ro.png_device_path = "\\flkatck.png";
    RunResult r = run_flkatck(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/flkatck_golden.png"), "");
}

TEST(FlkatckFamily, BothSetsStartWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"mx5000", "flkatck"}) {
        RunOptions two;
        two.frames = 2;
        // Blank regions are enough here, since the test looks only at start-up and its messages.
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    EXPECT_EQ(undumped_file_problem("mx5000", flkatck_images(FlkatckScene{}), "mask2m.bin"), "");
    EXPECT_EQ(input_list_problem(input_ports_flkatck), "");
}

}  // namespace
