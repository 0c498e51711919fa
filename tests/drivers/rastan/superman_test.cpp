// The Superman board: its entry starts from a scheme-named set, the input
// list is sound and unmapped input offsets read 0xFF with a log line, sprite
// RAM words keep what a byte write leaves, sprites wrap in y but not in x,
// the background columns scroll apart, bit 14 flips a background tile in x
// and a sprite in y, a code-0 entry only marks colours, the YM2610's timer
// interrupts the Z80 and its tone has its period; one golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardlogic/superman.h"
#include "boardsound/rastan.h"
#include "boardvideo/superman.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/superman.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/rastan_scenes.h"

extern const GameEntry driver_superman;

namespace superman_test {

namespace {

using namespace vt::rastan;
using vt::M68kBoardScene;
using vt::M68kStep;

constexpr uint16_t WHITE555 = 0x7FFF, RED555 = 0x7C00, GREEN555 = 0x03E0;

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

vt::RunResult run(const M68kBoardScene& s, const Sound& snd = {}, int frames = 3, bool png = false) {
    rastan_link_reset_for_test();
    vt::RunOptions ro;
    ro.frames = frames;
    ro.sound = snd.tone;
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game("superman", superman_regions(s, snd), ro);
}

TEST(SupermanBoard, StartsFromASchemeNamedSetWithSoundInputs) {
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_memory = false;
    const vt::RunResult r = vt::run_game("superman", vt::blank_regions(&driver_superman), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    EXPECT_EQ(vt::input_list_problem(input_ports_superman, 2), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_superman), 7);
}

TEST(SupermanBoard, UnmappedInputOffsetsReadFF) {
    errorlog_capture(true);
    errorlog_clear_captured();
    for (uint32_t offset : {1u, 3u, 5u, 7u, 8u, 9u, 12u, 15u}) EXPECT_EQ(superman_input_r(offset), 0xFFu) << offset;
    const auto lines = errorlog_captured();
    errorlog_capture(false);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[0].find("superman_input_r offset: 0001"), std::string::npos);
    EXPECT_NE(lines[7].find("superman_input_r offset: 000f"), std::string::npos);
}

// Keep-mask writes: a byte write (mask 0xFF00 keeps the high byte) changes
// only its byte; a word write stores the word.
TEST(SupermanBoard, SpriteRamByteAndWordWrites) {
    uint8_t ram[0x800] = {};
    uint8_t* saved = superman_spritey_ram;
    const int32_t saved_size = superman_spritey_size;
    superman_spritey_ram = ram;
    superman_spritey_size = sizeof ram;
    superman_spritey_w(0x10, 0x1234);
    superman_spritey_w(0x10, 0xFF00u << 16 | 0x0056);
    EXPECT_EQ(superman_spritey_r(0x10), 0x1256u);
    superman_spritey_w(0x11, 0x00FFu << 16 | 0xAB00);
    EXPECT_EQ(superman_spritey_r(0x10), 0xAB56u);
    superman_spritey_w(0x7FE, 0xFFFF);
    EXPECT_EQ(superman_spritey_r(0x7FE), 0xFFFFu);
    superman_spritey_w(0x800, 0xFFFF);  // past the RAM: dropped
    EXPECT_EQ(superman_spritey_r(0x800), 0u);
    superman_spritey_ram = saved;
    superman_spritey_size = saved_size;
}

// Sprites: Y word 251 draws at y 255 (one row on the screen), 250 at y 0
// (rows 0-15, above the visible area); x 0x1F8 is clipped, not wrapped to -8.
TEST(SupermanVideo, SpriteWrapInYClipInX) {
    M68kBoardScene s = superman_scene();
    s.steps.push_back(superman_colour(8, 1, WHITE555));
    add(s.steps, superman_sprite(0, 1, 8 << 11 | 100, 251));
    add(s.steps, superman_sprite(1, 1, 8 << 11 | 150, 250));
    add(s.steps, superman_sprite(2, 1, 8 << 11 | 0x1F8, 250 - 150));
    const vt::RunResult r = run(s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(100, 255), xrgb_of(WHITE555));
    EXPECT_NE(r.rgb(100, 254), xrgb_of(WHITE555));
    EXPECT_NE(r.rgb(150, 16), xrgb_of(WHITE555));
    for (int x = 16; x < 24; x++) EXPECT_NE(r.rgb(x, 150), xrgb_of(WHITE555)) << x;
}

// Each column's own scroll pair places its first entry at (X, 265 - Y).
TEST(SupermanVideo, ColumnsScrollApart) {
    M68kBoardScene s = superman_scene();
    s.steps.push_back(superman_colour(1, 1, RED555));
    for (int n = 0; n < 16; n++) {
        add(s.steps, superman_column(n, uint16_t(16 + 21 * n), uint16_t(265 - (16 + 12 * n))));
        add(s.steps, superman_bg(32 * n, 1, 1 << 11));
    }
    const vt::RunResult r = run(s);
    ASSERT_EQ(r.result, 0) << r.output;
    for (int n = 0; n < 16; n++) {
        SCOPED_TRACE(n);
        const int x = 16 + 21 * n, y = 16 + 12 * n;
        EXPECT_EQ(r.rgb(x, y), xrgb_of(RED555));
        EXPECT_NE(r.rgb(x, y - 1), xrgb_of(RED555));
        if (n == 15) {
            EXPECT_NE(r.rgb(x + 16, y), xrgb_of(RED555));
        }
    }
}

// Tile 4 has its left half set. Bit 14 flips the background entry in x
// (the right half shows) and the sprite in y (still the left half).
TEST(SupermanVideo, Bit14FlipsTilesInXSpritesInY) {
    M68kBoardScene s = superman_scene();
    s.steps.push_back(superman_colour(1, 1, RED555));
    s.steps.push_back(superman_colour(2, 1, GREEN555));
    add(s.steps, superman_column(0, 100, 265 - 100));
    add(s.steps, superman_bg(0, 4 | 0x4000, 1 << 11));
    add(s.steps, superman_sprite(0, 4 | 0x4000, 2 << 11 | 200, 250 - 100));
    const vt::RunResult r = run(s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NE(r.rgb(100, 105), xrgb_of(RED555));
    EXPECT_EQ(r.rgb(110, 105), xrgb_of(RED555));
    EXPECT_EQ(r.rgb(200, 105), xrgb_of(GREEN555));
    EXPECT_NE(r.rgb(210, 105), xrgb_of(GREEN555));
}

// With nothing drawn every entry and sprite has code 0: tile 0's pens (pen
// 5) are marked in colour 0 all the same, and no other colour is used.
TEST(SupermanVideo, CodeZeroEntriesMarkTileZeroInColourZero) {
    M68kBoardScene s = superman_scene();
    add(s.steps, superman_bg(5, 0, 7 << 11));
    const vt::RunResult r = run(s, {}, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(superman_colour_mask(0), 1u << 5);
    EXPECT_EQ(superman_colour_mask(7), 0u);
}

TEST(SupermanVideo, GoldenPicture) {
    const vt::RunResult r = run(superman_picture(), {}, 3, true);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(100, 100), xrgb_of(0x7FFF));  // sprite 0 over sprite 2
    EXPECT_EQ(r.rgb(120, 120), xrgb_of(0x7C1F));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/superman_golden.png"), "");
}

// The YM2610's timer drives the Z80's interrupt line; a command still goes
// through the link.
TEST(SupermanSound, Ym2610InterruptAndLink) {
    M68kBoardScene s = superman_scene();
    s.steps = {vt::m68k_write_w(0x800000, 0x00), vt::m68k_write_w(0x800002, 0x05), vt::m68k_write_w(0x800002, 0x0A)};
    Sound snd;
    snd.timer_irq = true;
    rastan_link_reset_for_test();
    vt::RunOptions ro;
    ro.frames = 6;
    ro.sound = false;
    const vt::RunResult r = vt::run_game("superman", superman_regions(s, snd), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.cpu_mem(1, superman_counter(IRQ_COUNT)), 10);
    EXPECT_EQ(r.cpu_mem(1, superman_counter(NMI_COUNT)), 1);
    EXPECT_EQ(r.cpu_mem(1, superman_counter(CMD_LOW)), 0x05);
    EXPECT_EQ(r.cpu_mem(1, superman_counter(CMD_HIGH)), 0x0A);
}

TEST(SupermanSound, Ym2610ToneAtItsPeriod) {
    Sound snd;
    snd.tone = true;
    const vt::RunResult r = run(superman_scene(), snd, 10);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm.size(), 1000u);
    const double hz = 1038.0 * 8 * 8000000.0 / 144.0 / 1048576.0;
    EXPECT_NEAR(vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / hz, 0.3);
}

}  // namespace

}  // namespace superman_test
