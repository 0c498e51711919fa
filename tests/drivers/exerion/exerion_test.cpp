// The Exerion board end to end: the coin's NMI and nothing else, sprites
// of both sizes and heights with the 8-byte big entries, the tile and
// colour bits of byte 2, characters with their banks, the graphics
// regrouping, the AY-3-8910s, the input list and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/exerion.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/exerion.h"
#include "support/board_harness.h"
#include "support/exerion_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

class Exerion : public ::testing::Test {
protected:
    void SetUp() override { exerion_reset_state(); }
    RunResult run(const ExerionScene& s, int frames = 4, RunOptions ro = {}, const char* game = "exerion") {
        ro.frames = frames;
        exerion_reset_state();
        RunResult r = run_game(game, exerion_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// A coin held for several frames is one NMI; the IRQ, though enabled, never
// comes. The first AY plays tone A at its period.
TEST_F(Exerion, CoinNmiOnlyAndAyTone) {
    ExerionScene s;
    s.main.pokes = {{0xD000, 0}, {0xD001, 100}, {0xD000, 1}, {0xD001, 0}, {0xD000, 7}, {0xD001, 0x3E},
                    {0xD000, 8}, {0xD001, 0x0F}};
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {8, VK_COIN1, false}};
    RunResult r = run(s, 16, ro);
    EXPECT_EQ(cpu_word(r, 0, scene_nmi_count(s.main)), 1);
    EXPECT_EQ(cpu_word(r, 0, scene_irq_count(s.main)), 0);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1666666.0, 0.5);
}

// Entry 0 is big (8 bytes), so bytes 4-7 are not an entry: the decoy there
// never shows. Entry 8 has byte 2 = 0x0F: the marker tile 0xF0 in colour
// 8. Entry 12 is two tiles tall: tile 3 below tile 2.
TEST_F(Exerion, SpritesSizesAndEntries) {
    ExerionScene s;
    s.videoreg = 0x40;  // sprite palette bank 1
    s.sprites = {0x10, 155, 0x10, 50,   0x00, 55, 0x20, 150,  //
                 0x00, 155, 0x0F, 100,  0x08, 100, 0x20, 30};
    RunResult r = run(s);
    // Big sprite: tile 1 (pen 2) doubled, 32x32 at (172, 100).
    EXPECT_EQ(r.rgb(172 + 30, 100 + 30), exerion_rgb(true, 16, 2));
    EXPECT_EQ(r.rgb(372 + 2, 200 + 2), r.rgb(400, 230)) << "the decoy at bytes 4-7";
    EXPECT_EQ(r.rgb(272 + 2, 100 + 2), exerion_rgb(true, 16 + 8, 1));
    EXPECT_EQ(r.rgb(272 + 10, 100 + 2), exerion_rgb(true, 16 + 8, 2));
    EXPECT_EQ(r.rgb(272 + 2, 100 + 10), exerion_rgb(true, 16 + 8, 3));
    EXPECT_EQ(r.rgb(132 + 4, 155 + 4), exerion_rgb(true, 16, 3)) << "tile 2 on top";
    EXPECT_EQ(r.rgb(132 + 4, 171 + 4), exerion_rgb(true, 16, 1)) << "tile 3 below";
}

// Characters: the marker in colour byte >> 4, the character bank adding
// 256 and the palette bank 16 colour codes.
TEST_F(Exerion, CharactersAndBanks) {
    struct Case {
        uint8_t videoreg;
        int code;
        uint8_t top_left, bottom;
    } cases[] = {{0x00, 0, 1, 3}, {0x0A, 16 + 0, 1, 1}};
    for (const Case& c : cases) {
        ExerionScene s;
        s.videoreg = c.videoreg;
        s.chars = {{10 * 64 + 20, 0x05}};  // tile 5 (bank 1: 0x105, solid 0x105 % 3 + 1 = 1)
        RunResult r = run(s);
        EXPECT_EQ(r.rgb(160 + 1, 80 + 1), exerion_rgb(false, c.code, c.top_left)) << int(c.videoreg);
        EXPECT_EQ(r.rgb(160 + 5, 80 + 6), exerion_rgb(false, c.code, c.bottom)) << int(c.videoreg);
    }
}

// The packed ROMs decode to the intended elements: the pens each element
// uses, in every set (the drawn ones are also checked by the pictures).
TEST_F(Exerion, PackedGraphicsDecodeToTheIntendedPens) {
    std::vector<std::string> problems;
    bool seen = false;
    RunOptions ro;
    ro.on_frame = [&] {
        if (seen || !Machine || !Machine->gfx[2]) return;
        seen = true;
        const struct {
            int set, size;
            uint8_t (*pen)(int, int, int);
        } sets[] = {{0, 8, exerion_char_pen}, {1, 32, exerion_big_pen}, {2, 16, exerion_sprite_pen}};
        for (const auto& st : sets) {
            const GraphicsSet* g = Machine->gfx[st.set];
            for (int t = 0; t < g->total_elements; t++) {
                uint32_t want = 0;
                for (int y = 0; y < st.size; y++)
                    for (int x = 0; x < st.size; x++) want |= 1u << st.pen(t, x, y);
                if (g->pen_usage[t] != want)
                    problems.push_back("set " + std::to_string(st.set) + " tile " + std::to_string(t));
            }
        }
    };
    run(ExerionScene{}, 2, ro);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(problems.empty()) << problems.size() << " first " << (problems.empty() ? "" : problems[0]);
}

TEST_F(Exerion, InputListAndEntries) {
    EXPECT_EQ(input_list_problem(input_ports_exerion, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_exerion), 4);
    for (const char* name : {"exeriont", "exerionb"}) {
        RunResult r = run(ExerionScene{}, 2, {}, name);
        EXPECT_EQ(r.frames_run, 2) << name;
    }
}

TEST_F(Exerion, GoldenPicture) {
    ExerionScene s;
    s.videoreg = 0x42;
    s.sprites = {0x10, 155, 0x10, 50, 0x00, 155, 0x0F, 100, 0x88, 100, 0xA0, 30};
    s.chars = {{10 * 64 + 20, 0x05}, {11 * 64 + 21, 0x17}, {25 * 64 + 40, 0x35}};
    RunOptions ro;
    ro.png_device_path = "\\exerion.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/exerion_golden.png"), "");
}

}  // namespace
