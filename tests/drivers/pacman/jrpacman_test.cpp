// The Jr. Pac-Man board end to end: the scrolling playfield with its column
// colours, the fixed status columns, the palette and colour-table banks,
// sprites (entry 0 hidden, entries 1-2 a line lower, behind the background
// when asked), interrupts, inputs and sound.
#include <gtest/gtest.h>

#include <string>

#include "support/board_harness.h"
#include "support/golden.h"
#include "support/pacman_scenes.h"

namespace {

using namespace vt;

// What the synthetic program writes at a video RAM offset (mirrors the scene).
uint8_t video(uint32_t o) {
    const uint32_t row = o / 32, col = o % 32;
    if (row == 0) return static_cast<uint8_t>((col * 7 + 3) % 32);
    if (row == 1) return 0;
    if (o == JR_MARKER_OFFSET) return 4;
    if (row == 10 && col >= 10 && col < 16) return 0;
    if (row >= 60) return scene_colour(o);
    return static_cast<uint8_t>(1 + o % 3);
}

// The colour of colour code (with bank terms) and pen.
uint32_t jr_colour(int code, int pen) {
    const int entry = 4 * code + pen;
    const uint8_t v = scene_lookup((entry % 256) / 4, pen);
    return jr_rgb(entry < 256 ? v : (v ? v + 0x10 : 0));
}

// The expected colour at screen cell (col, row) for a scroll and bank terms (no flip).
uint32_t expected_cell(int col, int row, int scroll, int banks) {
    if (col >= 2 && col <= 33) {
        const int y = (row * 8 + 4 + 16 + scroll) % 448;
        const uint32_t o = static_cast<uint32_t>((y / 8) * 32 + col - 2);
        const int tile = video(o);
        return jr_colour((video(static_cast<uint32_t>(col - 2)) & 0x1F) + banks, tile_pen(tile, 4, (y % 8)));
    }
    const int vrow = col >= 34 ? col + 22 : col + 58;
    const uint32_t o = static_cast<uint32_t>(vrow * 32 + row + 2);
    return jr_colour((video(o + 0x80) & 0x1F) + banks, video(o));
}

RunResult run_jr(const SceneOptions& o, int frames = 20, std::vector<KeyEvent> keys = {},
                 const std::string& png = "") {
    RunOptions ro;
    ro.frames = frames;
    ro.keys = std::move(keys);
    ro.png_device_path = png;
    RunResult r = run_game("jrpacman", jrpacman_images(o), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(JrPacmanScreen, PlayfieldScrollsUnderFixedStatusColumnsInBankedColours) {
    struct Case {
        uint8_t scroll, palette_bank, colortable_bank;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{37, 1, 0}, Case{200, 0, 1}, Case{5, 1, 1}}) {
        SceneOptions o;
        o.scroll = c.scroll;
        o.palette_bank = c.palette_bank;
        o.colortable_bank = c.colortable_bank;
        RunResult r = run_jr(o);
        const int banks = 0x20 * c.colortable_bank + 0x40 * c.palette_bank;
        int wrong = 0;
        for (int row = 0; row < 28; row++)
            for (int col = 0; col < 36; col++) {
                const uint32_t want = expected_cell(col, row, c.scroll, banks);
                if (r.rgb(col * 8 + 4, row * 8 + 4) != want && wrong++ < 5)
                    ADD_FAILURE() << "scroll " << int(c.scroll) << " cell " << col << "," << row;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(JrPacmanScreen, FlipScreenTurnsPlayfieldAndStatusColumnsRound) {
    SceneOptions o;
    o.flip = true;
    RunResult r = run_jr(o);
    int wrong = 0;
    for (int row = 0; row < 28; row++)
        for (int col = 0; col < 36; col++)
            if (r.rgb(col * 8 + 3, row * 8 + 3) != expected_cell(35 - col, 27 - row, 0, 0) && wrong++ < 5)
                ADD_FAILURE() << "cell " << col << "," << row;
    EXPECT_EQ(wrong, 0);
}

TEST(JrPacmanScreen, SpritesSkipEntryZeroAndCanHideBehindTheBackground) {
    for (uint8_t priority : {0, 1}) {
        SceneOptions o;
        o.sprites.resize(8);
        o.sprites[0] = {2, 4, false, false, 172, 111};  // never shown
        o.sprites[1] = {1, 2, false, false, 142, 111};  // (130, 81): one line lower than the others
        o.sprites[7] = {1, 2, false, false, 112, 111};  // (160, 80)
        // Over playfield row 10, columns 10-15 (black cells, screen y 64-71) and the row below.
        o.sprites[6] = {2, 3, false, false, 172 - 12, 31 + 60};  // (112, 60) to (127, 75)
        o.bg_priority = priority;
        RunResult r = run_jr(o);
        EXPECT_EQ(r.rgb(100, 80), expected_cell(100 / 8, 80 / 8, 0, 0)) << "entry 0";
        if (!priority) {
            EXPECT_EQ(r.rgb(130, 81), jr_colour(2, 3)) << "entry 1";
            EXPECT_EQ(r.rgb(131, 81), jr_colour(2, 1)) << "entry 1";
            EXPECT_EQ(r.rgb(160, 80), jr_colour(2, 3)) << "entry 7";
        } else {
            // Over coloured characters a sprite behind the background is hidden.
            EXPECT_EQ(r.rgb(130, 81), expected_cell(130 / 8, 81 / 8, 0, 0)) << "entry 1";
        }
        // Screen y 64-71 shows playfield line 80-87: row 10, black; y 72-75 does not.
        EXPECT_EQ(r.rgb(120, 66), jr_colour(3, 2)) << int(priority);
        if (priority)
            EXPECT_EQ(r.rgb(120, 74), expected_cell(15, 9, 0, 0));
        else
            EXPECT_EQ(r.rgb(120, 74), jr_colour(3, 2));
    }
}

TEST(JrPacmanScreen, GoldenPicture) {
    SceneOptions o;
    o.scroll = 21;
    o.sprites.resize(8);
    o.sprites[7] = {1, 2, false, false, 172, 81};
    o.sprites[3] = {2, 7, true, false, 90, 151};
    RunResult r = run_jr(o, 10, {}, "\\jrpacman.png");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/jrpacman_golden.png"), "");
}

TEST(JrPacmanBoard, InterruptsCountFramesInputsReachRamAndTheToneSounds) {
    RunResult r = run_jr(SceneOptions{}, 60, {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {12, VK_RIGHT, true},
                                              {16, VK_RIGHT, false}});
    SynthProgram p = jrpacman_program(SceneOptions{});
    EXPECT_EQ(r.frames_run, 60);
    EXPECT_EQ(r.mem(p.counter) | r.mem(p.counter + 1) << 8, 60);
    EXPECT_EQ(r.mem(sticky_address(p, 0)), 0xFF & ~0x24);  // right (bit 2) and coin 1 (bit 5)
    const double want = 11025.0 / (4817.0 * 96000.0 / 1048576.0);
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.01);
}

TEST(JrPacmanBoard, SpeedupPatchRestoresTheOriginalByte) {
    for (auto [rom, want] : {std::pair<uint8_t, uint8_t>{0x01, 0xBE}, {0xBE, 0xBE}, {0x02, 0x02}}) {
        SceneOptions o;
        o.rom_bytes = {{0x180B, rom}};
        RunResult r = run_jr(o, 5);
        EXPECT_EQ(r.mem(0x180B), want) << int(rom);
    }
}

}  // namespace
