// The Taito L system end to end on synthetic programs: the RAM-page windows
// (video RAM, palette, the empty page), page handlers called only for
// changed bytes, the three interrupt vectors and their timing, ROM banks
// inside and past their region, RAM characters, bank words, sprites, scroll,
// the Horseshoes graphics bank, the YM2203's ports and tones, the golden
// picture and every set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/taitol.h"
#include "boardvideo/taitol.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/taitol_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Taitol : public ::testing::Test {
protected:
    void SetUp() override { taitol_reset_state(); }
    RunResult run(const char* name, const TaitolScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        if (ro.sound && frames < 10) ro.sound = false;
        RunResult r = run_game(name, taitol_images(game_list[find_game(name)], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TaitolWrite one(uint16_t a, uint8_t v) { return {a, {v}}; }

// A bg1 cell (col, row) at window 0 (page 0x18 selected).
uint16_t bg1_cell(int col, int row) { return uint16_t(0xC000 + 2 * col + 128 * row); }

// The palette, bg2 all code 0 (pen 0 = colour 0), scroll of both backgrounds
// to 0, and the windows: 0 background 1, 1 text, 2 sprites and scroll.
TaitolScene base_scene() {
    TaitolScene s;
    s.writes = {taitol_select(0, 0x80), {0xC000, taitol_palette_bytes()}, taitol_select(0, 0x18),
                taitol_select(1, 0x1A), taitol_select(2, 0x1B),
                one(0xE3F4, 0xE4), one(0xE3F5, 0x01), one(0xE3FC, 0xDA), one(0xE3FD, 0x01),
                one(0xFF00, 0x10), one(0xFF01, 0x20), one(0xFF02, 0x30), one(0xFF03, 0x04)};
    return s;
}

TEST_F(Taitol, InterruptVectorsArriveInOrderAndOnTime) {
    TaitolScene s = base_scene();
    s.writes.back() = one(0xFF03, 0x07);
    RunResult r = run("puzznic", s, 6);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(cpu_word(r, 0, taitol_count(k)), r.frames_run, 1) << k;
    // The log: 2 (vector 0x30 at the vblank), 1 (0x20), 0 (0x10), and again.
    const int n = r.cpu_mem(0, TAITOL_LOG_LENGTH);
    ASSERT_GE(n, 6);
    int first = 0;
    while (first < n && r.cpu_mem(0, uint16_t(TAITOL_LOG + 4 * first)) != 2) first++;
    ASSERT_LE(first + 3, n);
    uint16_t loop[3];
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(r.cpu_mem(0, uint16_t(TAITOL_LOG + 4 * (first + i))), 2 - i) << i;
        loop[i] = cpu_word(r, 0, uint16_t(TAITOL_LOG + 4 * (first + i) + 1));
    }
    // The loop counts steadily: 20,000 cycles after the vblank is twice 10,000.
    const double a = loop[1] - loop[0], b = loop[2] - loop[0];
    EXPECT_GT(a, 0);
    EXPECT_NEAR(b / a, 2.0, 0.1);
}

TEST_F(Taitol, OnlyTheEnabledVectorsArrive) {
    TaitolScene s = base_scene();
    s.writes.back() = one(0xFF03, 0x02);
    RunResult r = run("puzznic", s, 6);
    EXPECT_EQ(cpu_word(r, 0, taitol_count(0)), 0);
    EXPECT_NEAR(cpu_word(r, 0, taitol_count(1)), r.frames_run, 1);
    EXPECT_EQ(cpu_word(r, 0, taitol_count(2)), 0);
}

TEST_F(Taitol, RomBanksInsideAndPastTheRegion) {
    struct Case {
        const char* game;
        uint8_t bank;
        uint8_t want;
    };
    for (const Case& c : {Case{"puzznic", 3, 0x33}, Case{"puzznic", 4, 0x44}, Case{"plotting", 3, 0x33},
                          Case{"plotting", 9, 0xFF}}) {
        TaitolScene s = base_scene();
        s.writes.push_back(one(0xFF08, c.bank));
        s.reads = {0x6000, 0x6001, 0xFF08};
        RunResult r = run(c.game, s, 3);
        EXPECT_EQ(r.cpu_mem(0, taitol_copy(0)), c.want) << c.game << " bank " << int(c.bank);
        if (c.want == 0xFF) {
            EXPECT_EQ(r.cpu_mem(0, taitol_copy(1)), 0xFF);
        }
        EXPECT_EQ(r.cpu_mem(0, taitol_copy(2)), c.bank) << "the bank reads back as written";
    }
}

// The sub CPU's 16 KB banks lie above 0x10000 of its 0x30000 region: bank 1
// is inside, bank 9 past it reads 0xFF; both read back as written.
TEST_F(Taitol, SubRomBanksInsideAndPastTheRegion) {
    for (int bank : {1, 9}) {
        TaitolScene s = base_scene();
        s.sub_bank = bank;
        RunResult r = run("champwr", s, 3);
        EXPECT_EQ(r.cpu_mem(0, 0xA804), bank == 1 ? 0x55 : 0xFF) << bank;
        EXPECT_EQ(r.cpu_mem(0, 0xA805), bank) << bank;
    }
}

TEST_F(Taitol, UnknownPageIsEmptyAndLogged) {
    TaitolScene s = base_scene();
    s.writes.push_back(taitol_select(1, 0x25));
    s.writes.push_back(one(0xD010, 0x55));
    s.reads = {0xD010, 0xFF05};
    RunResult r = run("puzznic", s, 3);
    EXPECT_EQ(r.cpu_mem(0, taitol_copy(0)), 0x00) << "the empty page keeps nothing";
    EXPECT_EQ(r.cpu_mem(0, taitol_copy(1)), 0x25);
}

// Background 1 cell (3, 4) changed by a late write through window 0 is the
// only cell fetched again; writing a byte its own value calls no handler.
TEST_F(Taitol, WindowWritesRepaintOneCellAndOnlyWhenChanged) {
    for (bool same : {false, true}) {
        taitol_reset_state();
        TaitolScene s = base_scene();
        s.writes.push_back(one(bg1_cell(3, 4), 0x05));
        s.late = {one(bg1_cell(3, 4), same ? 0x05 : 0x06)};
        std::vector<int32_t> fetches, calls;
        RunOptions ro;
        ro.on_frame = [&] {
            fetches.push_back(taitol_bg1_fetches());
            calls.push_back(taitol_page_handler_calls());
        };
        run("puzznic", s, 8, ro);
        ASSERT_GE(calls.size(), 3u);
        int single = 0;
        for (int32_t f : fetches) single += f == 1;
        EXPECT_EQ(single, same ? 0 : 1) << (same ? "same value" : "new value");
        EXPECT_EQ(calls.back() - calls[calls.size() - 2], 0);
        int grew = 0;
        for (size_t i = 1; i < calls.size(); i++) grew += calls[i] > calls[i - 1] && calls[i - 1] > 0;
        EXPECT_EQ(grew, same ? 0 : 1);
    }
}

TEST_F(Taitol, PaletteBytesGiveFourBitGuns) {
    TaitolScene s;
    s.writes = {one(0xC000, 0x34), one(0xC001, 0x05)};
    RunResult r = run("puzznic", s, 3);
    EXPECT_EQ(r.rgb(100, 100), 0x443355u);
}

// A text cell showing RAM character 1 (colour 1) changes when the 32 bytes
// of character 1 are written through page 0x14 at offsets 0x20-0x3F.
TEST_F(Taitol, RamCharacterRedrawnWithItsTextCells) {
    TaitolScene s = base_scene();
    s.writes.push_back(taitol_select(3, 0x14));
    s.writes.push_back({0xF020, taitol_ram_character(3)});
    for (int col = 0; col < 64; col++) s.writes.push_back({uint16_t(0xD000 + 2 * col + 128 * 10), {1, 0x10}});
    s.late = {{0xF020, taitol_ram_character(7)}};
    s.late_frame = 6;
    std::vector<int32_t> decoded;
    RunOptions ro;
    ro.on_frame = [&] { decoded.push_back(taitol_characters_decoded()); };
    RunResult early = run("puzznic", s, 4, ro);
    EXPECT_EQ(early.rgb(100, 84), taitol_rgb(16 + 3));
    decoded.clear();
    RunResult r = run("puzznic", s, 10, ro);
    EXPECT_EQ(r.rgb(100, 84), taitol_rgb(16 + 7));
    int late = 0;
    for (int32_t d : decoded) late += d > 0 && d <= 32;
    EXPECT_EQ(late, 1) << "character 1 decoded again for each changed byte, on one frame";
}

// Attribute 0x27 with bank word 1 = 5 shows code 0x1700 + byte 0; in
// Horseshoes the graphics bank 2 adds 8 x 1,024 codes.
TEST_F(Taitol, BankWordsAndTheHorseshoesBank) {
    const auto pen = [](uint32_t code) { return taitol_char_pen(code % 16384); };
    TaitolScene s = base_scene();
    s.writes.push_back(one(0xFE01, 5));
    for (int col = 0; col < 64; col++) s.writes.push_back({bg1_cell(col, 6), {0x01, 0x27}});
    RunResult r = run("puzznic", s, 3);
    EXPECT_EQ(r.rgb(100, 52), taitol_rgb(2 * 16 + pen(0x1701)));

    TaitolScene h = base_scene();
    h.writes.push_back(one(0xFE01, 1));
    h.writes.push_back(one(0xB802, 2));
    for (int col = 0; col < 64; col++) h.writes.push_back({bg1_cell(col, 6), {0x01, 0x14}});
    h.reads = {0xFE01};
    RunResult rh = run("horshoes", h, 3);
    EXPECT_EQ(rh.rgb(100, 52), taitol_rgb(16 + pen((1 + 8) * 1024 + 1)));
    EXPECT_EQ(rh.cpu_mem(0, taitol_copy(0)), 1) << "the bank word reads back without the graphics bank";
}

// Sprite 0 (code 3, colour 4, priority 0) at (16, 100); sprite 1 at x 0xFFF8
// is not seen at the left edge: no wrap to negative positions.
TEST_F(Taitol, SpritesAtUnsignedPositions) {
    TaitolScene s = base_scene();
    s.writes.push_back({0xE000, {3, 0, 4, 0, 16, 0, 100, 0, 3, 0, 4, 0, 0xF8, 0xFF, 140, 0}});
    RunResult r = run("puzznic", s, 3);
    expect_probes(r, {{20, 104, taitol_rgb(4 * 16 + taitol_sprite_pen(3))}, {2, 144, taitol_rgb(0)}}, "sprites");
}

TEST_F(Taitol, BackgroundScrollFollowsItsBase) {
    struct Case {
        const char* game;
        int base;
    };
    for (const Case& c : {Case{"puzznic", 484}, Case{"cachat", 535}}) {
        TaitolScene s = base_scene();
        // Column 10 marked; the scroll word leaves the layer 8 pixels off 0.
        for (int row = 0; row < 32; row++) s.writes.push_back({bg1_cell(10, row), {0x40, 0x10}});
        const int word = c.base - 8;
        s.writes.push_back(one(0xE3F4, uint8_t(word)));
        s.writes.push_back(one(0xE3F5, uint8_t(word >> 8)));
        RunResult r = run(c.game, s, 3);
        const uint32_t mark = taitol_rgb(16 + taitol_char_pen(0x40));
        int x = 0;
        while (x < 320 && r.rgb(x, 100) != mark) x++;
        EXPECT_EQ(x, 72) << c.game << ": column 10 moved 8 pixels left";
    }
}

TEST_F(Taitol, YmPortsAndTones) {
    TaitolScene s = base_scene();
    // SSG tone A at period 100; then port A (select 0 and 1) and port B.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
        s.writes.push_back(one(0xA000, reg)), s.writes.push_back(one(0xA001, value));
    s.writes.push_back(one(0xA000, 15));
    s.reads = {0xA001, 0xA003};
    RunOptions ro;
    ro.keys = {{2, VK_UP, true}};
    RunResult r = run("puzznic", s, 20, ro);
    EXPECT_EQ(r.cpu_mem(0, taitol_copy(0)), 0xF7) << "port B select 0: input port 2, up";
    EXPECT_EQ(r.cpu_mem(0, taitol_copy(1)), 0xFF) << "port B select 1: input port 3";
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 3000000.0, 0.5);

    TaitolScene p = base_scene();
    p.writes.push_back(one(0xA000, 14));
    p.reads = {0xA001, 0xA003};
    RunResult rp = run("palamed", p, 3);
    EXPECT_EQ(rp.cpu_mem(0, taitol_copy(0)), 0xFF) << "select 0: the dip switches, all off";
    EXPECT_EQ(rp.cpu_mem(0, taitol_copy(1)), 0xFF) << "select 1 has no reader";
}

TaitolScene picture() {
    TaitolScene s = base_scene();
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col++)
            if ((row + col) % 7 == 0) s.writes.push_back({bg1_cell(col, row), {uint8_t(4 * (1 + col % 4)), 0x20}});
    s.writes.push_back({0xE000, {3, 0, 4, 0, 100, 0, 120, 0}});
    s.writes.push_back(taitol_select(3, 0x14));
    s.writes.push_back({0xF020, taitol_ram_character(9)});
    for (int col = 4; col < 12; col++) s.writes.push_back({uint16_t(0xD000 + 2 * col + 128 * 20), {1, 0x30}});
    return s;
}

TEST_F(Taitol, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\puzznic.png";
    RunResult r = run("puzznic", picture(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/puzznic_golden.png"), "");
}

TEST_F(Taitol, EverySetStartsWithItsInterrupts) {
    for (const char* name :
         {"fhawk", "raimais", "champwr", "champwru", "champwrj", "puzznic", "plotting", "palamed", "horshoes", "cachat"}) {
        taitol_reset_state();
        RunResult r = run(name, base_scene(), 4);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_NEAR(cpu_word(r, 0, taitol_count(2)), r.frames_run, 1) << name;
        const std::string n = name;
        if (n == "fhawk") {
            EXPECT_NEAR(cpu_word(r, 0, 0x8800), r.frames_run, 1) << "sub IRQs";
        }
        if (n == "raimais") {
            EXPECT_NEAR(cpu_word(r, 1, 0xC000), r.frames_run, 1) << "sub IRQs";
        }
        if (n == "champwr") {
            EXPECT_NEAR(cpu_word(r, 0, 0xA800), r.frames_run, 1) << "sub IRQs";
        }
    }
}

}  // namespace
