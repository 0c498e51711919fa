// The Ping Pong board end to end: the two interrupt gates, the reversed
// sprite lookup, the sprite band, characters, inputs, the SN76496's tone,
// the golden picture and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/pingpong.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/pingpong_scenes.h"

namespace {

using namespace vt;

// The frames argument overrides any count already in ro, so tests set their length here. The check
// on the result does not stop the test, and callers still get whatever picture, sound and memory
// the run left.
RunResult run(const PingpongScene& s, int frames = 4, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game("pingpong", pingpong_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(PingpongBoard, A000Bit3GatesTheNmisAndBit2TheIrq) {
    struct Case {
        uint8_t enable;
        int nmis_per_frame, irqs_per_frame;
    };
    // Each case opens at most one gate: 0x08 is bit 3 (8 NMIs a frame), 0x04 is bit 2 (one IRQ a
    // frame). The tolerance below is one frame's worth, so for a closed gate it is 0 and a single
    // stray interrupt fails.
    for (const Case& c : {Case{0x08, 8, 0}, Case{0x04, 0, 1}, Case{0x00, 0, 0}}) {
        PingpongScene s;
        s.pokes = {{0xA000, c.enable}};
        RunResult r = run(s, 8);
        // The counters' addresses come from building the program again, which must use the same
        // scene as the run.
        const Z80BoardScene z = pingpong_program(s);
        const int nmis = cpu_word(r, 0, scene_nmi_count(z)), irqs = cpu_word(r, 0, scene_irq_count(z));
        // With a single frame, 8 NMIs give or take 8 would accept none at all; four frames demand
        // at least 24.
        ASSERT_GT(r.frames_run, 3);
        EXPECT_NEAR(nmis, c.nmis_per_frame * r.frames_run, c.nmis_per_frame) << int(c.enable);
        EXPECT_NEAR(irqs, c.irqs_per_frame * r.frames_run, c.irqs_per_frame) << int(c.enable);
    }
}

TEST(PingpongPalette, TheSpriteLookupsFourBitsAreReversed) {
    std::vector<uint16_t> table;
    RunOptions ro;
    ro.on_frame = [&] {
        // Copied on the first frame only. If no frame runs the table stays empty and the size
        // check below stops the test.
        if (table.empty()) table.assign(Machine->game_colortable, Machine->game_colortable + 512);
    };
    PingpongScene s;
    RegionImages im = pingpong_images(s);
    // PROM byte 0x20 + n feeds table entry 256 + n through its low four bits, turned end for end:
    // 0001 becomes 1000 (8), 0110 stays 6, and 0xFE drops its high F and turns 1110 into 0111 (7).
    im[MEMREGION_PROMS][0x21] = 0x01, im[MEMREGION_PROMS][0x22] = 0x06, im[MEMREGION_PROMS][0x23] = 0xFE;
    ro.frames = 2;
    run_game("pingpong", im, ro);
    ASSERT_EQ(table.size(), 512u);
    EXPECT_EQ(table[257], 8);
    EXPECT_EQ(table[258], 6);
    EXPECT_EQ(table[259], 7);
    EXPECT_EQ(table[0], 16 + 1);  // the characters first, from 0x120
}

TEST(PingpongScreen, SpritesStayInLines32To231AndCharactersFollowTheirCells) {
    PingpongScene s;
    // Row 5, column 3 covers x 24-31 and y 40-47, so the mirrored pen 3 lands at (31, 40) and pen
    // 1 at (24, 40).
    s.video[5 * 32 + 3] = 1, s.attr[5 * 32 + 3] = 0x40 | 2;  // mirrored: pen 3 at the top right
    s.sprites = {{0x04, 241 - 24, 1, 100},    // lines 24-39: only 32-39 drawn
                 {0x05, 241 - 224, 2, 150},   // lines 224-239: only 224-231 drawn
                 {0x06, 241 - 100, 0x81, 50}};  // code bit 7 ignored
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(31, 40), pingpong_char_rgb(2, 3));
    EXPECT_EQ(r.rgb(24, 40), pingpong_char_rgb(2, 1));
    EXPECT_EQ(r.rgb(105, 31), pingpong_char_rgb(0, 0));
    EXPECT_EQ(r.rgb(105, 32), pingpong_sprite_rgb(4, 1));
    EXPECT_EQ(r.rgb(155, 231), pingpong_sprite_rgb(5, 3));
    EXPECT_EQ(r.rgb(155, 232), pingpong_char_rgb(0, 0));
    EXPECT_EQ(r.rgb(55, 105), pingpong_sprite_rgb(6, 1));
}

TEST(PingpongSound, TheSn76496PlaysTheWrittenTone) {
    // Period 0x40 at full volume: 2304000 / (32 x 64) = 1125 Hz.
    PingpongScene s;
    // 0x80 selects tone 0 with low bits 0, 0x04 supplies the upper six bits (4 x 16 = 0x40), and
    // 0x90 sets its attenuation to 0.
    s.pokes = {{0xA400, 0x80}, {0xA400, 0x04}, {0xA400, 0x90}};
    RunResult r = run(s, 30);
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / 1125.0;
    // The first third of the sound is left out, so the start of the run does not disturb the
    // measured period.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.03);
}

TEST(PingpongBoard, InputsReachRamAndTheListHolds) {
    PingpongScene s;
    s.pokes = {{0xA000, 0x04}};
    s.reads = {0xA800, 0xA880, 0xA900, 0xA980};
    RunOptions ro;
    // Both keys go down at frame 2 and are not released, so they are still held when the last
    // copies are made. Pressed inputs read as 0: the first two ports each lose one bit, bit 7 and
    // bit 5.
    ro.keys = {{2, VK_LEFT, true}, {2, VK_COIN1, true}};
    RunResult r = run(s, 6, ro);
    const Z80BoardScene z = pingpong_program(s);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 0)), 0x7F);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 1)), 0xDF);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 3)), 0x06);
    EXPECT_EQ(input_list_problem(input_ports_pingpong), "");
}

TEST(PingpongScreen, GoldenPicture) {
    PingpongScene s;
    // Two cells in every seven get code 1 or 2. The colour bits follow the column, while bits 6
    // and 7 change every two rows, so all four combinations appear: cell 64 gets code 2 and
    // attribute 0x40.
    for (int n = 0; n < 0x400; n++)
        if (n % 7 < 2) s.video[static_cast<size_t>(n)] = static_cast<uint8_t>(1 + n % 7), s.attr[static_cast<size_t>(n)] = static_cast<uint8_t>(n % 32 | (n & 0xC0));
    s.sprites = {{0x03, 241 - 28, 1, 40}, {0x47, 241 - 120, 2, 120}, {0x8A, 241 - 220, 1, 200}};
    RunOptions ro;
    ro.png_device_path = "\\pingpong.png";
    RunResult r = run(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pingpong_golden.png"), "");
}

TEST(PingpongFamily, TheSetWithoutChecksumsStartsWithNoGoodDumpKnown) {
    RunResult r = run(PingpongScene{}, 2);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
    EXPECT_EQ(undumped_file_problem("pingpong", pingpong_images(PingpongScene{}), "pingpong.5h"), "");
}

}  // namespace
