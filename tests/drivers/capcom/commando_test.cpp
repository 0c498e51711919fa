// The Commando board end to end on synthetic programs: the background bitmap
// scrolled both ways, sprite banks (the fourth never drawn) and the 256-pixel
// step of attribute bit 0, characters, the whole picture turned by C804 bit 7
// clear, the interrupts, inputs, both YM2203s' SSG tones, the golden picture,
// the original sets' opcode decoding (the first two bytes fetched plain) and
// the four sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/commando.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/capcom_scenes.h"
#include "support/golden.h"
#include "support/probes.h"

namespace commando_test {

namespace {

using namespace vt;

// Background tile 1 everywhere, the marker (tile 2, colour 3) at column 5,
// row 3; the marker sprite in colour 1 at (60, 100), a bank-3 sprite at
// (120, 100), a sprite at x 250 with attribute bit 0 at y 160; a character
// (element 1, colour 5) at column 2, row 4.
Z80BoardScene scene(bool flip, uint16_t scroll_x = 0, uint16_t scroll_y = 0) {
    Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), bg(0x400, 1), bgc(0x400, 0), sprites(0x180, 0);
    video[4 * 32 + 2] = 1, colour[4 * 32 + 2] = 5;
    bg[5 * 32 + 3] = 2, bgc[5 * 32 + 3] = 3;
    const uint8_t sp[] = {2, 0x10, 100, 60, 1, 0xC0 | 0x10, 100, 120, 1, 0x20 | 0x01, 160, 250};
    std::copy(std::begin(sp), std::end(sp), sprites.begin());
    // Sprite records past these hold element 0 of bank 0: all transparent.
    s.blocks = {{0xD000, video}, {0xD400, colour}, {0xD800, bg}, {0xDC00, bgc}, {0xFE00, sprites}};
    s.pokes = {{0xC804, uint8_t(flip ? 0x00 : 0x80)},
               {0xC808, uint8_t(scroll_x)}, {0xC809, uint8_t(scroll_x >> 8)},
               {0xC80A, uint8_t(scroll_y)}, {0xC80B, uint8_t(scroll_y >> 8)},
               {0xC800, 100}};
    s.reads = {0xC000, 0xC001, 0xC002, 0xC003, 0xC004};
    return s;
}

class Commando : public ::testing::Test {
protected:
    void SetUp() override { commando_reset_state(); }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, int chip = 0, const char* name = "commando") {
        ro.frames = frames;
        RunResult r = run_game(name, commando_images(game_list[find_game(name)], s, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

const uint32_t GROUND = capcom_rgb(1);
uint32_t bg(int colour, int pen) { return capcom_rgb(colour * 8 + pen); }
uint32_t sp(int colour, int pen) { return capcom_rgb(128 + colour * 16 + pen); }

// Every point of the upright picture, and where it lands turned by 180 degrees.
TEST_F(Commando, PictureUprightAndTurned) {
    for (bool flip : {false, true}) {
        commando_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(flip, 16, 8), 3, ro);
        const auto at = [&](int x, int y, uint32_t rgb) { return Probe{flip ? 255 - x : x, flip ? 255 - y : y, rgb}; };
        const std::string what = flip ? "turned" : "upright";
        // The marker tile, 16 left and 8 up: pen 1 on its left, pen 2 on its right.
        expect_probes(r, {at(66, 44, bg(3, 1)), at(77, 44, bg(3, 2)), at(62, 44, GROUND)}, what + " background");
        expect_probes(r, {at(62, 108, sp(1, 1)), at(73, 108, sp(1, 2)), at(128, 108, GROUND)}, what + " sprites");
        // x 250 with bit 0: 256 pixels left, so 10 columns show at the left edge.
        expect_probes(r, {at(4, 168, sp(2, 1)), at(12, 168, GROUND), at(252, 168, GROUND)}, what + " bit 0");
        expect_probes(r, {at(20, 36, capcom_rgb(192 + 5 * 4 + 1)), at(28, 36, GROUND)}, what + " characters");
    }
}

TEST_F(Commando, InterruptsInputsAndYm2203Tones) {
    for (int chip : {0, 1}) {
        Z80BoardScene s = scene(false);
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}, {2, VK_UP, true}};
        RunResult r = run(s, 20, ro, chip);
        EXPECT_NEAR(cpu_word(r, 0, rst10_count(s)), r.frames_run, 1);
        EXPECT_EQ(cpu_word(r, 0, rst08_count(s)), 0);
        EXPECT_NEAR(cpu_word(r, 1, 0x4002), 4 * r.frames_run, 4);
        const uint8_t want[5] = {0xBF, 0xF7, 0xFF, 0xFF, 0x1F};  // coin 1; P1 up; the dip defaults
        for (int i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, size_t(i))), want[i]) << i;
        // The SSG runs at half the input clock: 32 x 100 clocks at 1.5 MHz.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 1500000.0, 0.5)
            << "chip " << chip;
    }
}

TEST_F(Commando, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\commando.png";
    RunResult r = run(scene(false, 16, 8), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/commando_golden.png"), "");
}

// The original sets fetch opcodes through the board's bit swap while data
// reads (the blocks LDIR copies from ROM, immediate operands) stay plain; the
// bootleg runs its program as it is. A swapped byte: LD A,n (0x3E) is stored
// as 0xF2 (bits 1-3 and 5-7 trade places), so a board that ran the stored
// bytes would not get here.
TEST_F(Commando, OriginalSetsDecodeOpcodesAndReadDataPlain) {
    EXPECT_EQ(commando_opcode_byte(0x3E), 0xF2);
    EXPECT_EQ(commando_opcode_byte(0xF2), 0x3E);
    EXPECT_EQ(commando_opcode_byte(0xC3), 0x2D);
    for (const char* name : {"commando", "commandu", "commandj", "spaceinv"}) {
        SCOPED_TRACE(name);
        Z80BoardScene s;
        s.ram = 0xE000;
        s.blocks = {{0xE100, {0x3E, 0xC3, 0x12, 0xED}}};
        s.pokes = {{0xE104, 0x3A}, {0xE105, 0xCD}};
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(s, 4, ro, 0, name);
        const uint8_t want[6] = {0x3E, 0xC3, 0x12, 0xED, 0x3A, 0xCD};
        for (int i = 0; i < 6; i++) EXPECT_EQ(r.cpu_mem(0, 0xE100u + uint32_t(i)), want[i]) << i;
        EXPECT_NEAR(cpu_word(r, 0, rst10_count(s)), r.frames_run, 1) << "the interrupt routine runs";
    }
}

// The boards fetch the opcodes at 0000-0001 plain, as the game's own start
// (LD A,$04 / LD ($E000),A) is stored: the first instruction runs as LD A,4,
// the ones after it through the swap, and data reads of 0000-0001 stay
// plain. Decoded from address 0, the stored 0x3E would run as JP P,nn.
TEST_F(Commando, FirstTwoOpcodeBytesRunPlain) {
    for (const char* name : {"commando", "commandu", "commandj", "spaceinv"}) {
        SCOPED_TRACE(name);
        const bool decodes = std::string(name) != "spaceinv";
        const auto op = [decodes](uint8_t b) { return decodes ? commando_opcode_byte(b) : b; };
        RegionImages images = commando_images(game_list[find_game(name)], Z80BoardScene{});
        const uint8_t program[] = {0x3E, 0x04,                  // LD A,4 (stored plain in every set)
                                   op(0x32), 0x00, 0xE0,        // LD ($E000),A
                                   op(0x3C),                    // INC A
                                   op(0x32), 0x01, 0xE0,        // LD ($E001),A
                                   op(0x3A), 0x01, 0x00,        // LD A,($0001)
                                   op(0x32), 0x02, 0xE0,        // LD ($E002),A
                                   op(0xC3), 0x0F, 0x00};       // JP $000F
        std::copy(std::begin(program), std::end(program), images[MEMREGION_CPU1].begin());
        RunOptions ro;
        ro.frames = 2;
        ro.sound = false;
        RunResult r = run_game(name, images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(0, 0xE000), 0x04);
        EXPECT_EQ(r.cpu_mem(0, 0xE001), 0x05);
        EXPECT_EQ(r.cpu_mem(0, 0xE002), 0x04);
    }
}

TEST_F(Commando, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"commando", "commandu", "commandj", "spaceinv"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(false), 2, ro, 0, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8b.5"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"commando.8a.3"};
    RunResult r = run(scene(false), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "commando.8a.3"), "");
    EXPECT_GT(r.frames_run, 0);
}

}  // namespace

}  // namespace commando_test
