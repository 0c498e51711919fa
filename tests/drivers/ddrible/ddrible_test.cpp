// The Double Dribble board end to end: the two interrupt enables, the RAMs
// the three CPUs share, the program bank and its empty sockets, the speech
// lines and the filters on the YM2203's port A, the YM2203 tone, the layers'
// codes, flips, banks and scrolls, both sprite lists, the golden picture and
// the set.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardvideo/ddrible.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/streams.h"
#include "drivers/ddrible.h"
#include "soundchips/vlm5030.h"
#include "support/board_harness.h"
#include "support/ddrible_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/rc_filter_checks.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

RunResult run_ddrible(const RegionImages& images, int frames, RunOptions ro = {}) {
    ddrible_reset_state();
    ro.frames = frames;
    RunResult r = run_game("ddribble", images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunResult run_ddrible(const DdribleScene& s, int frames = 4, bool sound = false) {
    RunOptions ro;
    ro.sound = sound;
    return run_ddrible(ddrible_images(s), frames, ro);
}

int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

TEST(DdribleBoard, EachCpuIsInterruptedOnlyOnceBit1ReachesItsEnable) {
    struct Case {
        uint8_t main_irq, sub_irq;
    };
    // The first case leaves both enables set: the machine start clears them.
    for (const Case& c : {Case{0x02, 0x02}, Case{0x00, 0x00}, Case{0x02, 0x00}, Case{0xFD, 0xFF}}) {
        DdribleScene s;
        s.main_irq = c.main_irq;
        s.sub_irq = c.sub_irq;
        RunResult r = run_ddrible(s, 5);
        const int main_firq = word(r, m6809_firq_count(ddrible_main_program(s)));
        const int sub_firq = word(r, 0x4000 + m6809_firq_count(ddrible_sub_program(s)));
        EXPECT_NEAR(main_firq, (c.main_irq & 2) ? 5 : 0, 1) << int(c.main_irq);
        EXPECT_NEAR(sub_firq, (c.sub_irq & 2) ? 5 : 0, 1) << int(c.sub_irq);
        EXPECT_EQ(word(r, m6809_irq_count(ddrible_main_program(s))), 0);
        EXPECT_EQ(word(r, m6809_nmi_count(ddrible_main_program(s))), 0);
    }
}

TEST(DdribleBoard, SharedRamsJoinTheThreeCpus) {
    DdribleScene s;
    s.sub_steps = {step_write(0x0123, 0x5A)};
    s.main_steps = {step_write(0x4200, 0x77)};
    s.sound_steps = {step_write(0x0100, 0xA5)};
    s.main_late = {step_copy(0x4123, 0x7810)};
    s.sub_late = {step_copy(0x2100, 0x0124), step_copy(0x0200, 0x0125), step_write(0x2101, 0x3C)};
    RunResult r = run_ddrible(s, 4);
    EXPECT_EQ(r.cpu_mem(0, 0x7810), 0x5A);  // second CPU 0x0123 -> main CPU 0x4123
    EXPECT_EQ(r.cpu_mem(0, 0x4124), 0xA5);  // sound CPU 0x0100 -> second CPU 0x2100
    EXPECT_EQ(r.cpu_mem(0, 0x4125), 0x77);  // main CPU 0x4200 -> second CPU 0x0200
    EXPECT_EQ(r.cpu_mem(2, 0x0101), 0x3C);  // second CPU 0x2101 -> sound CPU 0x0101
}

TEST(DdribleBoard, BankWindowMapsFiveBanksAndEmptySocketsReadFF) {
    DdribleScene s;
    // Bank values and what their first and last bytes read; 0x14 keeps its low
    // four bits (bank 4, the region's last bytes).
    const struct {
        uint8_t value, first, last;
    } cases[] = {{0x03, 0x13, 0x23}, {0x00, 0x10, 0x20}, {0x14, 0x14, 0x24}, {0x05, 0xFF, 0xFF}, {0x0F, 0xFF, 0xFF}};
    uint16_t at = 0x7810;
    for (const auto& c : cases) {
        add(s.main_steps, {step_write(0x8000, c.value), step_copy(0x8000, at), step_copy(0x9FFF, at + 1)});
        at += 2;
    }
    // A write through the empty socket is dropped.
    add(s.main_steps, {step_write(0x9000, 0x12), step_copy(0x9000, at)});
    RegionImages images = ddrible_images(s);
    for (int n = 0; n < 5; n++) {
        images[MEMREGION_CPU1][0x10000 + 0x2000 * n] = static_cast<uint8_t>(0x10 + n);
        images[MEMREGION_CPU1][0x11FFF + 0x2000 * n] = static_cast<uint8_t>(0x20 + n);
    }
    RunOptions ro;
    ro.sound = false;
    RunResult r = run_ddrible(images, 2, ro);
    at = 0x7810;
    for (const auto& c : cases) {
        EXPECT_EQ(r.cpu_mem(0, at), c.first) << int(c.value);
        EXPECT_EQ(r.cpu_mem(0, at + 1), c.last) << int(c.value);
        at += 2;
    }
    EXPECT_EQ(r.cpu_mem(0, at), 0xFF);
}

TEST(DdribleSound, PortAPicksTheSpeechRomHalfAndDrivesTheStartLine) {
    struct Case {
        uint8_t raise, lower;  // port A bytes; lower 0xFF: none
        bool speaks;
    };
    // Phrase 0 of the upper half is voiced, of the lower half ends at once;
    // start raised and held keeps the chip busy without a sound.
    for (const Case& c : {Case{0x28, 0x08, true}, Case{0x20, 0x00, false}, Case{0x28, 0xFF, false}}) {
        DdribleScene s;
        s.sound_steps = {step_write(0x3000, 0x00)};
        add(s.sound_steps, ddrible_ym(7, 0x7F));
        add(s.sound_steps, ddrible_ym(14, c.raise));
        if (c.lower != 0xFF) add(s.sound_steps, ddrible_ym(14, c.lower));
        int busy = 0;
        RunOptions ro;
        ro.on_frame = [&] { busy = VLM5030_busy_line_r(); };
        RunResult r = run_ddrible(ddrible_images(s), 8, ro);
        const double level = rms(ac_part(r.pcm, 0));
        if (c.speaks) {
            EXPECT_GT(level, 20.0) << int(c.raise);
        } else {
            EXPECT_LT(level, 1.0) << int(c.raise);
        }
        if (c.lower == 0xFF) {
            EXPECT_EQ(busy, 1);  // at the last frame
        }
    }
}

TEST(DdribleSound, Ym2203ToneHasItsPeriod) {
    DdribleScene s;
    for (const auto& [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
        add(s.sound_steps, ddrible_ym(reg, value));
    RunResult r = run_ddrible(s, 6, true);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 3580000.0, 0.3);
}

// YM2203 port A bits 0-2 each switch a 150 nF capacitor onto the RC filter
// (1 k || (2.2 k + 1 k)) of SSG channel A, B, C in turn. A 1.5 kHz tone keeps
// the filter's gain of its level.
TEST(DdribleSound, EachPortABitFiltersItsOwnChannel) {
    struct Case {
        int channel;
        uint8_t bits;
        double farads;
    };
    const Case cases[] = {{0, 0x00, 0}, {0, 0x01, 150e-9}, {0, 0x06, 0}, {2, 0x00, 0}, {2, 0x04, 150e-9}, {2, 0x03, 0}};
    const uint8_t period = 75;
    const double hz = 3580000.0 / (32 * period);
    FilterShares shares(hz, 1000, 2200, 1000);
    for (const Case& c : cases) {
        stream_rc_filters_reset();
        DdribleScene s;
        const uint8_t enable = static_cast<uint8_t>(0x40 | 0x38 | (7 & ~(1 << c.channel)));
        for (const auto& [reg, value] : {std::pair<uint8_t, uint8_t>{7, enable},
                                         {14, c.bits},
                                         {static_cast<uint8_t>(2 * c.channel), period},
                                         {static_cast<uint8_t>(2 * c.channel + 1), 0},
                                         {static_cast<uint8_t>(8 + c.channel), 15}})
            add(s.sound_steps, ddrible_ym(reg, value));
        RunResult r = run_ddrible(s, 20, true);
        ASSERT_EQ(r.pcm_rate, 11025);
        EXPECT_TRUE(shares(r.pcm, r.pcm_rate, c.farads, c.bits == 0))
            << "channel " << c.channel << " bits " << int(c.bits);
    }
}

TEST(DdribleScreen, TileCodesFlipsAndBanks) {
    DdribleScene s;
    s.main_steps = {step_write(0x0003, 0x02), step_write(0x0803, 0x03)};
    add(s.main_steps, ddrible_cell(DDRIBLE_FG, 10, 8, 0x05, 0x20));  // bank 2 + bit 5: 0xC05, flipped in y
    add(s.main_steps, ddrible_cell(DDRIBLE_FG, 12, 8, 0x06, 0x50));  // bank 2 + 0x100: 0x906, flipped in x
    add(s.main_steps, ddrible_cell(DDRIBLE_BG, 12, 12, 0x07, 0xA0));  // bank 6 + bit 5 + 0x200: 0x1E07
    add(s.main_steps, ddrible_cell(DDRIBLE_BG, 14, 12, 0x08, 0x00));
    RunResult r = run_ddrible(s, 3);
    EXPECT_EQ(r.rgb(80, 71), ddrible_fg_rgb(15));
    EXPECT_EQ(r.rgb(84, 66), ddrible_fg_rgb(ddrible_tile_pen(0xC05, 4, 4)));
    EXPECT_EQ(r.rgb(103, 64), ddrible_fg_rgb(15));
    EXPECT_EQ(r.rgb(100, 68), ddrible_fg_rgb(ddrible_tile_pen(0x906, 4, 4)));
    EXPECT_EQ(r.rgb(96, 103), ddrible_bg_rgb(15));
    EXPECT_EQ(r.rgb(100, 98), ddrible_bg_rgb(ddrible_tile_pen(0x1E07, 4, 4)));
    // An empty foreground cell lets the background through.
    EXPECT_EQ(r.rgb(116, 100), ddrible_bg_rgb(ddrible_tile_pen(0x1808, 4, 4)));
}

TEST(DdribleScreen, OnlyABankChangeFetchesTheTilesAgain) {
    for (uint8_t again : {0x02, 0x00}) {
        DdribleScene s;
        s.main_steps = {step_write(0x0003, 0x02)};
        s.main_late = {step_write(0x0003, again)};
        std::vector<uint32_t> fetches;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] { fetches.push_back(ddrible_tile_fetches); };
        run_ddrible(ddrible_images(s), 4, ro);
        // Device frames before the game's first count none; its first frame
        // fetches every visible tile.
        uint32_t first = 0;
        for (uint32_t f : fetches)
            if (!first) first = f;
        ASSERT_GT(first, 0u);
        const uint32_t later = fetches.back() - first;
        if (again == 0x02) {
            EXPECT_EQ(later, 0u);
        } else {
            EXPECT_GT(later, 0u);
        }
    }
}

TEST(DdribleScreen, ScrollLowByteThenBit8) {
    for (bool clear : {false, true}) {
        DdribleScene s;
        s.main_steps = {step_write(0x0001, 0x34), step_write(0x0002, 0x01)};
        if (clear) s.main_steps.push_back(step_write(0x0002, 0x00));
        add(s.main_steps, ddrible_cell(DDRIBLE_FG, 40, 8, 0x05, 0x00));  // map x 320
        add(s.main_steps, ddrible_cell(DDRIBLE_FG, 10, 8, 0x06, 0x00));  // map x 80
        RunResult r = run_ddrible(s, 3);
        EXPECT_EQ(ddrible_fg_scroll, clear ? 0x034 : 0x134);
        if (clear) {
            EXPECT_EQ(r.rgb(28, 64), ddrible_fg_rgb(15));  // 80 - 0x34
        } else {
            EXPECT_EQ(r.rgb(12, 64), ddrible_fg_rgb(15));  // 320 - 0x134
        }
    }
}

TEST(DdribleScreen, SpriteListsSkipsSquaresAndOrder) {
    DdribleScene s;
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST1, 0, 0x21, 0x00, 15, 40, 0x00));  // y 15: hidden
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST1, 1, 0x22, 0x00, 16, 80, 0x00));
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST1, 2, 0x23, 0x00, 40, 120, 0x01));  // b4 bit 0: hidden
    // Flipped 32 x 32 of code 0x140, colour 3: 0x141 and 0x143 on the left.
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST2, 0, 0x40, 0x31, 100, 150, 0x30));
    // The second list covers the first, a later entry an earlier one.
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST1, 3, 0x24, 0x00, 60, 40, 0x00));
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST1, 4, 0x25, 0x00, 60, 44, 0x00));
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST2, 1, 0x26, 0x20, 60, 52, 0x00));
    RunResult r = run_ddrible(s, 3);
    EXPECT_EQ(r.rgb(40, 16), ddrible_bg_rgb(0));
    EXPECT_EQ(r.rgb(41, 20), ddrible_bg_rgb(0));
    EXPECT_EQ(r.rgb(80, 16), ddrible_list1_rgb(15));
    EXPECT_EQ(r.rgb(124, 44), ddrible_bg_rgb(0));
    EXPECT_EQ(r.rgb(181, 100), ddrible_list2_rgb(3, 15));
    EXPECT_EQ(r.rgb(170, 105), ddrible_list2_rgb(3, ddrible_sprite_pen(0x140, 4, 4)));
    EXPECT_EQ(r.rgb(170, 121), ddrible_list2_rgb(3, ddrible_sprite_pen(0x142, 4, 4)));
    EXPECT_EQ(r.rgb(155, 105), ddrible_list2_rgb(3, ddrible_sprite_pen(0x141, 4, 4)));
    EXPECT_EQ(r.rgb(155, 121), ddrible_list2_rgb(3, ddrible_sprite_pen(0x143, 4, 4)));
    EXPECT_EQ(r.rgb(42, 64), ddrible_list1_rgb(ddrible_sprite_pen(0x24, 4, 4)));
    EXPECT_EQ(r.rgb(48, 64), ddrible_list1_rgb(ddrible_sprite_pen(0x25, 4, 4)));
    EXPECT_EQ(r.rgb(56, 64), ddrible_list2_rgb(2, ddrible_sprite_pen(0x26, 4, 4)));
}

TEST(DdribleScreen, GoldenPicture) {
    DdribleScene s;
    s.main_steps = {step_write(0x0803, 0x01), step_write(0x0800, 8), step_write(0x0801, 12)};
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 34; col += 3) {
            add(s.main_steps, ddrible_cell(DDRIBLE_BG, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                           static_cast<uint8_t>((col % 4) << 4)));
            if ((row + col) % 5 == 0)
                add(s.main_steps, ddrible_cell(DDRIBLE_FG, col + 1, row, static_cast<uint8_t>(0x30 + row), 0x10));
        }
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST1, 0, 0x10, 0x00, 60, 60, 0x10));
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST1, 1, 0x20, 0x00, 120, 30, 0x20));
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST2, 0, 0x30, 0x51, 90, 140, 0x30));
    add(s.main_steps, ddrible_sprite(DDRIBLE_LIST2, 1, 0x40, 0xA2, 180, 200, 0x00));
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\ddribble.png";
    RunResult r = run_ddrible(ddrible_images(s), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ddribble_golden.png"), "");
}

TEST(DdribleFamily, SetStartsAndInputsReachRam) {
    RunOptions ro;
    ro.keys = {{1, VK_COIN1, true}, {1, VK_RIGHT, true}};
    ro.sound = false;
    DdribleScene s;
    RunResult r = run_ddrible(ddrible_images(s), 4, ro);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    // Ports 3, 0, 1, 2, 4, 5 as the second CPU reads them, seen through the shared RAM.
    const uint8_t want[6] = {0xFF, 0xFD, 0xFF, 0xFE, 0x40, 0xF5};
    for (size_t i = 0; i < 6; i++) EXPECT_EQ(r.cpu_mem(0, 0x4000 + m6809_copy(ddrible_sub_program(s), i)), want[i]) << i;
    EXPECT_EQ(input_list_problem(input_ports_ddribble), "");
}

}  // namespace
