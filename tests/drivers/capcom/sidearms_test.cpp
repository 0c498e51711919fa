// Side Arms and Turtle Ship boards end to end on synthetic Z80 programs:
// the ROM-map background through its bitmap (kept while scrolling inside a
// tile, redrawn when a tile is crossed, drawn again in a second run), the
// layer switches, sprites and characters, the bank with its blank page past
// the ROM, the sound CPU interrupted only by the first YM2203's timer, and
// Turtle Ship's packed inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/sidearms.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

extern const GameEntry driver_sidearms;
extern const GameEntry driver_turtship;

namespace sidearms_test {

namespace {

using Pokes = std::vector<std::pair<uint16_t, uint8_t>>;

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, CYAN = 0x00FFFF;
constexpr uint8_t SOUND_COMMAND = 0x60;
constexpr uint8_t TIMER_A_HIGH = 0x80;  // timer A = 512

// Colour n: lower byte red (bits 4-7) and green (0-3), upper byte blue.
void colour(Pokes& p, uint16_t base, int n, uint16_t xbrg) {
    p.push_back({uint16_t(base + n), uint8_t(xbrg)});
    p.push_back({uint16_t(base + 0x400 + n), uint8_t(xbrg >> 8)});
}

struct Board {
    uint16_t palette, scroll, gfxctrl, bank, sound, video, sprites;
};
constexpr Board SIDEARMS{0xC000, 0xC808, 0xC80C, 0xC801, 0xC800, 0xD000, 0xF000};
constexpr Board TURTSHIP{0xE000, 0xE808, 0xE80C, 0xE801, 0xE800, 0xF000, 0xD000};

vt::Z80BoardScene scene(const Board& b, uint8_t gfxctrl = 0x03, uint8_t bank = 0) {
    vt::Z80BoardScene sc;
    sc.ram = b.palette == 0xC000 ? 0xE000 : 0xC000;
    Pokes& p = sc.pokes;
    colour(p, b.palette, 0, 0x0F0F);        // pen 0 of everything: cyan
    colour(p, b.palette, 1, 0x00F0);        // background code 0, pen 1
    colour(p, b.palette, 512 + 6, 0x000F);  // sprite code 0, pen 6
    colour(p, b.palette, 768 + 1, 0x0F00);  // character code 0, pen 1
    // Sprite record 0: code 1 at (200, 100).
    p.insert(p.end(), {{b.sprites, 1}, {uint16_t(b.sprites + 1), 0}, {uint16_t(b.sprites + 2), 100},
                       {uint16_t(b.sprites + 3), 200}});
    p.push_back({uint16_t(b.video + 40 + 64 * 20), 1});  // character at column 40, row 20
    p.push_back({b.gfxctrl, gfxctrl});
    p.push_back({b.bank, bank});
    p.push_back({b.sound, SOUND_COMMAND});
    return sc;
}

// The sound program: YM2203 timer A of chip `timer_chip` set going with its
// interrupt, each interrupt counted at C002 and its flag cleared; the main
// loop sets chip 0's SSG tone A period from the command.
std::vector<uint8_t> sound_program(int timer_chip) {
    vt::Z80Emitter z(0);
    const uint16_t ta = timer_chip ? 0xF002 : 0xF000, td = uint16_t(ta + 1);
    auto reg = [&](uint16_t a, uint16_t d, uint8_t r, uint8_t v) { z.ld_a_n(r), z.ld_mem_a(a), z.ld_a_n(v), z.ld_mem_a(d); };
    z.di();
    z.ld_sp_nn(0xC800);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(0xC002);
    z.inc_hl();
    z.ld_mem_hl(0xC002);
    reg(ta, td, 0x27, 0x15);  // clear timer A's flag, keep it going
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0xC002);
    reg(ta, td, 0x24, TIMER_A_HIGH);
    reg(ta, td, 0x25, 0x00);
    reg(ta, td, 0x27, 0x15);
    z.label("loop");
    z.di();
    z.ld_a_mem(0xD000);
    z.ld_mem_a(0xC004);
    z.byte(0x47);  // LD B,A
    z.ld_a_n(0), z.ld_mem_a(0xF000), z.byte(0x78), z.ld_mem_a(0xF001);  // LD A,B
    reg(0xF000, 0xF001, 1, 0);
    reg(0xF000, 0xF001, 7, 0x3E);
    reg(0xF000, 0xF001, 8, 0x0F);
    z.ei();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000);
    return rom;
}

vt::RegionImages regions(const GameEntry* game, const vt::Z80BoardScene& sc, int timer_chip = 0) {
    vt::RegionImages r = vt::blank_regions(game);
    vt::build_scene_program(sc, r[MEMREGION_CPU1]);
    r[MEMREGION_CPU1].resize(0x20000);
    for (int k = 0; k < 4; k++) r[MEMREGION_CPU1][0x10000 + 0x4000 * k] = uint8_t(0x60 + k);
    r[MEMREGION_CPU2] = sound_program(timer_chip);
    vt::encode_gfx_set(r, game, 0, [](int code, int, int) { return code == 1 ? 1 : 3; });
    vt::encode_gfx_set(r, game, 1, [](int code, int, int) { return code == 1 ? 1 : 0; });
    vt::encode_gfx_set(r, game, 2, [](int code, int, int) { return code == 1 ? 6 : 15; });
    // Tile 1 at row 1, column 2 of the scroll position (0, 0): map offset 66.
    r[MEMREGION_GFX4][66] = 1;
    return r;
}

class Sidearms : public ::testing::Test {
protected:
    void SetUp() override { sidearms_reset_state(); }
};

TEST_F(Sidearms, SyntheticProgramsDriveTheBoard) {
    vt::Z80BoardScene sc = scene(SIDEARMS);
    sc.reads = {0xC800, 0xC801, 0xC803, 0xC804, 0x8000};
    vt::RunOptions ro;
    ro.frames = 30;
    ro.color_depth = 16;
    ro.png_device_path = "\\sidearms.png";
    ro.keys = {{5, vt::VK_COIN1, true}, {5, vt::VK_RIGHT, true}};
    vt::RunResult r = vt::run_game("sidearms", regions(&driver_sidearms, sc), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    // The tile at bitmap (64, 32) lands 64 pixels to the right.
    EXPECT_EQ(r.rgb(130, 34), RED);
    EXPECT_EQ(r.rgb(158, 62), RED);
    EXPECT_EQ(r.rgb(160, 34), CYAN);
    EXPECT_EQ(r.rgb(205, 105), GREEN);
    EXPECT_EQ(r.rgb(323, 163), BLUE);
    EXPECT_EQ(sidearms_background_redraws, 1);

    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 0)), 0xBF);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 1)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 3)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 4)), 0x60);
    EXPECT_NEAR(vt::cpu_word(r, 0, vt::scene_irq_count(sc)), r.frames_run, 1);

    // Timer A of chip 0: (1024 - 512) x 72 clocks of 4 MHz a period.
    const double per_frame = (1.0 / 60.0) / (512.0 * 72.0 / 4000000.0);
    EXPECT_NEAR(vt::cpu_word(r, 1, 0xC002), per_frame * r.frames_run, per_frame * r.frames_run * 0.1);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), SOUND_COMMAND);
    const double want = r.pcm_rate * 16.0 * SOUND_COMMAND / 2000000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.02);

    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sidearms_golden.png"), "");

    // A second run in the same process draws the background on its first frame.
    ro.frames = 1;
    ro.keys.clear();
    ro.png_device_path.clear();
    vt::RunResult again = vt::run_game("sidearms", regions(&driver_sidearms, sc), ro);
    ASSERT_EQ(again.result, 0) << again.output;
    EXPECT_EQ(again.rgb(130, 34), RED);
}

// The sound CPU has no interrupt of its own: only chip 0's timer reaches it.
TEST_F(Sidearms, OnlyTheFirstYm2203InterruptsTheSoundCpu) {
    vt::RunOptions ro;
    ro.frames = 10;
    vt::RunResult r = vt::run_game("sidearms", regions(&driver_sidearms, scene(SIDEARMS), 1), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(vt::cpu_word(r, 1, 0xC002), 0);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), SOUND_COMMAND);
}

// Bank values: 0-3 the four banks, 4-15 (data AND 0x0F) the blank page.
TEST_F(Sidearms, BankValuesPastTheRomReadFF) {
    const struct {
        uint8_t value, want;
    } cases[] = {{0x00, 0x60}, {0x03, 0x63}, {0x13, 0x63}, {0x04, 0xFF}, {0x0F, 0xFF}};
    for (const auto& c : cases) {
        vt::Z80BoardScene sc = scene(SIDEARMS, 0x03, c.value);
        sc.reads = {0x8000, 0xBFFF};
        vt::RunOptions ro;
        ro.frames = 3;
        ro.sound = false;
        vt::RunResult r = vt::run_game("sidearms", regions(&driver_sidearms, sc), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 0)), c.want) << int(c.value);
        if (c.want == 0xFF) {
            EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 1)), 0xFF) << int(c.value);
        }
    }
}

// C80C: background off shows pen 0, sprites off draws none.
TEST_F(Sidearms, LayerSwitches) {
    const struct {
        uint8_t gfxctrl;
        uint32_t tile, sprite;
    } cases[] = {{0x03, RED, GREEN}, {0x01, CYAN, GREEN}, {0x02, RED, CYAN}, {0x00, CYAN, CYAN}};
    for (const auto& c : cases) {
        vt::RunOptions ro;
        ro.frames = 3;
        ro.sound = false;
        ro.color_depth = 16;
        vt::RunResult r = vt::run_game("sidearms", regions(&driver_sidearms, scene(SIDEARMS, c.gfxctrl)), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(140, 40), c.tile) << int(c.gfxctrl);
        EXPECT_EQ(r.rgb(205, 105), c.sprite) << int(c.gfxctrl);
        EXPECT_EQ(r.rgb(323, 163), BLUE) << int(c.gfxctrl);
    }
}

// Scrolling inside a 32-pixel tile moves the bitmap; crossing one redraws it.
TEST_F(Sidearms, BackgroundRedrawnOnlyWhenATileIsCrossed) {
    const struct {
        uint8_t x_low;
        int redraws, left;
    } cases[] = {{0x10, 1, 112}, {0x20, 2, 96}, {0x3F, 2, 65}};
    for (const auto& c : cases) {
        sidearms_reset_state();
        vt::Z80BoardScene sc = scene(SIDEARMS);
        sc.late_pokes = {{0xC808, c.x_low}};
        sc.late_frame = 4;
        vt::RunOptions ro;
        ro.frames = 10;
        ro.sound = false;
        ro.color_depth = 16;
        vt::RunResult r = vt::run_game("sidearms", regions(&driver_sidearms, sc), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(sidearms_background_redraws, c.redraws) << int(c.x_low);
        int left = -1;
        for (int x = 64; x < 200 && left < 0; x++)
            if (r.rgb(x, 40) == RED) left = x;
        EXPECT_EQ(left, c.left) << int(c.x_low);
    }
}

// Turtle Ship: E800 + n packs bit n of ports 0-7 (ports 5-7 read 0).
TEST_F(Sidearms, TurtleShipPacksOneBitOfEachPort) {
    vt::Z80BoardScene sc = scene(TURTSHIP);
    sc.reads = {0xE800, 0xE801, 0xE803};
    vt::RunOptions ro;
    ro.frames = 10;
    ro.sound = false;
    ro.color_depth = 16;
    ro.keys = {{3, vt::VK_UP, true}};
    ro.png_device_path = "\\turtship.png";
    vt::RunResult r = vt::run_game("turtship", regions(&driver_turtship, sc), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 0)), 0x1F);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 1)), 0x17);  // port 3's bit 1 defaults to 0
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 2)), 0x1D);  // P1 up held
    EXPECT_NEAR(vt::cpu_word(r, 0, vt::scene_irq_count(sc)), r.frames_run, 1);
    EXPECT_EQ(r.rgb(130, 34), RED);
    EXPECT_EQ(r.rgb(205, 105), GREEN);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/turtship_golden.png"), "");
}

}  // namespace

}  // namespace sidearms_test
