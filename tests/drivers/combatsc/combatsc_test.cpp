// The Combat School boards end to end: multiplier, banks, trackballs, the
// controller select, the tile bank register, text rows and side blanking,
// the bootleg's I/O window and sprite walk, the YM2203 and uPD7759, the
// golden pictures and the five sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardvideo/combatsc.h"
#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/combatsc.h"
#include "soundchips/upd7759.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/combatsc_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

// Both resets come first because the controller registers and the board state are globals that
// outlive a run, so a second run in one test could start from the first one's values. The frames
// argument overwrites whatever ro.frames held. A failed run is reported with EXPECT and its result
// still returned, since a gtest ASSERT needs a void function; the caller then goes on to compare
// memory and pixels.
RunResult run_combatsc(const CombatscScene& s, int frames = 4, RunOptions ro = {}, const char* game = "combasc") {
    K007121_reset_for_tests();
    combasc_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game(game, combatsc_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


// `steps` must not be `to` itself, since inserting a vector's own range into it is undefined.
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// A cell of the selected page: attribute at `area`, code 0x400 on.
std::vector<M6809Step> cell(uint16_t area, int col, int row, uint8_t code, uint8_t attr) {
    // Area 0x800, column 3, row 4 gives 0x2000 + 0x800 + 128 + 3 = 0x2883 for the attribute and
    // 0x2C83 for the code. Nothing checks the ranges: column 32 lands in the next row.
    const uint16_t i = static_cast<uint16_t>(0x2000 + area + row * 32 + col);
    return {step_write(static_cast<uint16_t>(i + 0x400), code), step_write(i, attr)};
}

// The empty screen of the Konami board: layer 1's blank element in colour 80.
const uint32_t BLANK = combasc_rgb(80, 0);

// The program leaves its results in work RAM from 0x1100 on, and the test reads them back after
// the run.
TEST(CombatscBoard, MultiplierBanksAndTheJoystickPort) {
    CombatscScene s;
    // 0xFF x 0xFF is 0xFE01. The product is read at the operands' own addresses, low byte at
    // 0x0200 and high byte at 0x0201.
    s.main_steps = {step_write(0x0200, 0xFF), step_write(0x0201, 0xFF), step_copy(0x0200, 0x1100),
                    step_copy(0x0201, 0x1101), step_write(0x0410, 0x15), step_copy(0x4000, 0x1102),
                    step_write(0x0410, 0x01), step_copy(0x4000, 0x1103)};
    // The bank markers have to be in the image before the run, so this test calls run_game itself
    // and must repeat the resets that run_combatsc does. Select value 0x15 is expected to show
    // region offset 0x18000 at 0x4000, and 0x01 to show 0x34000.
    RegionImages images = combatsc_images(s);
    images[MEMREGION_CPU1][0x18000] = 0x5A;
    images[MEMREGION_CPU1][0x34000] = 0xA5;
    K007121_reset_for_tests();
    combasc_reset_for_tests();
    RunOptions ro;
    ro.frames = 4;
    ro.keys = {{1, VK_LEFT, true}};
    RunResult r = run_game("combasc", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0x1100), 0x01);
    EXPECT_EQ(r.cpu_mem(0, 0x1101), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, 0x1102), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, 0x1103), 0xA5);
    // Inputs are active low: 0xDF is 0xFF with bit 5 cleared by the held key.
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(combatsc_main_program(s), 4)), 0xDF);  // 0x0404: port 4, P1 left
    EXPECT_EQ(input_list_problem(input_ports_combasc), "");
    EXPECT_EQ(input_list_problem(input_ports_combasct), "");
    EXPECT_EQ(input_list_problem(input_ports_combascb), "");
}

// The reads happen inside a frame callback because the input ports belong to the running game. The
// expected bytes carry the axis position in bits 0-6 and a direction sign in bit 7.
TEST(CombatscBoard, TrackballSignsAndLatches) {
    std::vector<uint32_t> seen;
    RunOptions ro;
    ro.on_frame = at_frames({{2, [&] {
        auto both = [&] { seen.push_back(combasc_trackball_r(0) << 8 | combasc_trackball_r(1)); };
        both();  // latch where the axes rest
        // The resting Y position is not fixed by the test, so it is recorded here, carried out as
        // the last entry of `seen` and masked to seven bits for the comparisons.
        const uint32_t y = combasc_trackball_pos[0];
        input_port_set_analog(5, 0xF0);  // X only, backwards
        both();
        both();  // no move: the signs stay
        input_port_set_analog(5, 0xF8);  // X only, forwards
        both();
        input_port_set_analog(5, 0x10);
        seen.push_back(combasc_trackball_r(1));  // 0x0405 alone: the last latch
        seen.push_back(y);
    }}});
    run_combatsc(CombatscScene{}, 3, ro, "combasct");
    // Four double reads, one single read and the saved Y make six entries; the indexing below
    // depends on that count.
    ASSERT_EQ(seen.size(), 6u);
    const uint32_t y = seen[5] & 0x7F;
    // X went to 0xF0: its low bits are 0x70, and the backward sign 0x80 makes 0xF0 again. Moving
    // on to 0xF8 gives low bits 0x78 with the sign clear. Y did not move, yet its sign bit is
    // expected to be the opposite of X's in both cases.
    EXPECT_EQ(seen[1], (0x00 | y) << 8 | 0xF0);
    EXPECT_EQ(seen[2], seen[1]);
    EXPECT_EQ(seen[3], (0x80 | y) << 8 | 0x78);
    // The port already stands at 0x10, but reading offset 1 alone does not latch, so the earlier
    // 0x78 comes back.
    EXPECT_EQ(seen[4], 0x78u);
}

TEST(CombatscBoard, ControllerSelectMovesRegistersPageAndScrollRam) {
    CombatscScene s;
    // With 0x40 in 0x0410 the same addresses reach controller 1's registers, page and scroll RAM;
    // with 0x00 they reach controller 0's. Scroll RAM starts at 0x0020, so address 0x0044 is entry
    // 0x24, the enable of text row 4.
    s.main_steps = {step_write(0x0410, 0x40), step_write(0x0003, 0x08), step_write(0x2005, 0x77),
                    step_write(0x0020, 0x33), step_write(0x0410, 0x00), step_write(0x0021, 0x44),
                    step_write(0x0001, 0x08), step_write(0x0044, 0x01)};  // text on, row 4 enabled
    add(s.main_steps, cell(0x800, 3, 4, 0x01, 0x02));
    const uint16_t i = 4 * 32 + 3;
    // The text code changes behind the handlers; a write of controller 1's
    // text area must not re-fetch it.
    s.main_late = {step_write(0x0410, 0x40), step_write(static_cast<uint16_t>(0x2C00 + i), 0x09),
                   step_write(0x0410, 0x00)};
    RunOptions ro;
    // This poke goes straight into the region, so the tile map is not told and still holds code 1.
    // If the late write to controller 1's page caused a re-fetch, the final pixel would show code
    // 3 instead.
    ro.on_frame = at_frames({{2, [] { memory_region_base(MEMREGION_CPU1)[0x3C000 + 0xC00 + 4 * 32 + 3] = 0x03; }}});
    RunResult r = run_combatsc(s, 5, ro);
    EXPECT_EQ(K007121_registers[1][3], 0x08);
    EXPECT_EQ(K007121_registers[0][3], 0x00);
    EXPECT_EQ(r.cpu_mem(0, 0x3E005), 0x77);
    EXPECT_EQ(r.cpu_mem(0, 0x3C005), 0x00);
    EXPECT_EQ(combasc_scroll_ram_1[0], 0x33);
    EXPECT_EQ(combasc_scroll_ram_0[1], 0x44);
    EXPECT_EQ(r.cpu_mem(0, 0x3E000 + 0xC00 + i), 0x09);
    EXPECT_EQ(r.rgb(3 * 8 + 4, 4 * 8 + 4), combasc_rgb(16 + 2, combatsc_pen(1, 4, 4)));
}

// Attribute bits 7, 4 and 5 add 1, 2 and 4 to a base taken from the layer's nibble of the
// register, low for layer 0 and high for layer 1. The expected base is four times the nibble less
// one, not below 0: with 0x32, layer 0 starts at 4 and layer 1 at 8, so 0xB0 on layer 1 gives 8 +
// 7 = 15. An attribute without these three bits gives bank 0 whatever the register holds.
TEST(CombatscScreen, TileBankRegister) {
    struct Case {
        int vreg, layer, attribute, bank;
    };
    for (const Case& c : {Case{0x32, 0, 0x80, 5}, Case{0x32, 0, 0x10, 6}, Case{0x32, 0, 0x20, 8},
                          Case{0x32, 1, 0x20, 12}, Case{0x32, 1, 0xB0, 15}, Case{0x32, 0, 0x40, 0},
                          Case{0x32, 1, 0x0F, 0}, Case{0x02, 1, 0x80, 1}, Case{-1, 0, 0x80, 57},
                          Case{-1, 1, 0x80, 1}, Case{0x10, 0, 0x80, 1}}) {
        combasc_vreg = c.vreg;
        EXPECT_EQ(combasc_tile_bank(c.layer, c.attribute), c.bank) << c.vreg << " " << c.layer << " " << c.attribute;
    }
    // combasc_vreg was set directly in the loop and would otherwise keep its last value for the
    // next test.
    combasc_reset_for_tests();
}

TEST(CombatscScreen, TextColoursRowsAndSideBlanking) {
    CombatscScene s;
    // Text needs both the switch in register 1 and the enable byte of its row, which the next line
    // sets for rows 4, 10 and 12.
    s.main_steps = {step_write(0x0001, 0x08), step_write(0x0003, 0x48)};
    for (int row : {4, 10, 12}) s.main_steps.push_back(step_write(static_cast<uint16_t>(0x0040 + row), 1));
    for (int col = 2; col <= 4; col++) add(s.main_steps, cell(0x000, col, 4, 0x01, 0x00));
    add(s.main_steps, cell(0x800, 2, 4, 0x02, 0x01));
    add(s.main_steps, cell(0x800, 3, 4, 0x02, 0x02));
    add(s.main_steps, cell(0x800, 4, 4, 0x02, 0x0E));
    add(s.main_steps, cell(0x800, 2, 10, 0x02, 0x02));
    add(s.main_steps, cell(0x800, 2, 12, 0x02, 0x02));
    RunOptions ro;
    // Row 10 is switched off before the last frame, row 12 a frame earlier.
    ro.on_frame = at_frames({{2, [] { combasc_scroll_ram_0[0x20 + 12] = 0; }}, {3, [] { combasc_scroll_ram_0[0x20 + 10] = 0; }}});
    RunResult r = run_combatsc(s, 5, ro);
    EXPECT_EQ(r.rgb(2 * 8 + 7, 36), combasc_rgb(16 + 1, 0));   // colour 1: pen 0 drawn
    EXPECT_EQ(r.rgb(3 * 8 + 7, 36), BLANK);                    // colour 2: layer 0's pen 0 and layer 1 below
    EXPECT_EQ(r.rgb(4 * 8 + 7, 36), combasc_rgb(16 + 14, 0));  // colour 14
    EXPECT_EQ(r.rgb(3 * 8 + 4, 36), combasc_rgb(16 + 2, combatsc_pen(2, 4, 4)));
    EXPECT_EQ(r.rgb(2 * 8 + 4, 84), combasc_rgb(16 + 2, combatsc_pen(2, 4, 4)));  // still from the earlier passes
    EXPECT_EQ(r.rgb(2 * 8 + 4, 100), BLANK);
    // The blanked strips are eight pixels wide, x 0-7 and 248-255, so both edge pixels of each
    // strip are probed, and then the first pixel inside on either side.
    for (int x : {0, 7, 248, 255}) EXPECT_EQ(r.rgb(x, 120), combatsc_colour_rgb(0)) << x;
    for (int x : {8, 247}) EXPECT_EQ(r.rgb(x, 120), BLANK) << x;
}

TEST(CombatscBootleg, IoWindowInstallsOnceAndKeepsThroughTheControllerSelect) {
    CombatscScene s;
    // 0x1F opens the I/O window over 0x4000. Writing it twice, then 0x5F with the controller bit
    // added, must leave the window in place, which the second copy of 0x4401 shows. 0x03 closes
    // it, and the last copy reads banked ROM.
    s.main_steps = {step_write(0x0500, 0x1F), step_copy(0x4401, 0x1100), step_write(0x0500, 0x1F),
                    step_write(0x0500, 0x5F), step_copy(0x4401, 0x1101), step_write(0x2005, 0x77),
                    step_write(0x4010, 0x66), step_copy(0x4010, 0x1102), step_write(0x4C00, 0x32),
                    step_write(0x0500, 0x03), step_copy(0x4401, 0x1103)};
    RegionImages images = combatsc_images(s, "combascb");
    // CPU address 0x4401 in the bank at 0x34000 is region offset 0x34401. The different byte at
    // 0x30401 exposes a switch to the wrong bank, which would read 0x43.
    images[MEMREGION_CPU1][0x34401] = 0x21;
    images[MEMREGION_CPU1][0x30401] = 0x43;  // bank 0x03 shows 0x30000 + 0x4000 x 1: 0x34000
    K007121_reset_for_tests();
    combasc_reset_for_tests();
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game("combascb", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0x1100), 0xFF);  // input port 1, idle
    EXPECT_EQ(r.cpu_mem(0, 0x1101), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, 0x3E005), 0x77);  // controller 1's page
    EXPECT_EQ(r.cpu_mem(0, 0x38010), 0x66);  // into the I/O RAM
    EXPECT_EQ(r.cpu_mem(0, 0x1102), 0x00);   // reads the CPU memory behind 0x4000, not the I/O RAM
    EXPECT_EQ(combasc_vreg, 0x32);
    EXPECT_EQ(r.cpu_mem(0, 0x1103), 0x21);   // the window gone: the bank again
}

TEST(CombatscBootleg, SpriteLimitsAndCodeBits) {
    // Entry k of page 0's list sits in grid cell k: x 16 (k % 16), y 16 + 16 (k / 16) (rows 0-7 shown).
    CombatscScene base;
    // The position bytes are stored as 242 - y and x + 71, the latter split over two bytes. Entry
    // 127 sits at x 240, y 128, so it stores 114 and 311, that is 0x37 and 0x01.
    for (int k = 0; k < 128; k++) {
        const int x = 16 * (k % 16), y = 16 + 16 * (k / 16);
        const int ex = x + 71;
        add(base.main_steps, {step_write(static_cast<uint16_t>(0x3000 + 8 * k), 0x02),
                              step_write(static_cast<uint16_t>(0x3001 + 8 * k), static_cast<uint8_t>(242 - y)),
                              step_write(static_cast<uint16_t>(0x3002 + 8 * k), static_cast<uint8_t>(ex & 0xFF)),
                              step_write(static_cast<uint16_t>(0x3003 + 8 * k), static_cast<uint8_t>(ex >> 8))});
    }
    struct Case {
        uint16_t limit;
        int first, count;  // entries drawn: first .. first + count - 1
    };
    // An entry is drawn when its address lies above the limit. Entry 127 is at 0x33F8, so limit
    // 0x33F0 leaves just that one and 0x33F8 leaves none. Limits outside 0x3000-0x3400 are
    // expected to act like 0x3000, which leaves out entry 0.
    for (const Case& c : {Case{0x3400, 0, 0}, Case{0x33F8, 0, 0}, Case{0x33F0, 127, 1}, Case{0x3000, 1, 127},
                          Case{0x3408, 1, 127}, Case{0x0000, 1, 127}}) {
        CombatscScene s = base;
        add(s.main_steps, {step_write(0x00C0, static_cast<uint8_t>(c.limit >> 8)),
                           step_write(0x00C1, static_cast<uint8_t>(c.limit & 0xFF)),
                           step_write(0x00C2, 0x34), step_write(0x00C3, 0x00)});
        RunResult r = run_combatsc(s, 3, {}, "combascb");
        int drawn = 0, first = -1;
        for (int k = 0; k < 128; k++) {
            const int x = 16 * (k % 16), y = 16 + 16 * (k / 16);
            // Code byte 0x02 is tile 4 (bits 1 and 2 exchanged); colour bank 0.
            if (r.rgb(x + 4, y + 4) == combascb_rgb(0, combatsc_pen(4, 4, 4))) {
                drawn++;
                if (first < 0) first = k;
            }
        }
        EXPECT_EQ(drawn, c.count) << std::hex << c.limit;
        // With nothing drawn `first` stays -1, while those cases name 0, so it is compared just
        // when entries are expected.
        if (c.count) {
            EXPECT_EQ(first, c.first) << std::hex << c.limit;
        }
    }
}

TEST(CombatscSound, Ym2203ToneAndTheSamplePlayer) {
    CombatscScene s;
    // The register number has to go to 0xE000 before its data goes to 0xE001, so the two steps are
    // pushed as a pair.
    auto ym = [&s](uint8_t reg, uint8_t data) {
        s.sound_on_1.push_back(step_write(0xE000, reg));
        s.sound_on_1.push_back(step_write(0xE001, data));
    };
    ym(0x00, 0x00);  // tone A period 0x100
    ym(0x01, 0x01);
    // Mixer bits are active low: 0x3E clears bit 0 alone, which lets tone A through and keeps the
    // other tones and the noise out.
    ym(0x07, 0x3E);
    ym(0x08, 0x0F);
    s.main_steps = {step_write(0x0414, 0x01), step_write(0x0418, 0x00)};
    RunResult r = run_combatsc(s, 10);
    EXPECT_EQ(r.cpu_mem(1, COMBATSC_SOUND_RAM), 0x01);
    ASSERT_GT(r.pcm.size(), 1000u);
    // 3.5 MHz / (32 x 256) = 427 Hz.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / (3500000.0 / 32 / 256), 0.5);

    // Command 1 starts sample 0 and copies the busy line; command 2 holds the
    // reset line low, stops it, and copies the line again.
    CombatscScene u;
    // The reset line at 0xC000 is raised before the sample is started. The busy line is active
    // low, so command 1 is expected to copy 0 and command 2, after the reset, 1.
    u.sound_on_1 = {step_write(0xC000, 0x01), step_write(0xA000, 0x00), step_write(0x9000, 0x02),
                    step_copy(0xB000, 0x8010)};
    u.sound_on_2 = {step_write(0xC000, 0x00), step_copy(0xB000, 0x8011)};
    u.main_steps = {step_write(0x0414, 0x01), step_write(0x0418, 0x00)};
    u.main_late = {step_write(0x0414, 0x02), step_write(0x0418, 0x00)};
    // The stop command waits for a later interrupt so that several frames pass with the sample
    // playing; busy[2] is taken in that stretch.
    u.late_irq = 6;
    std::vector<uint32_t> busy;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() >= 1) busy.push_back(upd7759_0_busy_r(0));
    };
    RunResult p = run_combatsc(u, 9, ro);
    EXPECT_EQ(p.cpu_mem(1, 0x8010), 0x00);
    EXPECT_EQ(p.cpu_mem(1, 0x8011), 0x01);
    ASSERT_GE(busy.size(), 7u);
    EXPECT_EQ(busy[2], 0u);  // playing
    EXPECT_EQ(busy.back(), 1u);
    EXPECT_GT(rms(ac_part(p.pcm, 0, p.pcm.size() / 2)), 20.0);
}

TEST(CombatscScreen, GoldenPictures) {
    for (const char* game : {"combasc", "combascb"}) {
        const bool bootleg = std::string(game) == "combascb";
        CombatscScene s;
        if (bootleg) add(s.main_steps, {step_write(0x0500, 0x1F), step_write(0x4C00, 0x21), step_write(0x4400, 0x20)});
        else add(s.main_steps, {step_write(0x040C, 0x21), step_write(0x0001, 0x08), step_write(0x0410, 0x20)});
        for (int page = 0; page < 2; page++) {
            // Bit 6 picks the page on both boards. The bootleg value keeps 0x1F in its low bits
            // because any other bank would close the I/O window that the later write to 0x4048
            // needs.
            add(s.main_steps, {step_write(bootleg ? 0x0500 : 0x0410, static_cast<uint8_t>((bootleg ? 0x1F : 0x20) | (page << 6)))});
            for (int row = 0; row < 32; row += 1 + page)
                for (int col = page; col < 32; col += 3)
                    add(s.main_steps, cell(0x000, col, row, static_cast<uint8_t>(1 + (row + col) % 7),
                                           static_cast<uint8_t>(((row % 4) << 4) | (row % 3) | ((col % 5 == 0) ? 0x40 : 0))));
        }
        // Page 0 is selected again because the text cells and sprite entries below are meant for
        // controller 0's page.
        add(s.main_steps, {step_write(bootleg ? 0x0500 : 0x0410, static_cast<uint8_t>(bootleg ? 0x1F : 0x20))});
        for (int row = 3; row < 30; row += 7) {
            add(s.main_steps, cell(0x800, 6, row, 0x05, static_cast<uint8_t>(row % 2 ? 1 : 3)));
            if (!bootleg) s.main_steps.push_back(step_write(static_cast<uint16_t>(0x0040 + row), 1));
        }
        if (bootleg) {
            // Offset 0x3F0 is entry 126, at 0x33F0. Limit 0x33E0 lets it through, and 0x34 in the
            // high byte of the other page's limit keeps that page's list out.
            add(s.main_steps, {step_write(0x3000 + 0x3F0, 0x11), step_write(0x3000 + 0x3F1, 150), step_write(0x3000 + 0x3F2, 150),
                               step_write(0x3000 + 0x3F3, 0x10), step_write(0x3000 + 0x3F4, 0x21),
                               step_write(0x00C0, 0x33), step_write(0x00C1, 0xE0), step_write(0x00C2, 0x34),
                               step_write(0x4040 + 8, 20)});
        } else {
            add(s.main_steps, {step_write(0x3000, 0x05), step_write(0x3001, 0x10), step_write(0x3002, 90),
                               step_write(0x3003, 140), step_write(0x3004, 0x08), step_write(0x0003, 0x08),
                               step_write(0x0000, 12)});
        }
        RunOptions ro;
        ro.png_device_path = "\\combatsc.png";
        RunResult r = run_combatsc(s, 4, ro, game);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "") << game;
    }
}

TEST(CombatscFamily, EverySetStartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"combasc", "combasct", "combascj", "bootcamp", "combascb"}) {
        RunOptions two;
        two.frames = 2;
        // Blank regions are enough here: the run must succeed and mention the missing good dumps
        // without calling a file WRONG.
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    EXPECT_EQ(undumped_file_problem("combasc", combatsc_images(CombatscScene{}), "611g04.rom"), "");
}

}  // namespace
