// The World Cup 90 board end to end on synthetic programs: sprite sizes,
// flips and priorities, the layer code bits, the redraw of written cells
// only, the banks and shared RAM of both main CPUs, interrupts, commands and
// inputs, the two YM2203s, the golden picture and the set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/wc90.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/wc90.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

class Wc90 : public ::testing::Test {
protected:
    void SetUp() override { wc90_video_reset_state(); }
    RunResult run(const Z80BoardScene& main, const Z80BoardScene& sub, int frames, RunOptions ro = {},
                  const Wc90Sound& sound = {}) {
        ro.frames = frames;
        RunResult r = run_game("wc90", wc90_images(game_list[find_game("wc90")], main, sub, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    RunResult quiet(const Z80BoardScene& main, const Z80BoardScene& sub, int frames) {
        RunOptions ro;
        ro.sound = false;
        return run(main, sub, frames, ro);
    }
};

void sprite(std::vector<uint8_t>& ram, int n, int code, int size, int colour, int priority, int flips, int x, int y) {
    uint8_t* e = &ram[static_cast<size_t>(16 * n)];
    e[0] = uint8_t(flips | 0x04 | priority << 4), e[2] = uint8_t(code << 2), e[3] = uint8_t(code >> 6);
    e[4] = uint8_t(size | colour << 4), e[6] = uint8_t(y), e[7] = uint8_t(y >> 8), e[8] = uint8_t(x),
    e[9] = uint8_t(x >> 8);
}

// The colour of sprite tile `code` at its pixel column x (0-15), drawn with
// flip x or not.
uint32_t sprite_rgb(int colour, int code, int x, bool flip) {
    return tecmo_rgb(16 * colour + wc90_sprite_pen(code, flip ? 15 - x : x));
}

TEST(Wc90SpriteTiles, EightPixelSizesHaveNoTilesAndGroupsComeInFours) {
    Wc90SpriteTile t[16];
    for (int size : {0, 1, 2, 3, 4, 8, 12}) EXPECT_EQ(wc90_sprite_tiles(size, 0x100, t), 0) << size;
    ASSERT_EQ(wc90_sprite_tiles(15, 0x100, t), 16);
    const int want[4][4] = {{0, 1, 4, 5}, {2, 3, 6, 7}, {8, 9, 12, 13}, {10, 11, 14, 15}};  // 64 x 64
    for (const Wc90SpriteTile& k : t) EXPECT_EQ(k.code - 0x100, want[k.row][k.column]) << k.column << "," << k.row;
    ASSERT_EQ(wc90_sprite_tiles(14, 0x100, t), 8);  // 32 x 64: rows of two
    for (const Wc90SpriteTile& k : std::vector<Wc90SpriteTile>(t, t + 8)) EXPECT_EQ(k.code - 0x100, 2 * k.row + k.column);
}

// A 64 x 16 sprite with code 0x100 and flip x shows tile 0x103 mirrored at x
// and 0x100 at x + 48; a 32 x 32 one with flip y shows a + 2, a + 3 on top;
// an 8-pixel size and priority 3 draw nothing; priority 2 lies under the
// fore layer, 1 over it.
TEST_F(Wc90, SpriteSizesFlipsAndPriorities) {
    Z80BoardScene main = wc90_scene(), sub = wc90_sub_scene("wc90");
    std::vector<uint8_t> sprites(0x800, 0), fore(0x800, 0), fore_attr(0x800, 0);
    sprite(sprites, 0, 0x100, 7, 3, 0, 1, 40, 40);    // 64 x 16, flip x
    sprite(sprites, 1, 0x20, 10, 4, 0, 2, 140, 40);   // 32 x 32, flip y
    sprite(sprites, 2, 0x30, 1, 5, 0, 0, 40, 100);    // 16 x 8: nothing
    sprite(sprites, 3, 0x31, 5, 5, 3, 0, 80, 100);    // priority 3: nothing
    sprite(sprites, 4, 0x32, 5, 6, 2, 0, 128, 128);   // under the fore tile
    sprite(sprites, 5, 0x33, 5, 7, 1, 0, 160, 128);   // over it
    for (int j : {8 * 64 + 8, 8 * 64 + 10}) fore[size_t(j)] = 9, fore_attr[size_t(j)] = 0x20;
    sub.blocks.push_back({0xD000, sprites});
    main.blocks.insert(main.blocks.end(), {{0xA000, fore_attr}, {0xA800, fore}});
    RunResult r = quiet(main, sub, 3);
    const uint32_t back = tecmo_rgb(768 + tehkan_pen(0, 16)), fore_rgb = tecmo_rgb(512 + 32 + tehkan_pen(9, 16));
    (void)back;
    expect_probes(r,
                  {{42, 42, sprite_rgb(3, 0x103, 2, true)},
                   {52, 42, sprite_rgb(3, 0x103, 12, true)},
                   {90, 42, sprite_rgb(3, 0x100, 2, true)},
                   {102, 50, sprite_rgb(3, 0x100, 14, true)},
                   {142, 42, sprite_rgb(4, 0x22, 2, false)},
                   {158, 42, sprite_rgb(4, 0x23, 2, false)},
                   {142, 58, sprite_rgb(4, 0x20, 2, false)},
                   {130, 130, fore_rgb},
                   {162, 130, sprite_rgb(7, 0x33, 2, false)}},
                  "sprites");
    EXPECT_EQ(r.rgb(42, 102), r.rgb(20, 200)) << "8-pixel size drawn";
    EXPECT_EQ(r.rgb(82, 102), r.rgb(20, 200)) << "priority 3 drawn";
}

// Code bits 8 and 9 from attribute bits 0 and 1, bit 10 from bit 3 (0x08
// adds 0x400, 0x04 nothing); after the first frame only cells written since
// are drawn again, a write of the value held drawing nothing.
TEST_F(Wc90, LayerCodesAndRedrawOfWrittenCellsOnly) {
    Z80BoardScene main = wc90_scene(), sub = wc90_sub_scene("wc90");
    std::vector<uint8_t> back(0x800, 0), back_attr(0x800, 0);
    back[2 * 64 + 1] = 5, back_attr[2 * 64 + 1] = 0x08;  // at (16, 32)
    back[2 * 64 + 3] = 5, back_attr[2 * 64 + 3] = 0x04;  // at (48, 32)
    back[2 * 64 + 5] = 5, back_attr[2 * 64 + 5] = 0x13;  // at (80, 32), colour 1
    main.blocks.insert(main.blocks.end(), {{0xC000, back_attr}, {0xC800, back}});
    main.late_frame = 5;
    main.late_pokes = {{0xC800 + 3 * 64, 7}, {0xC800 + 3 * 64 + 2, 0}, {0xE800 + 70, 0}};
    int drawn_before = -1;
    RunOptions ro;
    ro.sound = false;
    ro.on_frame = [&] {
        if (current_frame_number() == 4) drawn_before = wc90_cells_drawn;
    };
    RunResult r = run(main, sub, 8, ro);
    expect_probes(r,
                  {{20, 36, tecmo_rgb(768 + tehkan_pen(0x405, 16))},
                   {52, 36, tecmo_rgb(768 + tehkan_pen(5, 16))},
                   {84, 36, tecmo_rgb(768 + 16 + tehkan_pen(0x305, 16))},
                   {4, 52, tecmo_rgb(768 + tehkan_pen(7, 16))}},
                  "layer codes");
    EXPECT_GT(drawn_before, 2 * 0x800);
    EXPECT_EQ(wc90_cells_drawn - drawn_before, 1);
}

// Each main CPU banks its own window and both see one shared RAM.
TEST_F(Wc90, BanksAndSharedRamOnBothMainCpus) {
    Z80BoardScene main = wc90_scene(), sub = wc90_sub_scene("wc90");
    main.pokes = {{0xFCE0, 0x08}, {0xF800, 0x5A}};
    main.reads = {0xF000, 0xF7FF, 0xF801};
    sub.pokes = {{0xFC00, 0x17}, {0xF801, 0xA5}};
    sub.reads = {0xF000, 0xF7FF, 0xF800};
    RunResult r = quiet(main, sub, 4);
    const uint8_t want_main[3] = {0x41, 0x81, 0xA5}, want_sub[3] = {0x62, 0xA2, 0x5A};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(main, i)), want_main[i]) << i;
        EXPECT_EQ(r.cpu_mem(1, board_scene_copy(sub, i)), want_sub[i]) << i;
    }
}

// One IRQ a frame on each main CPU, an NMI on the sound CPU per command, the
// first YM2203's timer as its IRQ; the inputs at their defaults.
TEST_F(Wc90, InterruptsCommandsAndInputs) {
    Z80BoardScene main = wc90_scene(), sub = wc90_sub_scene("wc90");
    main.late_pokes = {{0xFCC0, 0x77}};
    main.reads = {0xFC00, 0xFC02, 0xFC05, 0xFC06, 0xFC07};
    Wc90Sound snd;
    snd.timer = true;
    RunOptions ro;
    ro.keys = {{2, VK_START1, true}};
    RunResult r = run(main, sub, 12, ro, snd);
    EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(main)), r.frames_run, 1);
    EXPECT_NEAR(cpu_word(r, 1, scene_irq_count(sub)), r.frames_run, 1);
    EXPECT_EQ(cpu_word(r, 2, WC90_SOUND_RAM), 1);
    EXPECT_EQ(r.cpu_mem(2, WC90_SOUND_RAM + 5), 0x77);
    EXPECT_GT(cpu_word(r, 2, WC90_SOUND_RAM + 2), 5);
    const uint8_t want[5] = {0xFF, 0xFF, 0xF8, 0xFF, 0x7F};  // start 1 held
    for (size_t i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(main, i)), want[i]) << i;
}

// Tone A of either YM2203 at 6 MHz: the SSG counts at 3 MHz / 16.
TEST_F(Wc90, BothYm2203sPlayTheirTones) {
    for (int chip : {0, 1}) {
        Wc90Sound snd;
        snd.tone_chip = chip;
        RunResult r = run(wc90_scene(), wc90_sub_scene("wc90"), 20, {}, snd);
        const double want = r.pcm_rate * 16.0 * snd.period / 3000000.0;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.02) << chip;
    }
}

TEST_F(Wc90, GoldenPicture) {
    Z80BoardScene main = wc90_scene(), sub = wc90_sub_scene("wc90");
    std::vector<uint8_t> back(0x800), back_attr(0x800), fore(0x800), fore_attr(0x800), text(0x800), text_attr(0x800);
    for (size_t j = 0; j < back.size(); j++) {
        back[j] = uint8_t(1 + j / 64 % 5), back_attr[j] = uint8_t((j / 128 % 16) << 4);
        fore[j] = uint8_t(j % 29 == 0 ? 2 + j % 11 : 0), fore_attr[j] = uint8_t((j % 16) << 4 | (fore[j] ? j & 1 : 0));
        text[j] = uint8_t(j % 37 == 0 ? 1 + j % 30 : 0), text_attr[j] = uint8_t((j % 16) << 4);
    }
    std::vector<uint8_t> sprites(0x800, 0);
    const int sizes[6] = {5, 6, 7, 9, 10, 15};
    for (int k = 0; k < 6; k++) sprite(sprites, k, 0x40 + 16 * k, sizes[k], k + 1, k % 3, k & 3, 16 + 36 * k, 30 + 28 * k);
    main.blocks.insert(main.blocks.end(), {{0xC000, back_attr}, {0xC800, back}, {0xA000, fore_attr}, {0xA800, fore},
                                           {0xE000, text_attr}, {0xE800, text}});
    main.pokes = {{0xFC46, 30}, {0xFC42, 8}, {0xFC26, 12}, {0xFC22, 40}, {0xFC06, 4}};
    sub.blocks.push_back({0xD000, sprites});
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\wc90.png";
    RunResult r = run(main, sub, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/wc90_golden.png"), "");
}

// The sets declare 256 colour codes from colours 256, 512, 768 and 0 of a
// 1,024-entry colour table: each keeps the codes that fit.
TEST_F(Wc90, StartsWithoutChecksumsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    std::vector<int> codes;
    ro.on_frame = [&] {
        codes.clear();
        for (int set = 0; set < 4; set++) codes.push_back(Machine->gfx[set] ? Machine->gfx[set]->total_colors : -1);
    };
    RunResult r = run(wc90_scene(), wc90_sub_scene("wc90"), 2, ro);
    EXPECT_EQ(codes, (std::vector<int>{48, 32, 16, 64}));
    EXPECT_NE(r.output.find("wc90.8c.3"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    EXPECT_GT(r.frames_run, 0);
    ro.on_frame = nullptr;
    ro.omit_files = {"wc90.83.0"};
    RunResult missing = run(wc90_scene(), wc90_sub_scene("wc90"), 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "wc90.83.0"), "");
}

}  // namespace
