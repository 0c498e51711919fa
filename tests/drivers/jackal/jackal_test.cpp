// The Jackal board end to end: RAM and ROM paging, the memory the two CPUs
// share, the frame interrupt byte, the dials, the playfield's flips and
// scrolls, both sprite lists, the YM2151, the golden picture and the sets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "device/device_headless.h"
#include "drivers/jackal.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/jackal_scenes.h"

namespace {

using namespace vt;

RunResult run_jackal(const JackalScene& s, int frames = 5, RunOptions ro = {}, const char* game = "jackal") {
    jackal_reset_state();
    ro.frames = frames;
    RunResult r = run_game(game, jackal_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// Game coordinates of a cell's or sprite's pixel on the screen.
uint32_t tile_rgb(int pen) { return jackal_colour_rgb(256 + pen); }
uint32_t sprite_rgb(uint32_t small_code, bool second_list = false) {
    return jackal_colour_rgb(jackal_small_pen(small_code) + (second_list ? 16 : 0));
}

TEST(JackalBoard, PagesKeepPage1FromTheSecondCpuAndMoveTheRomWindow) {
    JackalScene s;
    s.main_steps = {step_write(0x0100, 0x11), step_write(0x0050, 0x33),
                    step_write(0x001C, 0x10), step_write(0x0100, 0x22), step_write(0x0101, 0x44),
                    step_write(0x001C, 0x20), step_copy(0x4000, 0x0200), step_write(0x001C, 0x00),
                    step_copy(0x4000, 0x0201)};
    // The second CPU reads the shared word after the main CPU wrote it, and its own 0x6050.
    s.sound_late = {step_copy(0x6100, 0x6010), step_copy(0x6101, 0x6011), step_copy(0x6050, 0x6012),
                    step_write(0x6110, 0x5C)};
    RegionImages images = jackal_images(s);
    images[MEMREGION_CPU1][0x4000] = 0xA5;
    images[MEMREGION_CPU1][0x14000] = 0x5A;
    jackal_reset_state();
    RunOptions ro;
    ro.frames = 4;
    RunResult r = run_game("jackal", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0x0100), 0x11);
    EXPECT_EQ(r.cpu_mem(0, 0x10100), 0x22);
    EXPECT_EQ(r.cpu_mem(1, 0x6010), 0x11);  // page 0's copy only
    EXPECT_EQ(r.cpu_mem(1, 0x6011), 0x00);
    EXPECT_EQ(r.cpu_mem(1, 0x6012), 0x00);  // its own RAM, not the main CPU's scroll byte
    EXPECT_EQ(r.cpu_mem(0, 0x0050), 0x33);
    EXPECT_EQ(r.cpu_mem(0, 0x0110), 0x5C);  // its writes reach page 0 and its own memory
    EXPECT_EQ(r.cpu_mem(1, 0x6110), 0x5C);
    EXPECT_EQ(r.cpu_mem(0, 0x0200), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, 0x0201), 0xA5);
}

TEST(JackalBoard, TheInterruptByteChoosesNmiIrqOrFirqAndLastsTheProgramsLife) {
    struct Case {
        uint8_t byte;
        int irq, firq, nmi;
    };
    for (const Case& c : {Case{0x0A, 0, 0, 1}, Case{0x18, 1, 0, 0}, Case{0x10, 0, 1, 0}, Case{0x00, 0, 0, 0}}) {
        JackalScene s;
        s.irq_byte = c.byte;
        RunResult r = run_jackal(s, 4);
        const M6809BoardScene m = jackal_main_program(s);
        EXPECT_EQ(word(r, m6809_irq_count(m)) >= 3, c.irq == 1) << int(c.byte);
        EXPECT_EQ(word(r, m6809_firq_count(m)) >= 3, c.firq == 1) << int(c.byte);
        EXPECT_EQ(word(r, m6809_nmi_count(m)) >= 3, c.nmi == 1) << int(c.byte);
    }
    EXPECT_EQ(jackal_irq_enable, 0x00);
}

TEST(JackalBoard, DialsClearOneBitPerEighthAndInputsReachRam) {
    std::vector<std::pair<uint32_t, uint32_t>> read;
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {3, VK_LEFT, true}};
    ro.on_frame = at_frames({{2, [&read] {
        for (int v : {0, 32, 255, 128}) {
            input_port_set_analog(6, v);
            input_port_set_analog(7, 255 - v);
            read.push_back({jackal_dial_0_r(0), jackal_dial_1_r(0)});
        }
    }}});
    JackalScene s;
    RunResult r = run_jackal(s, 6, ro);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0], std::make_pair(0xFEu, 0x7Fu));
    EXPECT_EQ(read[1], std::make_pair(0xFDu, 0xBFu));
    EXPECT_EQ(read[2], std::make_pair(0x7Fu, 0xFEu));
    EXPECT_EQ(read[3].first, 0xEFu);
    const M6809BoardScene m = jackal_main_program(s);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 0)), 0xFF);              // coinage
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 1)), 0xFF & ~0x01);      // P1 left
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 3)), 0xFF & ~0x01);      // coin 1
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 6)), 0x7E);              // lives 3, demo sounds on
    EXPECT_EQ(input_list_problem(input_ports_jackal), "");
}

TEST(JackalScreen, TileAttributesFlipAndExtendTheCodeAndPage1CellWritesStillRedraw) {
    JackalScene s;
    add(s.main_steps, jackal_cell(5, 4, 0x07, 0x30));  // code 0xC07, flipped both ways
    add(s.main_steps, jackal_cell(7, 4, 0x08, 0xC0));  // code 0x308
    add(s.main_steps, jackal_cell(9, 4, 0x01, 0x00));
    s.main_steps.push_back(step_write(0x001C, 0x10));  // page 1 from here
    // At the late IRQ a page-1 write to cell (9, 4) marks it: page 0's code,
    // changed behind the handlers in the meantime, is drawn.
    s.main_late = jackal_cell(9, 4, 0x06, 0x00);
    s.late_irq = 4;
    RunOptions ro;
    ro.on_frame = at_frames({{2, [] { memory_region_base(MEMREGION_CPU1)[0x2400 + 4 * 32 + 9] = 0x02; }}});
    RunResult r = run_jackal(s, 7, ro);
    EXPECT_EQ(r.rgb(5 * 8 + 7, 4 * 8 + 7), tile_rgb(15));  // the corner, mirrored
    EXPECT_EQ(r.rgb(5 * 8, 4 * 8), tile_rgb(jackal_tile_pen(0xC07, 5, 5)));
    EXPECT_EQ(r.rgb(7 * 8 + 4, 4 * 8 + 4), tile_rgb(jackal_tile_pen(0x308, 4, 4)));
    EXPECT_EQ(r.rgb(7 * 8, 4 * 8), tile_rgb(15));
    EXPECT_EQ(r.rgb(9 * 8 + 4, 4 * 8 + 4), tile_rgb(jackal_tile_pen(2, 4, 4)));
    EXPECT_EQ(r.cpu_mem(0, 0x12400 + 4 * 32 + 9), 0x06);
}

TEST(JackalScreen, ColumnScrollsFromTheValuesAndOneRowScrollFromByte1) {
    JackalScene s;
    for (int col = 0; col < 32; col++) add(s.main_steps, jackal_cell(col, 10, 0x01, 0));
    s.main_steps.push_back(step_write(0x0020 + 12, 8));  // column 12 (x 96-103) scrolls 8 up
    s.main_steps.push_back(step_write(0x0002, 0x0C));
    s.main_steps.push_back(step_write(0x0001, 5));
    RunResult r = run_jackal(s, 4);
    // Row scroll -5: the corner of cell (20, 10) is at x 155; playfield
    // column 12 (shown at x 91-98) is also scrolled 8 up: row 10 at y 72-79.
    EXPECT_EQ(r.rgb(20 * 8 - 5, 80), tile_rgb(15));
    EXPECT_EQ(r.rgb(20 * 8 - 5, 79), tile_rgb(jackal_tile_pen(0, 3, 7)));
    EXPECT_EQ(r.rgb(93, 72), tile_rgb(jackal_tile_pen(1, 2, 0)));
    EXPECT_EQ(r.rgb(93, 71), tile_rgb(jackal_tile_pen(0, 2, 7)));
    EXPECT_EQ(r.rgb(93, 80), tile_rgb(jackal_tile_pen(0, 2, 0)));
    EXPECT_EQ(r.rgb(85, 80), tile_rgb(jackal_tile_pen(1, 2, 0)));  // column 11: unscrolled
}

TEST(JackalScreen, SpriteListsSkipWrapAndPairAsTheirListsSay) {
    JackalScene s;
    // Main list: b4 bit 0 hidden; an 8 x 8 at x 240 drawn; an 8 x 16 of small code 0x102.
    add(s.main_steps, jackal_sprite(0x3000, 0, 0x10, 0x00, 40, 60, 0x01));
    add(s.main_steps, jackal_sprite(0x3000, 1, 0x20, 0x00, 60, 240, 0x0C));
    add(s.main_steps, jackal_sprite(0x3000, 2, 0x40, 0x08, 100, 100, 0x08));  // 4 x 0x40 + 2 = 0x102
    add(s.main_steps, jackal_sprite(0x3000, 254, 0x11, 0x00, 120, 120, 0x00));  // offset 1270
    add(s.main_steps, jackal_sprite(0x3000, 255, 0x11, 0x00, 120, 120, 0x00));  // offset 1275
    s.main_steps.push_back(step_write(0x001C, 0x08));  // sprite page 1: the second list
    add(s.main_steps, jackal_sprite(0x3000, 2, 0x20, 0x00, 160, 240, 0x0C));  // 8 x 8 at x 240: hidden
    add(s.main_steps, jackal_sprite(0x3000, 3, 0x30, 0x00, 180, 80, 0x10));   // 32 x 32
    s.main_steps.push_back(step_write(0x001C, 0x00));
    RunResult r = run_jackal(s, 4);
    const uint32_t bg = tile_rgb(jackal_tile_pen(0, 4, 4));
    EXPECT_EQ(r.rgb(64, 44), bg);
    EXPECT_EQ(r.rgb(243, 63), sprite_rgb(4 * 0x20));
    EXPECT_EQ(r.rgb(103, 103), sprite_rgb(0x102));
    EXPECT_EQ(r.rgb(103, 111), sprite_rgb(0x100));
    EXPECT_EQ(r.rgb(124, 124), bg);
    EXPECT_EQ(r.rgb(243, 163), bg);
    EXPECT_EQ(r.rgb(84, 184), sprite_rgb(4 * 0x30, true));
    EXPECT_EQ(r.rgb(108, 208), sprite_rgb(4 * 0x33 + 3, true));
}

TEST(JackalScreen, BitZeroHidesAMainEntryAndWrapsASecondListOne256Left) {
    // A 32 x 32 entry at x 0xF0 with b4 bit 0: in the second list its right
    // half (code + 1 and code + 3) shows at x 0-15.
    for (bool second : {false, true}) {
        JackalScene s;
        if (second) s.main_steps.push_back(step_write(0x001C, 0x08));
        add(s.main_steps, jackal_sprite(0x3000, 0, 0x10, 0x00, 60, 0xF0, 0x11));
        s.main_steps.push_back(step_write(0x001C, 0x00));
        RunResult r = run_jackal(s, 4);
        const uint32_t bg = tile_rgb(jackal_tile_pen(0, 4, 4));
        EXPECT_EQ(r.rgb(244, 64), bg) << second;
        EXPECT_EQ(r.rgb(10, 64), second ? sprite_rgb(4 * 0x11 + 1, true) : bg) << second;
        EXPECT_EQ(r.rgb(10, 84), second ? sprite_rgb(4 * 0x13 + 3, true) : bg) << second;
    }
}

TEST(JackalSound, Ym2151ToneHasItsPeriod) {
    auto ym = [](std::vector<M6809Step>& p, uint8_t reg, uint8_t data) {
        p.push_back(step_write(0x2000, reg));
        p.push_back(step_write(0x2001, data));
    };
    JackalScene s;
    ym(s.sound_steps, 0x20, 0xC7);  // algorithm 7, both sides
    ym(s.sound_steps, 0x28, 0x4A);  // A in octave 4
    for (uint8_t op : {0, 8, 16, 24}) {
        ym(s.sound_steps, static_cast<uint8_t>(0x40 + op), 1);
        ym(s.sound_steps, static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        ym(s.sound_steps, static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    ym(s.sound_steps, 0x08, 0x78);
    RunResult r = run_jackal(s, 10);
    // The device mixes the stereo pair to one channel.
    ASSERT_EQ(headless_audio_channels(), 1);
    ASSERT_GT(r.pcm.size(), 1000u);
    ASSERT_GT(r.pcm_rate, 0);
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 440.0, 0.3);
}

TEST(JackalScreen, GoldenPicture) {
    JackalScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 3)
            add(s.main_steps, jackal_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 5),
                                          static_cast<uint8_t>((row % 4) << 4)));
    add(s.main_steps, jackal_sprite(0x3000, 0, 0x21, 0x10, 60, 50, 0x00));
    add(s.main_steps, jackal_sprite(0x3000, 1, 0x30, 0x20, 100, 120, 0x30));
    add(s.main_steps, jackal_sprite(0x3000, 2, 0x40, 0x04, 160, 180, 0x04));
    s.main_steps.push_back(step_write(0x001C, 0x08));
    add(s.main_steps, jackal_sprite(0x3000, 0, 0x50, 0x00, 110, 130, 0x10));
    s.main_steps.push_back(step_write(0x001C, 0x00));
    s.main_steps.push_back(step_write(0x0000, 4));
    RunOptions ro;
    ro.png_device_path = "\\jackal.png";
    RunResult r = run_jackal(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/jackal_golden.png"), "");
}

TEST(JackalScreen, PaletteRamColoursAtEightAndSixteenBits) {
    for (int depth : {0, 16}) {
        JackalScene s;
        add(s.main_steps, jackal_cell(10, 10, 0x01, 0x00));
        RunOptions ro;
        ro.color_depth = depth;
        RunResult r = run_jackal(s, 4, ro);
        EXPECT_EQ(r.rgb(80, 80), tile_rgb(15)) << depth;
        EXPECT_EQ(r.rgb(84, 84), tile_rgb(jackal_tile_pen(1, 4, 4))) << depth;
    }
}

TEST(JackalScreen, TheBootlegDecodesItsOwnGraphicsLayout) {
    JackalScene s;
    add(s.main_steps, jackal_cell(10, 10, 0x03, 0x00));
    add(s.main_steps, jackal_sprite(0x3000, 0, 0x12, 0x00, 100, 100, 0x00));
    RunResult r = run_jackal(s, 4, {}, "topgunbl");
    EXPECT_EQ(r.rgb(80, 80), tile_rgb(15));
    EXPECT_EQ(r.rgb(84, 84), tile_rgb(jackal_tile_pen(3, 4, 4)));
    EXPECT_EQ(r.rgb(102, 102), sprite_rgb(4 * 0x12));
    EXPECT_EQ(r.rgb(110, 110), sprite_rgb(4 * 0x12 + 3));
}

TEST(JackalFamily, EverySetStartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"jackal", "topgunr", "jackalj", "topgunbl"}) {
        RunOptions two;
        two.frames = 2;
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    EXPECT_EQ(undumped_file_problem("jackal", jackal_images(JackalScene{}), "631r09.bpr"), "");
}

}  // namespace
