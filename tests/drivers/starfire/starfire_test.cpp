// The Star Fire board end to end: the bitmap write path (shift, mirror, the
// protected lines, column 31, the 16 logic functions, the colour latch) and
// its read-back, the palette written through the colour RAM at depths 8 and
// 16, the input windows of both games, two NMIs a frame, the golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/starfire.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/starfire.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

struct BoardRun {
    RunResult r;
    std::vector<uint8_t> video, colour;  // at the last frame
    uint8_t v(uint32_t i) const { return i < video.size() ? video[i] : 0xEE; }
    uint8_t c(uint32_t i) const { return i < colour.size() ? colour[i] : 0xEE; }
};

Z80BoardScene scene() {
    Z80BoardScene s;
    s.ram = 0x8000;
    return s;
}

BoardRun run_scene(const Z80BoardScene& s, int frames = 3, RunOptions ro = {}, const char* name = "starfire") {
    starfire_reset_for_test();
    BoardRun run;
    ro.frames = frames;
    ro.on_frame = [&run] {
        if (starfire_videoram) run.video.assign(starfire_videoram, starfire_videoram + 0x2000);
        if (starfire_colorram) run.colour.assign(starfire_colorram, starfire_colorram + 0x2000);
    };
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    std::vector<uint8_t> program(0x5800, 0);
    build_scene_program(s, program);
    std::copy(program.begin(), program.end(), images[MEMREGION_CPU1].begin());
    run.r = run_game(name, images, ro);
    EXPECT_EQ(run.r.result, 0) << run.r.output;
    return run;
}

constexpr uint16_t SHIFT = 0x9000, ALU = 0x9001;

TEST(StarfireBitmap, WritePathShiftMirrorProtectedLinesColumn31AndTheLatch) {
    Z80BoardScene s = scene();
    s.pokes = {
        {ALU, 0x00}, {SHIFT, 0x00}, {0xA140, 0x05},  // colour latch 5
        {0xC440, 0xA5},                              // shift 0: one byte
        {SHIFT, 0x60}, {0xC641, 0xFF},               // shift 3 (upper window): two bytes
        {SHIFT, 0x10}, {0xC842, 0x01},               // mirrored
        {SHIFT, 0x00}, {0xCA10, 0xFF},               // line 0x10: dropped
        {ALU, 0x20}, {0xCB10, 0xFF},                 // written with bit 5
        {ALU, 0x05}, {0xA150, 0x07}, {0xCC43, 0xFF},  // function 5: bitmap kept, latch 7 written
        {ALU, 0x00}, {0xED44, 0xFF},                 // lower window: no colour
        {SHIFT, 0x60}, {ALU, 0x10}, {0xDF45, 0xFF},  // column 31, bit 4: only the wrapped byte
        {ALU, 0x00}, {0xDF46, 0xFF},                 // column 31: only the first byte
        {ALU, 0x80}, {SHIFT, 0x00}, {0xCE47, 0xFF},  // colour writes disabled
        {ALU, 0x00}, {SHIFT, 0x60}, {0xD048, 0xA5},  // for the read-back
    };
    s.reads = {0xD048, 0xD049};
    BoardRun run = run_scene(s);
    const struct {
        const char* what;
        uint32_t index;
        uint8_t video, colour;
    } cases[] = {
        {"shift 0", 0x440, 0xA5, 5},          {"shift 0: nothing to the right", 0x540, 0, 0},
        {"shift 3: first byte", 0x641, 0x1F, 5}, {"shift 3: the low 3 bits to the right", 0x741, 0xE0, 5},
        {"mirrored", 0x842, 0x80, 5},         {"line 0x10 dropped", 0xA10, 0, 0},
        {"line 0x10 with bit 5", 0xB10, 0xFF, 5}, {"function 5", 0xC43, 0, 7},
        {"lower window", 0xD44, 0xFF, 0},     {"column 31 bit 4: first byte kept", 0x1F45, 0, 0},
        {"column 31 bit 4: wrapped to column 0", 0x0045, 0xE0, 7}, {"column 31: first byte", 0x1F46, 0x1F, 7},
        {"column 31: no wrap", 0x0046, 0, 0}, {"colour disabled", 0xE47, 0xFF, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run.v(c.index), c.video) << c.what;
        EXPECT_EQ(run.c(c.index), c.colour) << c.what;
    }
    EXPECT_EQ(run.r.mem(board_scene_copy(s, 0)), 0xA5) << "read back unshifted";
    EXPECT_EQ(run.r.mem(board_scene_copy(s, 1)), 0x00) << "an empty byte";
}

TEST(StarfireBitmap, SixteenLogicFunctions) {
    // Old 0xCC, data 0xAA: o = 1100, d = 1010 in each nibble.
    const uint8_t want[16] = {0xAA, 0xEE, 0xBB, 0xFF, 0x88, 0xCC, 0x99, 0xDD,
                              0x22, 0x66, 0x33, 0x77, 0x00, 0x44, 0x11, 0x55};
    Z80BoardScene s = scene();
    for (uint8_t op = 0; op < 16; op++) {
        const uint16_t at = static_cast<uint16_t>(0xC060 + op * 0x100);
        s.pokes.push_back({ALU, 0x00});
        s.pokes.push_back({at, 0xCC});
        s.pokes.push_back({ALU, op});
        s.pokes.push_back({at, 0xAA});
    }
    BoardRun run = run_scene(s);
    for (int op = 0; op < 16; op++) EXPECT_EQ(run.v(0x060 + op * 0x100u), want[op]) << "function " << op;
}

TEST(StarfirePalette, ProgrammedThroughTheColourRamAtDepths8And16) {
    Z80BoardScene s = scene();
    s.pokes = {
        {ALU, 0x00}, {0xA004, 0xE0},                  // bit 6 clear: entry 4 only stored
        {ALU, 0x40}, {0xA003, 0xFF}, {0xA303, 0x03},  // entries 3 and 35
        {0xA250, 0x03}, {0xCA80, 0xF0},               // colour 3: four 1 bits, four 0 bits
        {0xA251, 0x04}, {0xCB80, 0x00},               // colour 4
    };
    s.reads = {0xA004};
    for (int depth : {8, 16}) {
        RunOptions ro;
        ro.color_depth = depth;
        BoardRun run = run_scene(s, 3, ro);
        expect_probes(run.r, {{81, 0x80, 0xFF0000}, {85, 0x80, 0xDBFFFF}, {89, 0x80, 0x0000FF}},
                      "depth " + std::to_string(depth));
        EXPECT_EQ(run.r.mem(board_scene_copy(s, 0)), 0xE0) << "the palette byte reads back";
    }
}

TEST(StarfireBoard, InputWindowsAndTwoNmisAFrame) {
    Z80BoardScene s = scene();
    s.reads = {0x9800, 0x9801, 0x9805, 0x9806, 0x9808, 0x9802};
    RunOptions ro;
    ro.keys = {{1, VK_COIN1, true}};
    BoardRun run = run_scene(s, 8, ro);
    const uint8_t want[] = {0xFF, 0x01, 0x00, 0x80, 0xFF, 0xFF};
    for (size_t i = 0; i < std::size(want); i++) EXPECT_EQ(run.r.mem(board_scene_copy(s, i)), want[i]) << i;
    const int nmis = run.r.mem(scene_nmi_count(s)) | run.r.mem(scene_nmi_count(s) + 1) << 8;
    EXPECT_GE(nmis, 2 * (run.r.frames_run - 1));
    EXPECT_LE(nmis, 2 * (run.r.frames_run + 1));

    // Fire One reads player 1 or player 2 by the select bit.
    for (uint8_t select : {0x00, 0x08}) {
        Z80BoardScene f = scene();
        f.pokes = {{0x9002, select}};
        f.reads = {0x9802, 0x9803};
        RunOptions fro;
        fro.keys = {{1, VK_LEFT, true}};
        BoardRun fr = run_scene(f, 4, fro, "fireone");
        EXPECT_EQ(fr.r.mem(board_scene_copy(f, 0)), select ? 0x00 : 0x01) << "select " << int(select);
        EXPECT_EQ(fr.r.mem(board_scene_copy(f, 1)), 0xFF);
    }
}

TEST(StarfireVideo, GoldenPicture) {
    Z80BoardScene s = scene();
    // Two stripe blocks in colours 3 and 2 (the latch set by a colour
    // write before each), then the four entries they use.
    std::vector<uint8_t> stripes(96);
    for (size_t i = 0; i < stripes.size(); i++) stripes[i] = static_cast<uint8_t>(i & 8 ? 0xF0 : 0x3C);
    s.blocks = {{0xA050, {0x03}}, {0xC440, stripes}, {0xC540, stripes},
                {0xA051, {0x02}}, {0xC940, stripes}, {0xCA40, stripes}};
    s.pokes = {{ALU, 0x40}, {0xA003, 0x1C}, {0xA203, 0xE3}, {0xA002, 0x02}, {0xA302, 0xFD}};
    RunOptions ro;
    ro.png_device_path = "\\starfire.png";
    BoardRun run = run_scene(s, 3, ro);
    ASSERT_FALSE(run.r.png.empty()) << run.r.output;
    EXPECT_EQ(compare_with_golden(run.r.png, std::string(VORN_FIXTURE_DIR) + "/starfire_golden.png"), "");
}

TEST(StarfireFamily, BothGamesStart) {
    for (const char* name : {"starfire", "fireone"}) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->flags, GAME_BROKEN | GAME_SILENT) << name;
        BoardRun run = run_scene(scene(), 3, {}, name);
        EXPECT_GE(run.r.frames_run, 3) << name;
    }
    EXPECT_EQ(game_list[find_game("fireone")]->drv, &machine_fireone);
    EXPECT_EQ(input_list_problem(input_ports_starfire, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_fireone, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_starfire), 5);
}

}  // namespace
