// The Zaccaria board end to end on synthetic programs for the Z80 and both
// M6802s: the palette's black columns, the column colours and scrolls, both
// sprite lists and their clip, the dip-switch selector, the PIAs reached by
// the audio CPUs, inputs, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "boardlogic/6821pia.h"
#include "boardvideo/zaccaria.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/zaccaria.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

uint8_t prom_a(int i) { return uint8_t(i * 5 + 3); }
uint8_t prom_b(int i) { return uint8_t(i * 3 + 1); }
uint32_t colour(int i) {
    if ((i & 63) < 8) return 0;
    const uint32_t a = prom_a(i), b = prom_b(i);
    const uint32_t r = 70 * ((a >> 3) & 1) + 83 * ((a >> 2) & 1) + 102 * ((a >> 1) & 1);
    const uint32_t g = 70 * (a & 1) + 83 * ((b >> 3) & 1) + 102 * ((b >> 2) & 1);
    const uint32_t bl = 83 * ((b >> 1) & 1) + 123 * (b & 1);
    return r << 16 | g << 8 | bl;
}

// An M6802 program: DDR A all out, then port A = value, through the PIA at `pia`.
std::vector<uint8_t> pia_program(uint16_t pia, uint8_t value) {
    const uint8_t hi = uint8_t(pia >> 8), lo = uint8_t(pia & 0xFF);
    return {0x86, 0xFF, 0xB7, hi, lo,                      // LDAA #$FF; STAA DDRA
            0x86, 0x04, 0xB7, hi, uint8_t(lo + 1),         // LDAA #$04; STAA CRA
            0x86, value, 0xB7, hi, lo, 0x20, 0xFE};        // LDAA #value; STAA port A; BRA *
}

// Marker (element 1) at column 3, row 10 with colour RAM 0x04 and column 3
// colour 2, scrolled 16 up by a late write; sprite list 1 entry 0 element 2 in
// colour 1 at (100, 100), entry 1 at x 10 (clipped below 17); list 2 entry 0
// element 2 in colour 2 at (150, 60). Dip selector: 0xD0 then `sel`.
RegionImages images(const char* game, uint8_t sel) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    Z80BoardScene s;
    s.ram = 0x7000;
    s.irq_enable = 0x6C07;
    std::vector<uint8_t> video(0x400, 0), col(0x400, 0);
    video[10 * 32 + 3] = 1, col[10 * 32 + 3] = 0x04;
    s.blocks = {{0x6000, video}, {0x6400, col}};
    s.pokes = {{0x6807, 2},
               {0x6840, 142}, {0x6841, 2}, {0x6842, 1}, {0x6843, 99},
               {0x6844, 122}, {0x6845, 2}, {0x6846, 1}, {0x6847, 9},
               {0x6881, 182}, {0x6882, 2}, {0x6883, 2}, {0x6884, 149},
               {0x7802, 0xD0}, {0x7802, sel}};
    s.late_pokes = {{0x6806, 16}};
    s.late_frame = 2;
    s.reads = {0x6E00, 0x6C00, 0x7800, 0x7802};
    build_scene_program(s, im[MEMREGION_CPU1]);
    im[MEMREGION_CPU1].resize(0x10000);
    const std::vector<uint8_t> p1 = pia_program(0x500C, 0x5A), p2 = pia_program(0x0090, 0xA5);
    std::copy(p1.begin(), p1.end(), im[MEMREGION_CPU2].begin() + 0xF000);
    im[MEMREGION_CPU2][0xFFFE] = 0xF0, im[MEMREGION_CPU2][0xFFFF] = 0x00;
    std::copy(p2.begin(), p2.end(), im[MEMREGION_CPU3].begin() + 0xE000);
    im[MEMREGION_CPU3][0xFFFE] = 0xE0, im[MEMREGION_CPU3][0xFFFF] = 0x00;
    const GraphicsDecodeEntry* sets = g->drv->gfxdecodeinfo;
    encode_graphics_set(im[MEMREGION_GFX1], sets[0],
                        [](int c, int x, int) { return c == 1 ? uint8_t(x < 4 ? 1 : 2) : uint8_t(0); });
    encode_graphics_set(im[MEMREGION_GFX1], sets[1], [](int c, int, int) { return c == 2 ? uint8_t(3) : uint8_t(0); });
    for (int i = 0; i < 0x200; i++) im[MEMREGION_PROMS][size_t(i)] = prom_a(i), im[MEMREGION_PROMS][size_t(0x200 + i)] = prom_b(i);
    return im;
}

class Zaccaria : public ::testing::Test {
protected:
    void SetUp() override { zaccaria_reset_state(); }
    void TearDown() override { zaccaria_reset_state(); }
    RunResult run(const char* game, const RegionImages& im, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, im, ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST(ZaccariaPalette, EveryEighthOfEachSixtyFourIsBlack) {
    std::vector<uint8_t> prom(0x400, 0xFF), palette(3 * 512);
    std::vector<uint16_t> table(512);
    zaccaria_palette_init(palette.data(), table.data(), prom.data());
    for (int i : {0, 7, 64, 71, 128, 135, 511 - 63}) EXPECT_EQ(palette[size_t(3 * i)] | palette[size_t(3 * i + 2)], 0) << i;
    EXPECT_EQ(palette[3 * 8], 255);
    EXPECT_EQ(table[32 * 2 + 8 * 1 + 3], 64 * 2 + 2 + 24);
    EXPECT_EQ(table[256 + 32 * 1 + 8 * 3 + 1], 64 + 6 + 1 + 8);
}

TEST(ZaccariaAttributes, OnlyAChangedColourByteMarksItsColumn) {
    std::array<uint8_t, 0x400> dirty{};
    std::array<uint8_t, 0x40> attrs{};
    uint8_t* const saved_cells = video_dirty_cells;
    uint8_t* const saved_attrs = zaccaria_attributesram;
    const int32_t saved_size = videoram_size;
    video_dirty_cells = dirty.data(), zaccaria_attributesram = attrs.data(), videoram_size = 0x400;
    zaccaria_attributes_w(6, 16);  // a scroll byte
    EXPECT_EQ(attrs[6], 16);
    zaccaria_attributes_w(7, 0);  // the colour unchanged
    EXPECT_EQ(dirty[3] + dirty[35], 0);
    zaccaria_attributes_w(7, 2);
    EXPECT_EQ(dirty[3] + dirty[35] + dirty[31 * 32 + 3], 3);
    EXPECT_EQ(dirty[4], 0);
    video_dirty_cells = saved_cells, zaccaria_attributesram = saved_attrs, videoram_size = saved_size;
}

TEST_F(Zaccaria, ColumnColourScrollSpritesAndClip) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("monymony", images("monymony", 0xC0), 4, ro);
    // Colour code (2 x 4) OR 1: group 2, sub-colour 1; the late scroll moved it from y 80 to 64.
    expect_probes(r,
                  {{25, 66, colour(128 + 2 + 8)}, {29, 66, colour(128 + 2 + 16)}, {25, 82, 0},
                   {105, 105, colour(64 + 1 + 24)},                                // list 1, colour 1
                   {16, 125, 0}, {17, 125, colour(64 + 1 + 24)},                   // clipped at x 17
                   {155, 65, colour(128 + 1 + 24)}},                               // list 2, colour 2
                  "picture");
}

TEST_F(Zaccaria, DipSelectorInputsAndTheAudioPias) {
    struct Case {
        uint8_t sel, dips;
    };
    for (const Case& c : {Case{0xC0, 0x05}, Case{0xB0, 0xD6}, Case{0xE0, 0x01}}) {
        RunOptions ro;  // sound on: the audio CPUs run only then
        ro.keys = {{2, VK_COIN1, true}, {2, VK_LEFT, true}, {2, VK_START1, true}};
        int out_a0 = -1, out_a1 = -1;
        ro.on_frame = [&] {
            if (const Pia6821State* p = PIA6821_state(0)) out_a0 = p->out_a;
            if (const Pia6821State* p = PIA6821_state(1)) out_a1 = p->out_a;
        };
        RunResult r = run("monymony", images("monymony", c.sel), 6, ro);
        Z80BoardScene s;
        s.ram = 0x7000;
        EXPECT_NEAR(cpu_word(r, 0, scene_nmi_count(s)), r.frames_run, 1);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), c.dips) << int(c.sel);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), 0xCE);  // coin 1 (bits 4-5 read 0)
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 2)), 0xFE);  // P1 left
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 3)), 0xFE);  // start 1
        EXPECT_EQ(out_a0, 0x5A);
        EXPECT_EQ(out_a1, 0xA5);
    }
}

TEST_F(Zaccaria, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\monymony.png";
    RunResult r = run("monymony", images("monymony", 0xC0), 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/monymony_golden.png"), "");
}

TEST_F(Zaccaria, EntriesStartAMissingCloneFileIsReportedAndTheInputListsAreSound) {
    RunOptions ro;
    ro.sound = false;
    for (const char* game : {"jackrabt", "jackrabs"}) EXPECT_GT(run(game, images(game, 0xC0), 2, ro).frames_run, 0);
    ro.omit_files = {"jackrab2.89.1"};
    RunResult m = run("jackrab2", images("jackrab2", 0xC0), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "jackrab2.89.1"), "");
    EXPECT_GT(m.frames_run, 0);
    EXPECT_EQ(input_list_problem(input_ports_monymony, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_jackrabt, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_monymony), 7);
}

}  // namespace
