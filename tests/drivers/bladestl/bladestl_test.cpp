// The Blades of Steel board end to end: the NMI and FIRQ of each frame, the
// trackball latches, banking with the sprite bank and the RAM under the
// bank, the layer order and colours, the YM2203 and the silent uPD7759s,
// the golden picture and both sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardvideo/k007342.h"
#include "ceshell/platform.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/bladestl.h"
#include "support/bladestl_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

// Both resets come before the board starts, so state left in the K007342 or the driver by an
// earlier run in this process can't leak into this one. The frames argument overwrites ro.frames.
// A failed run is reported with EXPECT only, so the caller goes on with whatever result it gets.
RunResult run_bladestl(const BladestlScene& s, int frames = 4, RunOptions ro = {}, const char* game = "bladestl") {
    K007342_reset_for_tests();
    bladestl_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game(game, bladestl_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

constexpr uint16_t REG = 0x2600;
const M6809Step FIRQ_ON = step_write(REG + 0, 0x02);

// Reads a 16-bit value from CPU 0's memory, high byte first as the 6809 stores it.
int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }

// The two runs differ only in the write of 0x02 to 0x2600. Without it the FIRQ count must stay at
// exactly 0, while the NMIs come at one a frame either way.
TEST(BladestlBoard, EachFrameAnNmiThenAFirqOnlyWhileTheK007342EnablesIt) {
    for (bool on : {false, true}) {
        BladestlScene s;
        if (on) s.main_steps = {FIRQ_ON};
        RunResult r = run_bladestl(s, 6);
        // The counters' addresses depend on the program, so it is built again from the same scene
        // that was run.
        const M6809BoardScene m = bladestl_main_program(s);
        const int nmis = word(r, m6809_nmi_count(m)), firqs = word(r, m6809_firq_count(m));
        EXPECT_NEAR(nmis, r.frames_run, 1) << on;
        EXPECT_EQ(word(r, m6809_irq_count(m)), 0) << on;
        if (on) {
            // The margin of one leaves room for a run that ends between a frame's NMI and its
            // FIRQ.
            EXPECT_NEAR(firqs, nmis, 1);
        } else {
            EXPECT_EQ(firqs, 0);
        }
    }
}

// Bits 0-6 hold half the position and bit 7 is set after a downward move. 0x10 gives 0x08; going
// down to 0x0F gives 7 | 0x80 = 0x87; going up to 0x30 clears the bit and gives 0x18.
TEST(BladestlBoard, TrackballReadsGiveTheLastMoveDirectionAndHalfThePosition) {
    std::vector<uint32_t> seen;
    RunOptions ro;
    ro.on_frame = at_frames({{2, [&] {
        for (int v : {0x10, 0x0F, 0x30}) {
            input_port_set_analog(5, v);
            seen.push_back(bladestl_trackball_r(0));
        }
        seen.push_back(bladestl_trackball_r(1));  // the other axis keeps its own latch
    }}});
    run_bladestl(BladestlScene{}, 3, ro);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x08, 0x87, 0x18, 0x00}));
}

// Bits 5 and 6 of the value pick the bank: 0x60 >> 5 is 3, 0x80 gives 0 since bit 7 is not part of
// the number, and 0x20 gives 1. Each selection is followed by a copy of the byte at 0x6000 to the
// next address from 0x4100, which yields 0xA3, 0xA0, 0xA1.
TEST(BladestlBoard, BankBitsFiveAndSixSpriteBankBitSevenLampsAndWritesLandUnderTheBank) {
    BladestlScene s;
    uint16_t to = 0x4100;
    for (uint8_t v : {0x60, 0x80, 0x20}) {
        s.main_steps.push_back(step_write(0x2F40, v));
        s.main_steps.push_back(step_copy(0x6000, to++));
    }
    // Bank 1 is still selected here, so the copy that follows must read its 0xA1 again and not the
    // 0x55 just written.
    s.main_steps.push_back(step_write(0x6000, 0x55));
    s.main_steps.push_back(step_copy(0x6000, to++));
    // 0x84: bank 0 again, the sprite bank for the picture and lamp 0 on.
    s.main_steps.push_back(step_write(0x2F40, 0x84));
    add(s.main_steps, bladestl_sprite(0, 256 - 100, 0x12, 0x00, 100, 0x30, 0x80));
    RegionImages images = bladestl_images(s);
    // Marks the first byte of each 0x2000-byte bank with its own number, so that a read at 0x6000
    // tells which bank is mapped.
    for (int n = 0; n < 4; n++) images[MEMREGION_CPU1][static_cast<size_t>(0x10000 + n * 0x2000)] = static_cast<uint8_t>(0xA0 + n);
    // The images are altered after they are built, so run_bladestl can't be used and its two
    // resets are repeated here.
    K007342_reset_for_tests();
    bladestl_reset_for_tests();
    RunOptions ro;
    ro.frames = 3;
    int lamps = -1;
    // Each frame overwrites the last reading, so the value left is that of the final frame. The
    // start value of -1 makes the check fail if no frame is ever reported.
    ro.on_frame = [&lamps] { lamps = platform_led_state(0) | platform_led_state(1) << 1; };
    RunResult r = run_game("bladestl", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(lamps, 1);
    std::vector<int> seen;
    for (uint32_t k = 0; k < 4; k++) seen.push_back(r.cpu_mem(0, 0x4100 + k));
    EXPECT_EQ(seen, (std::vector<int>{0xA3, 0xA0, 0xA1, 0xA1}));
    EXPECT_EQ(r.cpu_mem(0, 0x6000), 0x55);  // the RAM under the bank
    // 8 x 8 sprite, colour code 0: code (0x12 + 0x400) x 4.
    EXPECT_EQ(r.rgb(104, 104), bladestl_sprite_rgb(0, bladestl_pen((0x12 + 0x400) * 4, 4, 4)));
}

TEST(BladestlScreen, LayerOneBehindTheSpritesExceptCategoryOneAndLayerZeroInFront) {
    BladestlScene s;
    add(s.main_steps, bladestl_cell(1, 5, 5, 0x02, 0x00));   // under the first sprite
    add(s.main_steps, bladestl_cell(1, 10, 5, 0x02, 0xC3));  // category 1: code 2 | 3 << 8 | 1 << 12
    add(s.main_steps, bladestl_cell(0, 15, 5, 0x03, 0x00));  // layer 0 over the third sprite
    add(s.main_steps, bladestl_sprite(0, 256 - 40, 0x01, 0x05, 40, 0x30, 0x80));
    add(s.main_steps, bladestl_sprite(1, 256 - 40, 0x01, 0x05, 80, 0x30, 0x80));
    // Placed at 121, one pixel right of its cell. At x = 127 the cell is in its column 7, which is
    // pen 0, while the sprite is only in column 6. At 120 both would be in column 7, where the
    // sprite has pen 0 too, and the probe could not show the sprite through the layer.
    add(s.main_steps, bladestl_sprite(2, 256 - 40, 0x01, 0x05, 121, 0x30, 0x80));
    RunResult r = run_bladestl(s, 3);
    EXPECT_EQ(r.rgb(44, 44), bladestl_sprite_rgb(5, bladestl_pen(4, 4, 4)));
    EXPECT_EQ(r.rgb(47, 44), bladestl_colour_rgb(16));  // the sprite's pen 0 shows layer 1's pen 0
    EXPECT_EQ(r.rgb(84, 44), bladestl_colour_rgb(16 + bladestl_pen(0x1302, 4, 4)));
    EXPECT_EQ(r.rgb(87, 44), bladestl_colour_rgb(16));  // opaque over the sprite
    EXPECT_EQ(r.rgb(124, 44), bladestl_colour_rgb(bladestl_pen(3, 4, 4)));
    EXPECT_EQ(r.rgb(127, 44), bladestl_sprite_rgb(5, bladestl_pen(4, 6, 4)));  // layer 0's pen 0 shows the sprite
}

TEST(BladestlSound, Ym2203ToneAndNoSpeechWhateverIsWrittenToItsControl) {
    BladestlScene s;
    // The register number has to be written to 0x1000 before its data goes to 0x1001, because the
    // chip applies the data to the register last selected.
    auto ym = [&s](uint8_t reg, uint8_t data) {
        s.sound_irq_steps.push_back(step_write(0x1000, reg));
        s.sound_irq_steps.push_back(step_write(0x1001, data));
    };
    ym(0x00, 0x00);  // tone A period 0x100
    ym(0x01, 0x01);
    // Bit 0 clear lets tone A through; the set bits keep tones B and C and the noise out, so the
    // period measured is that of one voice.
    ym(0x07, 0x3E);
    ym(0x08, 0x0F);
    s.main_steps = {step_write(0x2E80, 0x01)};
    RunResult r = run_bladestl(s, 10);
    EXPECT_EQ(r.cpu_mem(1, m6809_copy(bladestl_sound_program(s), 0)), 0x01);
    ASSERT_GT(r.pcm.size(), 1000u);
    // 3579545 / 32 / 256 is about 437 Hz, and the sample rate divided by that is the expected
    // period in samples. Only the second half of the recording is measured, which leaves out the
    // start-up.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / (3579545.0 / 32 / 256), 0.5);

    // The speech control and the chips' would-be ports: nothing sounds.
    BladestlScene quiet;
    for (uint8_t v : {0x00, 0x01, 0x02, 0x03, 0xFF, 0x00}) quiet.sound_irq_steps.push_back(step_write(0x3000, v));
    quiet.sound_irq_steps.push_back(step_write(0x5000, 0x01));
    quiet.main_steps = {step_write(0x2E80, 0x01)};
    RunResult q = run_bladestl(quiet, 8);
    // Without this an empty recording could pass for silence.
    ASSERT_GT(q.pcm.size(), 1000u);
    EXPECT_LT(rms(ac_part(q.pcm, 0)), 1.0);
}

TEST(BladestlScreen, GoldenPicture) {
    BladestlScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2) {
            // Layer 1 fills the even columns with characters 1 to 9 along diagonals: row 0, column
            // 10 gets 1 + 10 % 9 = 2. Rows 3, 10, 17, 24 and 31 carry attribute 0x80.
            add(s.main_steps, bladestl_cell(1, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                            static_cast<uint8_t>((row % 7) == 3 ? 0x80 : 0)));
            // Layer 0 goes only in the odd columns of rows 1, 5, 9 and so on, so its cells lie
            // between those of layer 1.
            if (row % 4 == 1) add(s.main_steps, bladestl_cell(0, col + 1, row, 0x0B, 0x00));
        }
    add(s.main_steps, bladestl_sprite(0, 256 - 60, 0x03, 0x13, 50, 0x00, 0x80));
    add(s.main_steps, bladestl_sprite(1, 256 - 120, 0x05, 0x47, 120, 0x40, 0x80));
    add(s.main_steps, bladestl_sprite(2, 256 - 170, 0x07, 0x0A, 200, 0x0C, 0x80));
    add(s.main_steps, {step_write(REG + 2, 0x00), step_write(REG + 3, 12)});
    RunOptions ro;
    ro.png_device_path = "\\bladestl.png";
    RunResult r = run_bladestl(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bladestl_golden.png"), "");
}

// Blank regions are enough for both sets to start. The output must mention the missing good dump
// but must not contain WRONG, so a blank image may not be reported as a bad file.
TEST(BladestlFamily, BothSetsStartWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"bladestl", "bladstle"}) {
        RunOptions two;
        two.frames = 2;
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    EXPECT_EQ(undumped_file_problem("bladestl", bladestl_images(BladestlScene{}), "797a04"), "");
    EXPECT_EQ(input_list_problem(input_ports_bladestl), "");
    EXPECT_EQ(input_list_problem(input_ports_bladstle), "");
}

}  // namespace
