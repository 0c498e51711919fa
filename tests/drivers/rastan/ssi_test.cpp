// The Super Space Invaders '91 board: both entries start from scheme-named
// sets, the input lists are sound and an unmapped input offset reads 0xFF,
// 12-bit signed positions, a chained 2 x 2 object in its first record's
// colour, the link on the upper data byte with the YM2610's interrupt
// reaching the Z80 through it, and one golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/ssi.h"
#include "boardsound/rastan.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/ssi.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/rastan_scenes.h"

extern const GameEntry driver_ssi, driver_majest12;

namespace ssi_test {

namespace {

using namespace vt::rastan;
using vt::M68kBoardScene;
using vt::M68kStep;

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

vt::RunResult run(const M68kBoardScene& s, const Sound& snd = {}, int frames = 3, bool png = false) {
    rastan_link_reset_for_test();
    vt::RunOptions ro;
    ro.frames = frames;
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game("ssi", ssi_regions(s, snd), ro);
}

TEST(SsiBoard, EntriesStartFromSchemeNamedSetsWithSoundInputs) {
    for (const GameEntry* g : {&driver_ssi, &driver_majest12}) {
        SCOPED_TRACE(g->name);
        vt::RunOptions ro;
        ro.frames = 2;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(g->name, vt::blank_regions(g), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
        EXPECT_EQ(vt::input_list_problem(g->input_ports, 2), "");
        EXPECT_EQ(vt::input_list_ports(g->input_ports), 5);
    }
}

TEST(SsiBoard, UnmappedInputOffsetReadsFF) {
    errorlog_capture(true);
    errorlog_clear_captured();
    EXPECT_EQ(ssi_input_r(8), 0xFFu);
    const auto lines = errorlog_captured();
    errorlog_capture(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("read unmapped memory address 100008"), std::string::npos);
}

// x word 0xFF8 is -8 (half on the screen); 0xFF0 is -16, wholly off it;
// neither wraps to the right.
TEST(SsiVideo, PositionsAreTwelveBitSigned) {
    M68kBoardScene s;
    s.ram = 0x20F000;
    s.steps = {ssi_colour(3, 1, 0xF000)};
    add(s.steps, ssi_record(0, 1, 0x0FF8, 50, 3));
    add(s.steps, ssi_record(1, 1, 0x0FF0, 100, 3));
    add(s.steps, ssi_record(2, 1, 200, 0xFF8, 3));
    const vt::RunResult r = run(s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, 50), rgbx_of(0xF000));
    EXPECT_EQ(r.rgb(7, 65), rgbx_of(0xF000));
    EXPECT_NE(r.rgb(8, 50), rgbx_of(0xF000));
    EXPECT_NE(r.rgb(0, 100), rgbx_of(0xF000));
    EXPECT_NE(r.rgb(319, 100), rgbx_of(0xF000));
    EXPECT_EQ(r.rgb(200, 7), rgbx_of(0xF000));
    EXPECT_NE(r.rgb(200, 8), rgbx_of(0xF000));
}

// The picture's 2 x 2 object: records 1-3 are chained with colour bits 5,
// which are ignored; the tiles land at (100, 50), (116, 50), (100, 66) and
// (116, 66) in colour 3.
TEST(SsiVideo, ChainedObjectAndGolden) {
    const vt::RunResult r = run(ssi_picture(), {}, 3, true);
    ASSERT_EQ(r.result, 0) << r.output;
    for (int x : {100, 115, 116, 131})
        for (int y : {50, 65, 66, 81}) EXPECT_EQ(r.rgb(x, y), rgbx_of(0xF000)) << x << "," << y;
    EXPECT_NE(r.rgb(132, 50), rgbx_of(0xF000));
    EXPECT_NE(r.rgb(100, 82), rgbx_of(0xF000));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ssi_golden.png"), "");
}

// 0x0500 and 0x0A00 at 0x400002 carry 0xA5 in their upper bytes; the YM2610
// timer's interrupt reaches the Z80 through the link.
TEST(SsiSound, LinkOnTheUpperByteAndYmInterrupt) {
    M68kBoardScene s;
    s.ram = 0x20F000;
    s.steps = {vt::m68k_write_w(0x400000, 0x0000), vt::m68k_write_w(0x400002, 0x0500),
               vt::m68k_write_w(0x400002, 0x0A00)};
    Sound snd;
    snd.timer_irq = true;
    const vt::RunResult r = run(s, snd, 6);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, superman_counter(CMD_LOW)), 0x05);
    EXPECT_EQ(r.cpu_mem(1, superman_counter(CMD_HIGH)), 0x0A);
    EXPECT_GE(r.cpu_mem(1, superman_counter(IRQ_COUNT)), 10);
}

}  // namespace

}  // namespace ssi_test
