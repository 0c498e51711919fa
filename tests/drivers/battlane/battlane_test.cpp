// The Battle Lane board end to end on synthetic programs for both M6809s:
// the bitmap layer's mask, placement and merge at both depths (and the
// flipped path), tiles and sprites, the PROM colours, the two CPUs'
// interrupts under the CPU control byte, the ROM half the game init copies,
// inputs, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/battlane.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/battlane.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6809_board_scene.h"
#include "support/m6809_emitter.h"
#include "support/probes.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

uint8_t prom_byte(int i) { return i == 7 ? 0xFF : uint8_t(i * 7 + 1); }
uint32_t colour(int i) {
    const uint32_t a = prom_byte(i);
    return ((a & 7) * 32) << 16 | (((a >> 3) & 7) * 32) << 8 | ((a >> 6) * 64);
}

// Element 1 a marker (pen 1 left, 2 right), every other element blank.
uint8_t pen(int code, int x, int width) { return code == 1 ? (x < width / 2 ? 1 : 2) : 0; }

RegionImages images(const GameEntry* game, const M6809BoardScene& cpu0, const M6809BoardScene& cpu1) {
    RegionImages im = blank_regions(game);
    const std::vector<uint8_t> p0 = build_m6809_scene(cpu0), p1 = build_m6809_scene(cpu1);
    std::copy(p0.begin(), p0.end(), im[MEMREGION_CPU1].begin() + cpu0.origin);
    std::copy(p1.begin(), p1.end(), im[MEMREGION_CPU2].begin() + cpu1.origin);
    // What the game init copies to CPU 0's 0x4000: LDA #$77; STA $0F00; RTS.
    const uint8_t routine[] = {0x86, 0x77, 0xB7, 0x0F, 0x00, 0x39};
    std::copy(std::begin(routine), std::end(routine), im[MEMREGION_CPU2].begin());
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    // The sprite rows lie 8 bits apart with planes 8 bits apart, so each
    // plane pair shares bits with the next row: the marker's pens keep both
    // planes of a pair equal (3 left, 12 right).
    encode_graphics_set(im[MEMREGION_GFX1], sets[0],
                        [](int c, int x, int) { return c == 1 ? uint8_t(x < 8 ? 3 : 12) : uint8_t(0); });
    encode_graphics_set(im[MEMREGION_GFX2], sets[1], [](int c, int x, int) { return pen(c, x, 16); });
    for (int i = 0; i < 64; i++) im[MEMREGION_PROMS][size_t(i)] = prom_byte(i);
    return im;
}

// CPU 0: mask 7 and 0xFF at bitmap offset 0x0100; mask 6 and 0x0F at 0x0A80
// (column 128, lines 80-87); tile 0x21 the marker in colour 2 from set 1;
// sprite 0 the marker at s0 = s2 = 100; `control` to the CPU control unless
// negative; a call to 0x4000.
M6809BoardScene cpu0_scene(int control = -1) {
    M6809BoardScene s;
    s.origin = 0x8000;
    s.ram = 0x0000;
    s.steps = {step_write(0x1C00, 0x00), step_write(0x2100, 0xFF), step_write(0x1C00, 0x02),
               step_write(0x2A80, 0x0F), step_write(0x1000 + 0x21, 1),  step_write(0x1400 + 0x21, 2 << 1),
               step_write(0x1800, 100),  step_write(0x1801, 0x07),      step_write(0x1802, 100),
               step_write(0x1803, 1)};
    if (control >= 0) s.steps.push_back(step_write(0x1C03, uint8_t(control)));
    s.nmi_steps = {step_copy(0x1C00, m6809_copy(s, 0)), step_copy(0x1C02, m6809_copy(s, 1)),
                   step_copy(0x1C03, m6809_copy(s, 2))};
    s.setup = [](M6809Emitter& e) { e.byte(0xBD), e.byte(0x40), e.byte(0x00); };  // JSR $4000
    return s;
}

M6809BoardScene cpu1_scene() {
    M6809BoardScene s;
    s.origin = 0x8000;
    s.ram = 0x0800;
    return s;
}

class Battlane : public ::testing::Test {
protected:
    void SetUp() override { battlane_reset_state(); }
    void TearDown() override { battlane_reset_state(); }
    RunResult run(const char* game, const M6809BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, images(game_list[find_game(game)], s, cpu1_scene()), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint16_t word(const RunResult& r, uint16_t a) { return uint16_t(r.cpu_mem(0, a) << 8 | r.cpu_mem(0, uint16_t(a + 1))); }

TEST(BattlaneBitmap, MaskFromTheVideoControl) {
    for (auto [ctrl, mask] : {std::pair<uint8_t, int>{0x0E, 7}, {0x00, 7}, {0x02, 6}, {0x0C, 1}, {0xF0, 7}})
        EXPECT_EQ(battlane_bitmap_mask(ctrl), mask) << int(ctrl);
}

TEST_F(Battlane, LayerTilesAndSpritesAtBothDepths) {
    for (int depth : {8, 16}) {
        battlane_reset_state();
        RunOptions ro;
        ro.sound = false;
        ro.color_depth = depth;
        RunResult r = run("battlane", cpu0_scene(), 3, ro);
        const std::string what = "depth " + std::to_string(depth);
        expect_probes(r,
                      {{0, 8, colour(7)}, {0, 15, colour(7)}, {0, 16, 0}, {1, 10, 0},  // 0x0100, off the visible area
                       {128, 80, colour(6)}, {128, 83, colour(6)}, {128, 84, colour(56)},  // mask 6 over tiles
                       {18, 40, colour(16 + 2)}, {29, 40, colour(16 + 1)},   // tile marker, x flipped
                       {142, 148, colour(3)}, {153, 148, colour(12)}},      // sprite at 240 - 100
                      what);
        EXPECT_EQ(r.cpu_mem(0, 0x0F00), 0x77) << "CPU 0 ran the copied half";
    }
}

TEST_F(Battlane, TheFlippedPathMirrorsTheLayer) {
    battlane_set_flip_for_test(1);
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("battlane", cpu0_scene(), 3, ro);
    expect_probes(r, {{255, 247, colour(7)}, {255, 240, colour(7)}, {127, 175, colour(6)}, {127, 171, colour(56)}},
                  "flipped");
}

TEST_F(Battlane, CpuControlGatesTheInterrupts) {
    struct Case {
        int control;
        bool second;  // the frame's second interrupt taken
        int irq0, irq1;
    };
    for (const Case& c : {Case{0x06, true, 0, 0}, Case{0x0E, false, 0, 0}, Case{0x02, true, 1, 0},
                          Case{0x04, true, 0, 1}}) {
        battlane_reset_state();
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{2, VK_UP, true}, {2, VK_START1, true}};
        const M6809BoardScene s0 = cpu0_scene(c.control), s1 = cpu1_scene();
        RunResult r = run("battlane", s0, 8, ro);
        const std::string what = "control " + std::to_string(c.control);
        EXPECT_NEAR(word(r, m6809_firq_count(s0)), r.frames_run, 1) << what;
        EXPECT_NEAR(word(r, m6809_nmi_count(s0)), c.second ? r.frames_run : 0, 1) << what;
        EXPECT_NEAR(word(r, m6809_nmi_count(s1)), c.second ? r.frames_run : 0, 1) << what;
        EXPECT_EQ(word(r, m6809_irq_count(s0)), c.irq0) << what << ": a held IRQ is taken once";
        EXPECT_EQ(word(r, m6809_irq_count(s1)), c.irq1) << what;
        if (c.second) {
            EXPECT_EQ(r.cpu_mem(0, m6809_copy(s0, 0)), 0xB7) << what;  // P1 up, start 1
            EXPECT_EQ(r.cpu_mem(0, m6809_copy(s0, 1)), 0x9F) << what;  // dip defaults
            EXPECT_EQ(r.cpu_mem(0, m6809_copy(s0, 2)), 0xFF) << what;
        }
    }
}

TEST_F(Battlane, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\battlane.png";
    RunResult r = run("battlane", cpu0_scene(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/battlane_golden.png"), "");
}

TEST_F(Battlane, EntriesStartAMissingCloneFileIsReportedAndTheInputListIsSound) {
    RunOptions ro;
    ro.sound = false;
    EXPECT_GT(run("battlan3", cpu0_scene(), 2, ro).frames_run, 0);
    ro.omit_files = {"battlan2.8a.1"};
    RunResult m = run("battlan2", cpu0_scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "battlan2.8a.1"), "");
    EXPECT_GT(m.frames_run, 0);
    EXPECT_EQ(input_list_problem(input_ports_battlane, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_battlane), 4);
}

}  // namespace
