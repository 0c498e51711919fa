// The Cisco Heat and F1 Grand Prix Star boards end to end: the four CPUs'
// interrupts and reset lines, the shared RAMs, the gear latch, the switch
// words, the lamps, the roads and zoomed sprites, sound, the input lists,
// the entries and the golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/cischeat.h"
#include "boardlogic/megasys1.h"
#include "boardvideo/cischeat.h"
#include "boardvideo/megasys1.h"
#include "ceshell/platform.h"
#include "core/driver.h"
#include "drivers/cischeat.h"
#include "support/board_harness.h"
#include "support/cischeat_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;
using namespace vt::cischeat;

const Game CH{false}, F1{true};

class Cischeat : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        megasys1_video_reset_state();
        megasys1_logic_reset_state();
        cischeat_video_reset_state();
        cischeat_logic_reset_state();
    }
    RunResult run(const Game& g, const Scenes& s, int frames = 3, RunOptions ro = {}) {
        reset();
        ro.frames = frames;
        ro.capture_ranges.push_back({0, MAIN_RAM, MAIN_RAM + 0x3FF});
        ro.capture_ranges.push_back({1, g.road_cpu_ram(), g.road_cpu_ram() + 0x3FF});
        ro.capture_ranges.push_back({2, g.road_cpu_ram(), g.road_cpu_ram() + 0x3FF});
        ro.capture_ranges.push_back({3, g.sound_ram(), g.sound_ram() + 0x3FF});
        RunResult r = run_game(g.name(), images(g, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Main: levels 1, 2, 4 once each a frame; road CPUs level 4 once; the sound
// CPU level 4 sixteen times. Every held level is acknowledged.
TEST_F(Cischeat, EachCpuTakesItsInterrupts) {
    for (const Game& g : {CH, F1}) {
        SCOPED_TRACE(g.name());
        const Scenes s = blank_scenes(g);
        RunResult r = run(g, s, 4);
        for (int level : {1, 2, 4}) {
            EXPECT_GE(r.word(0, m68k_level_count(s.main, level)), r.frames_run - 1) << level;
            EXPECT_LE(r.word(0, m68k_level_count(s.main, level)), r.frames_run) << level;
        }
        for (int cpu : {1, 2}) {
            EXPECT_GE(r.word(cpu, m68k_level_count(s.road[0], 4)), r.frames_run - 1) << cpu;
            EXPECT_LE(r.word(cpu, m68k_level_count(s.road[0], 4)), r.frames_run) << cpu;
        }
        EXPECT_GE(r.word(3, m68k_level_count(s.sound, 4)), 16 * r.frames_run - 2);
        EXPECT_LE(r.word(3, m68k_level_count(s.sound, 4)), 16 * r.frames_run);
        for (int cpu = 0; cpu < 4; cpu++) EXPECT_EQ(r.word(cpu, m68k_exception_count(s.main)), 0) << cpu;
    }
}

// Register 0x2308 holds the road and sound CPUs (cischeat: bit 1 the road
// CPUs, bit 0 the sound CPU) until a write releases them.
TEST_F(Cischeat, Register2308HoldsAndReleasesTheOtherCpus) {
    Scenes s = blank_scenes(CH);
    s.main.steps.insert(s.main.steps.begin(), m68k_write_w(VREGS + 0x2308, 0x0003));
    RunResult held = run(CH, s, 3);
    for (int cpu : {1, 2}) EXPECT_EQ(held.word(cpu, m68k_level_count(s.road[0], 4)), 0) << cpu;
    EXPECT_EQ(held.word(3, m68k_level_count(s.sound, 4)), 0);
    s.main.late_level = 4;
    s.main.late_count = 1;
    s.main.late_steps = {m68k_write_w(VREGS + 0x2308, 0x0000)};
    RunResult released = run(CH, s, 3);
    for (int cpu : {1, 2}) EXPECT_GT(released.word(cpu, m68k_level_count(s.road[0], 4)), 0) << cpu;
    EXPECT_GT(released.word(3, m68k_level_count(s.sound, 4)), 0);
}

// A byte write to a shared RAM stores the byte as the whole word; the road
// CPU sees it.
TEST_F(Cischeat, SharedRamByteWriteClearsTheOtherByte) {
    Scenes s = blank_scenes(CH);
    s.main.steps.push_back(m68k_write_w(0x098010, 0x1234));
    s.main.steps.push_back(m68k_copy_w(0x098010, MAIN_RAM + 0x100));
    s.main.steps.push_back(m68k_write_b(0x098011, 0x56));
    s.main.steps.push_back(m68k_copy_w(0x098010, MAIN_RAM + 0x102));
    s.road[0].reads = {CH.road_shared() + 0x10};
    RunResult r = run(CH, s, 2);
    EXPECT_EQ(r.word(0, MAIN_RAM + 0x100), 0x1234);
    EXPECT_EQ(r.word(0, MAIN_RAM + 0x102), 0x0056);
    EXPECT_EQ(r.word(1, m68k_copy(s.road[0], 0)), 0x0056);
}

// Buttons 3 and 4 set and clear the gear latch; both together leave it.
TEST_F(Cischeat, GearLatchFollowsTheShiftButtons) {
    struct Case {
        uint16_t buttons, want;
    };
    for (const Case& c : {Case{0x04, 0x00FF + 2}, Case{0x08, 0x00FF}, Case{0x0C, 0x00FF}}) {
        Scenes s = blank_scenes(CH);
        s.main.steps.push_back(m68k_copy_w(VREGS + 0x0002, MAIN_RAM + 0x100));
        RunOptions ro;
        ro.dips = {{0, 0x0C, c.buttons}};
        RunResult r = run(CH, s, 1, ro);
        EXPECT_EQ(r.word(0, MAIN_RAM + 0x100), c.want) << c.buttons;
    }
    cischeat_shift_latch = 1;  // both pressed: kept
    Scenes s = blank_scenes(CH);
    s.main.steps.push_back(m68k_copy_w(VREGS + 0x0002, MAIN_RAM + 0x100));
    RunOptions ro;
    ro.dips = {{0, 0x0C, 0x0C}};
    ro.frames = 1;
    ro.capture_ranges.push_back({0, MAIN_RAM, MAIN_RAM + 0x3FF});
    RunResult r = run_game("cischeat", images(CH, s), ro);
    EXPECT_EQ(r.word(0, MAIN_RAM + 0x100), 0x00FF + 2);
}

// f1gpstar's register 0: port 1 with port 6's coin switches in Japan and
// the USA, port 7's in the UK and France.
TEST_F(Cischeat, F1gpstarCoinSwitchesFollowTheCountry) {
    struct Case {
        uint16_t country, want;
    };
    for (const Case& c : {Case{0x300, 0xFFFF}, Case{0x100, 0xFDC0 | 0x12}}) {
        Scenes s = blank_scenes(F1);
        s.main.steps.push_back(m68k_copy_w(VREGS, MAIN_RAM + 0x100));
        RunOptions ro;
        ro.dips = {{1, 0x300, c.country}, {7, 0x3F, 0x12}};
        RunResult r = run(F1, s, 1, ro);
        EXPECT_EQ(r.word(0, MAIN_RAM + 0x100), c.want) << std::hex << c.country;
    }
}

// f1gpstar: register 0x0008 fills the sound latch without an interrupt;
// 0x0018 interrupts the sound CPU. Written at every level-1 interrupt, the
// first adds nothing to the sound CPU's sixteen a frame, the second one more.
TEST_F(Cischeat, F1gpstarLatchAndSoundInterruptAreSeparateRegisters) {
    Scenes latch = blank_scenes(F1);
    latch.main.level_steps[1] = {m68k_write_w(VREGS + 0x0008, 0x0077)};
    RunResult a = run(F1, latch, 4);
    EXPECT_LE(a.word(3, m68k_level_count(latch.sound, 4)), 16 * a.frames_run);
    EXPECT_EQ(a.word(3, m68k_copy(latch.sound, 0)), 0x0077);
    Scenes irq = blank_scenes(F1);
    irq.main.level_steps[1] = {m68k_write_w(VREGS + 0x0018, 0x0000)};
    RunResult b = run(F1, irq, 4);
    EXPECT_GE(b.word(3, m68k_level_count(irq.sound, 4)), 17 * b.frames_run - 3);
}

// Only the colour ranges of the palette window are colours: a write at
// 0x0000 leaves colour 0 (layer 0's first) alone; one at 0x1C00 sets it.
TEST_F(Cischeat, PaletteWindowOutsideTheRangesChangesNoColour) {
    for (uint32_t offset : {0x0000u, 0x1C00u}) {
        Scenes s = blank_scenes(CH);
        s.main.steps = palette_steps(CH);
        s.main.steps.push_back(m68k_write_w(PALETTE + offset, 0xFFFF));
        s.main.steps.push_back(m68k_fill_w(TILES[0], 0x0000, 0x800));  // tile 0 colour 0: pen 0
        s.main.steps.push_back(m68k_write_w(VREGS + 0x2004, 0x0013));
        RunResult r = run(CH, s, 2);
        EXPECT_EQ(r.rgb(50, 50), offset == 0 ? colour_rgb(0) : 0xF8F8F8u) << std::hex << offset;
    }
}

TEST_F(Cischeat, LampsReachTheCabinetLeds) {
    Scenes s = blank_scenes(CH);
    s.main.steps.push_back(m68k_write_w(VREGS + 0x0000, 0x0020));
    s.main.steps.push_back(m68k_write_w(VREGS + 0x0004, 0x0001));
    run(CH, s, 1);
    EXPECT_EQ(platform_led_state(0), 0);
    EXPECT_EQ(platform_led_state(1), 1);
    EXPECT_EQ(platform_led_state(2), 1);
    Scenes f = blank_scenes(F1);
    f.main.steps.push_back(m68k_write_w(VREGS + 0x0014, 0x0014));
    run(F1, f, 1);
    EXPECT_EQ(platform_led_state(0), 1);
    EXPECT_EQ(platform_led_state(1), 0);
    EXPECT_EQ(platform_led_state(2), 1);
}

// Road pixels: cischeat's word 0x03FF starts with tile 15 of the group at
// -63 and wraps to the group's first; f1gpstar's zoom 511 puts tiles 64
// pixels apart. Sprites: 2 x 2 tiles of zoom 0x80 at (100, 100) cover x
// 100-131 and y 68-99, top-left, top-right, bottom-left, bottom-right; flip y
// swaps the rows; zoom 7 draws nothing.
TEST_F(Cischeat, RoadsAndSpritesLandWhereTheirWordsSay) {
    for (const Game& g : {CH, F1}) {
        SCOPED_TRACE(g.name());
        Scenes s = blank_scenes(g);
        s.main.steps = palette_steps(g);
        s.main.steps.push_back(sprites_off());
        RoadLine line;
        line.group = 1;
        line.priority = 5;
        line.colour = 2;
        if (g.f1) {
            line.zoom = 511;
            line.scroll = 1024 - 512 - 64;  // the first tile's left edge at x 64
        } else {
            line.scroll = 0x03FF;
        }
        s.road[0].steps = {road_steps(g, {{40, line}})};
        s.main.steps.push_back(sprite_steps(0, {2, 2, 0x80, 0x80, false, false, 100, 100, 1, 3, 0}));
        s.main.steps.push_back(sprite_steps(1, {2, 2, 0x80, 0x80, false, true, 100, 200, 1, 3, 0}));
        s.main.steps.push_back(sprite_steps(2, {1, 1, 0x07, 0x80, false, false, 10, 150, 5, 3, 0}));
        RunResult r = run(g, s, 2);
        const uint32_t road = uint32_t(road_colour_base(g, 0)) + 2 * 16;
        if (g.f1) {
            EXPECT_EQ(r.rgb(64, 40), colour_rgb(road + road_pen(16)));
            EXPECT_EQ(r.rgb(127, 40), colour_rgb(road + road_pen(16)));
            EXPECT_EQ(r.rgb(128, 40), colour_rgb(road + road_pen(17)));
            EXPECT_EQ(r.rgb(192, 40), colour_rgb(road + road_pen(18)));
        } else {
            EXPECT_EQ(r.rgb(0, 40), colour_rgb(road + road_pen(31)));
            EXPECT_EQ(r.rgb(1, 40), colour_rgb(road + road_pen(16)));  // wrapped, not tile 32
            EXPECT_EQ(r.rgb(65, 40), colour_rgb(road + road_pen(17)));
        }
        const uint32_t spr = uint32_t(sprite_colour_base(g)) + 3 * 16;
        // Behind: cischeat's road 0 drawn opaque from its see-through group 0; f1gpstar's cleared screen.
        const uint32_t bg = g.f1 ? 0 : colour_rgb(uint32_t(road_colour_base(g, 0)) + 15);
        const std::vector<Probe> probes = {
            {100, 68, colour_rgb(spr + 1)},  {131, 68, colour_rgb(spr + 2)},  {100, 99, colour_rgb(spr + 3)},
            {131, 99, colour_rgb(spr + 4)},  {100, 168, colour_rgb(spr + 3)}, {131, 199, colour_rgb(spr + 2)},
            {10, 149, bg},                   {132, 80, bg},                   {110, 100, bg},
        };
        expect_probes(r, probes, "sprites");
    }
}

TEST_F(Cischeat, SamplesPlayFromTheBankedHalf) {
    RunOptions ro;
    ro.capture_memory = false;
    Scenes quiet = blank_scenes(CH);
    quiet.oki = true;
    RunResult unbanked = run(CH, quiet, 6, ro);
    Scenes banked = quiet;
    banked.sound.steps = {m68k_write_w(0x040002, 1), m68k_write_w(0x040004, 1)};
    RunResult r = run(CH, banked, 6, ro);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), rms(ac_part(unbanked.pcm, unbanked.pcm.size() / 2)) + 200.0);
}

TEST_F(Cischeat, InputListsAndEntries) {
    EXPECT_EQ(input_list_problem(input_ports_cischeat, {{0, 0x01}}, 1), "");
    EXPECT_EQ(input_list_problem(input_ports_f1gpstar, {{0, 0x01}}, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_cischeat), 7);
    EXPECT_EQ(input_list_ports(input_ports_f1gpstar), 8);
    for (const char* name : {"cischeat", "f1gpstar"}) {
        SCOPED_TRACE(name);
        RunOptions ro;
        ro.frames = 1;
        ro.capture_memory = false;
        const RunResult r = run_game(name, blank_regions(game_list[find_game(name)]), ro);
        EXPECT_EQ(r.result, 0) << r.output;
    }
}

TEST_F(Cischeat, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\cischeat.png";
    RunResult r = run(CH, showcase(CH), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cischeat_golden.png"), "");
}

}  // namespace
