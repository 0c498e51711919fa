// The Astrocade board end to end: the magic write cases, colour registers
// taking effect line by line, the full-screen pattern transfer, transfers
// whose destination leaves the address space, the scan-line and light-pen
// interrupts, the stars, Sea Wolf II's periscopes, both sound chips, the
// golden picture and the seven entries with their six input lists.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/astrocde.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/wow.h"
#include "support/astrocade_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;
using Step = AstrocadeStep;

// The name must be in game_list, since find_game's result indexes it directly. A failed run is
// reported with EXPECT because gtest's ASSERT macros need a function returning void, so the caller
// still gets the result and goes on.
RunResult run_astrocade(const AstrocadeScene& s, int frames = 4, const char* name = "wow", RunOptions ro = {}) {
    // Tests read globals such as gorf_io_latch after the run, so the reset comes before it and not
    // after.
    wow_board_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, astrocade_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

Step out(uint8_t port, uint8_t v) { return {Step::OUT, port, v}; }
Step poke(uint16_t a, uint8_t v) { return {Step::POKE, a, v}; }
Step in(uint8_t port) { return {Step::IN, port, 0}; }

// Pokes below 0x4000 go through the magic write and show up 0x4000 higher; those at 0x4000 and up
// plant a byte unchanged. A byte holds four two-bit pixels, so shift 1 turns 0xFF into 0x3F and
// pushes 0xC0 into the next byte, while flop mirrors this and spills 0x03 into the byte before.
TEST(AstrocadeMagic, ShiftFlopExpandXorAndTheIntercept) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::pair<uint16_t, uint8_t>> screen;  // screen RAM offset, value
        std::vector<uint8_t> reads;                         // the IN steps' values
    };
    // Port 0x19 at 0x0C expands set bits to pixel 3 and clear bits to pixel 0: the first 0xA5
    // gives its high nibble, 1010, as 0xCC, the second its low nibble, 0101, as 0x33. For the
    // intercept, a write onto a byte with data reads 0xFF on port 0x08, a further write onto an
    // empty byte leaves 0x0F, and reading clears it.
    const Case cases[] = {
        {"shift 1", {out(0x0C, 0x01), poke(10, 0xFF)}, {{10, 0x3F}, {11, 0xC0}}, {}},
        {"flop, shift 1", {out(0x0C, 0x41), poke(10, 0xFF)}, {{10, 0xFC}, {9, 0x03}, {11, 0x00}}, {}},
        {"expand", {out(0x19, 0x0C), out(0x0C, 0x08), poke(30, 0xA5), poke(31, 0xA5)}, {{30, 0xCC}, {31, 0x33}}, {}},
        {"xor", {poke(0x4000 + 40, 0x0F), out(0x0C, 0x20), poke(40, 0xFF)}, {{40, 0xF0}}, {}},
        {"or and the intercept",
         {poke(0x4000 + 20, 0x0C), out(0x0C, 0x10), poke(20, 0x30), in(0x08), in(0x08), poke(20, 0x30), poke(48, 0x30),
          in(0x08), in(0x08)},
         {{20, 0x3C}, {48, 0x30}},
         {0xFF, 0x00, 0x0F, 0x00}},
    };
    for (const Case& c : cases) {
        AstrocadeScene s;
        s.steps = c.steps;
        RunResult r = run_astrocade(s, 2);
        for (auto [offset, value] : c.screen) EXPECT_EQ(r.mem(0x4000u + offset), value) << c.what << " at " << offset;
        for (size_t i = 0; i < c.reads.size(); i++)
            EXPECT_EQ(r.mem(0xD300 + static_cast<uint32_t>(i)), c.reads[i]) << c.what << " read " << i;
    }
}

// Screen RAM of pixel 1 everywhere (colour register 5 on Wizard of Wor).
std::vector<uint8_t> pixel1_screen() { return std::vector<uint8_t>(102 * 80, 0x55); }

TEST(AstrocadeVideo, AColourRegisterWrittenMidFrameChangesOnlyLaterLines) {
    AstrocadeScene s;
    s.screen = pixel1_screen();
    // Background 0 keeps the stars away, so the sampled pixels show register 5 alone.
    s.steps = {out(4, 0)};
    s.split = true;  // register 5: red from line 250, cyan from line 100
    s.split_values[0] = 0x58, s.split_values[1] = 0xCF;
    s.interrupt_line = 100, s.interrupt_control = 0x08;
    RunResult r = run_astrocade(s, 30);
    EXPECT_EQ(picture_differences(r, {0, 320, 7, 0, 99, 3}, [](int, int) { return 0xC00000u; }, "above"), 0);
    EXPECT_EQ(picture_differences(r, {0, 320, 7, 103, 204, 3}, [](int, int) { return 0x00FFFFu; }, "below"), 0);
}

TEST(AstrocadeVideo, FullScreenTransferRedrawsWithRegisters0To3EvenOnWow) {
    for (bool transfer : {false, true}) {
        AstrocadeScene s;
        // Pixel 0 everywhere: register 0 cyan, register 4 red.
        s.steps = {out(0, 0xCF), out(1, 0x0F), out(2, 0x0F), out(3, 0x0F), out(5, 0x0F), out(6, 0x0F), out(7, 0x0F),
                   out(4, 0x58)};
        // This sets source 0x4000 and zeros for mode, destination and counts. Port 0x7E has to
        // come last, as writing it starts the transfer with what the other ports hold.
        if (transfer)
            for (uint8_t reg = 0; reg < 7; reg++)
                s.steps.push_back(out(static_cast<uint8_t>(0x78 + reg), reg == 1 ? 0x40 : 0));
        RunResult r = run_astrocade(s, 6);
        int cyan = 0, red = 0;
        for (int y = 0; y < 204; y++) {
            const uint32_t c = r.rgb(200, y);
            cyan += c == 0x00FFFF, red += c == 0xC00000;
        }
        // Stars may sit on red pixels. A line drawn between the register writes
        // and the transfer keeps registers 4-7.
        if (transfer) {
            EXPECT_GE(cyan, 202);
        } else {
            EXPECT_EQ(cyan, 0);
            EXPECT_GE(red, 200);
        }
    }
}

// Mode bit 5 makes the destination count up. With bit 3 the last step of a row writes nothing and
// uses no source byte, so the second row begins with A3; with bit 1 the source moves on every
// second step, so each byte lands twice.
TEST(AstrocadeVideo, PatternTransferModes) {
    struct Case {
        const char* what;
        // The skip value is both the low byte of the first destination and the distance from a
        // row's last step to the next row's first. In "up", 0x414C to 0x414F is followed by 0x414F
        // + 0x4C = 0x419B; in "down", 0x410D + 0x10 = 0x411D.
        uint8_t mode, skip, dest_high, source_low;
        std::vector<std::pair<uint16_t, uint8_t>> want;  // screen RAM address, value
    };
    // Four steps a row, two rows, from A0 A1 A2 ... at 0x9000.
    const Case cases[] = {
        {"up", 0x24, 0x4C, 0x41, 0x00,
         {{0x414C, 0xA0}, {0x414F, 0xA3}, {0x4150, 0x00}, {0x419B, 0xA4}, {0x419E, 0xA7}}},
        {"rows one short", 0x2C, 0x4C, 0x41, 0x00,
         {{0x414C, 0xA0}, {0x414E, 0xA2}, {0x414F, 0x00}, {0x419B, 0xA3}, {0x419D, 0xA5}, {0x419E, 0x00}}},
        {"source every other step", 0x26, 0x4C, 0x41, 0x00,
         {{0x414C, 0xA0}, {0x414D, 0xA0}, {0x414E, 0xA1}, {0x414F, 0xA1}, {0x419B, 0xA2}, {0x419E, 0xA3}}},
        {"down", 0x04, 0x10, 0x41, 0x00,
         {{0x4110, 0xA0}, {0x410D, 0xA3}, {0x411D, 0xA4}, {0x411A, 0xA7}, {0x410C, 0x00}}},
    };
    for (const Case& c : cases) {
        AstrocadeScene s;
        // Index 0x1000 of this image is 0x9000 to the program, so its tail serves as the
        // transfer's source. The zero fill lets the 0x00 entries below show bytes left unwritten.
        s.screen.assign(0x1008, 0);
        for (int i = 0; i < 8; i++) s.screen[0x1000 + static_cast<size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
        s.steps = {out(0x78, c.source_low), out(0x79, 0x90), out(0x7A, c.mode), out(0x7B, c.skip),
                   out(0x7C, c.dest_high), out(0x7D, 3), out(0x7E, 1)};
        RunResult r = run_astrocade(s, 8);
        for (auto [address, value] : c.want) EXPECT_EQ(r.mem(address), value) << c.what << std::hex << " at " << address;
    }
    // A destination below 0x4000 goes through the magic write: A3 shifted by one pixel.
    AstrocadeScene s;
    s.screen.assign(0x1008, 0);
    s.screen[0x1003] = 0xA3;
    s.steps = {out(0x0C, 0x01), out(0x78, 0x03), out(0x79, 0x90), out(0x7A, 0x24), out(0x7B, 0x00),
               out(0x7C, 0x01), out(0x7D, 0), out(0x7E, 0)};
    RunResult r = run_astrocade(s, 8);
    // 0xA3 is pixels 2, 2, 0, 3; moved right by one they give 0x28, and the last pixel becomes the
    // top of the next byte, 0xC0.
    EXPECT_EQ(r.mem(0x4100), 0x28);
    EXPECT_EQ(r.mem(0x4101), 0xC0);
}

TEST(AstrocadeVideo, TransfersWhoseDestinationLeavesTheAddressSpaceEndClean) {
    AstrocadeScene s;
    s.screen.assign(0x1010, 0);
    for (int i = 0; i < 16; i++) s.screen[0x1000 + static_cast<size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
    // Source 0x9000 advancing, destination 0xFFF0 counting up: 4 rows of 64.
    s.steps = {out(0x78, 0x00), out(0x79, 0x90), out(0x7A, 0x24), out(0x7B, 0xF0), out(0x7C, 0xFF), out(0x7D, 0x3F),
               out(0x7E, 3),
               // Copy back from a destination counting down past 0 into RAM at 0xD800.
               out(0x78, 0x00), out(0x79, 0xD8), out(0x7A, 0x05), out(0x7B, 0x08), out(0x7C, 0x00), out(0x7D, 0x3F),
               out(0x7E, 1), poke(0xD900, 0x5A)};
    RunResult r = run_astrocade(s, 12);  // the screen copy takes six frames
    EXPECT_EQ(r.mem(0xD900), 0x5A);  // the program ran on
    for (uint32_t i = 0; i < 16; i++) EXPECT_EQ(r.mem(0xFFF0 + i), 0xA0 + i) << i;
    // From 8, a row of 64 steps down ends at -55; adding 8 and running the second row ends at
    // -110. The check needs a signed counter that is not cut to 16 bits.
    EXPECT_LT(astrocade_pattern_dest, 0);  // the second ran below 0
}

TEST(AstrocadeBoard, ScanLineIrqAtTheProgrammedLineAndGorfsLightPenVector) {
    for (const char* game : {"wow", "gorf"}) {
        AstrocadeScene s;
        s.interrupt_line = 100;
        s.interrupt_control = std::string(game) == "gorf" ? 0x18 : 0x08;
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}};
        RunResult r = run_astrocade(s, 12, game, ro);
        // The program counts scan-line interrupts at 0xD000 and light-pen ones at 0xD001, and logs
        // the line of the nth at 0xD100 + n and 0xD200 + n, so the logs start at n = 1.
        const int scans = r.mem(0xD000), pens = r.mem(0xD001);
        EXPECT_GE(scans, r.frames_run - 1) << game;
        EXPECT_LE(scans, r.frames_run + 1) << game;  // with the frame the run stops in
        for (int n = 1; n <= scans; n++) EXPECT_NEAR(r.mem(0xD100u + static_cast<uint32_t>(n)), 100, 1) << game << n;
        EXPECT_EQ(r.mem(0xD002), 0) << game;  // no other vector
        EXPECT_EQ(r.mem(0xD004) & 1, 0) << game;  // coin 1 held, active low
        if (std::string(game) == "gorf") {
            EXPECT_GE(pens, r.frames_run - 2);
            for (int n = 1; n <= pens; n++)
                EXPECT_NEAR(r.mem(0xD200u + static_cast<uint32_t>(n)), astrocade_light_pen_line, 1) << n;
        } else {
            EXPECT_EQ(pens, 0);
        }
    }
}

TEST(AstrocadeVideo, NoStarsWhileTheBackgroundRegisterIs0) {
    for (uint8_t background : {uint8_t{0}, uint8_t{0x08}}) {
        AstrocadeScene s;
        s.steps = {out(4, background)};
        RunResult r = run_astrocade(s, 4);
        // The screen holds only pixel 0 here, so a pixel that differs from register 4's colour
        // counts as part of a star.
        int others = 0;
        for (int y = 0; y < 204; y++)
            for (int x = 0; x < 320; x++) others += r.rgb(x, y) != astrocade_rgb(background);
        if (background == 0)
            EXPECT_EQ(others, 0);
        else
            EXPECT_GT(others, 100);
    }
}

TEST(AstrocadeVideo, SeaWolf2PeriscopeAtX2And317) {
    for (bool left : {false, true}) {
        AstrocadeScene s;
        s.ram = 0xC000;
        s.steps = {poke(0xC1FB, 1)};
        RunOptions ro;
        if (left) ro.keys = {{1, VK_LEFT, true}};  // P1 Left moves the periscope to position 63
        RunResult r = run_astrocade(s, 80, "seawolf2", ro);
        // Position 0 is the right end and 63 the left, 315 pixels apart or five for each position.
        // The 80 frames give a key held from frame 1 time to reach the end.
        const int x = left ? 2 : 317;
        EXPECT_EQ(astrocade_sw2_pos[0], left ? 63 : 0);
        // The crossbar is probed towards the middle, since 317 + 15 and 2 - 15 both lie outside
        // the 320 columns.
        const int across = left ? x + 15 : x - 15;
        expect_probes(r, {{x, 25, 0xFFBB00}, {x, 45, 0xFFBB00}, {x, 46, 0}, {x + 1, 30, 0}, {across, 35, 0xFFBB00}},
                      left ? "position 63" : "position 0");
    }
}

// Bits 1 to 3 of B pick the latch and bit 0 is its new state: 0x0B is binary 1011, latch 5 on.
// Sending 0x05 before 0x04 turns latch 2 on first, so the final 0 proves that a write cleared it.
TEST(AstrocadeBoard, GorfLatchesAndExtraBasesTrackballSelection) {
    AstrocadeScene s;
    // IN A,(C) from port 0x15 with B = 0x0B sets latch 5 to 1; port 0x16 with B = 0x04 sets latch 2 to 0.
    s.steps = {{Step::PHONEME, 0x15, 0x0B}, {Step::PHONEME, 0x16, 0x05}, {Step::PHONEME, 0x16, 0x04}};
    run_astrocade(s, 2, "gorf");
    EXPECT_EQ(gorf_io_latch[0][5], 1);
    EXPECT_EQ(gorf_io_latch[1][2], 0);
    // Extra Bases: selections 0-3 read trackball ports 3-6; any other reads 0.
    AstrocadeScene e;
    e.steps = {out(0x28, 2), in(0x13), out(0x28, 200), in(0x13)};
    RunResult r = run_astrocade(e, 2, "ebases");
    // The selection is kept as written, even out of range; the limit shows only in what port 0x13
    // returns.
    EXPECT_EQ(ebases_trackball_select, 200);
    EXPECT_EQ(r.mem(0xD300), 0);
    EXPECT_EQ(r.mem(0xD301), 0);
}

TEST(AstrocadeSound, BothChipsReachThePcm) {
    // Periods are in PCM samples and the divisions drop fractions: 64 * 64 / 162 is 25, so the
    // first is 2 * 26 = 52, and 64 * 32 / 162 is 12, so the second is 26.
    struct Case {
        uint8_t base;
        uint8_t tone;
        double period;
    } cases[] = {{0x10, 0x3F, 2 * (64 * 64 / 162 + 1)}, {0x50, 0x1F, 2 * (64 * 32 / 162 + 1)}};
    for (const Case& c : cases) {
        AstrocadeScene s;
        s.steps = {out(c.base, 0x3F), out(static_cast<uint8_t>(c.base + 1), c.tone), out(static_cast<uint8_t>(c.base + 6), 0x0F)};
        RunResult r = run_astrocade(s, 20);
        ASSERT_EQ(r.pcm_rate, 11025);
        // Measuring the second half alone keeps out the start of the run, before the registers are
        // set.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), c.period, 0.5) << int(c.base);
    }
}

TEST(AstrocadeVideo, GoldenPicture) {
    AstrocadeScene s;
    s.screen.resize(102 * 80);
    for (size_t i = 0; i < s.screen.size(); i++) s.screen[i] = static_cast<uint8_t>((i / 80) * 7 + (i % 80) / 5);
    // A nonzero register 4 brings the stars in, so the golden picture also pins their placement.
    s.steps = {out(4, 0x08), out(5, 0x77), out(6, 0xCF), out(7, 0x58)};
    RunOptions ro;
    ro.png_device_path = "\\wow.png";
    RunResult r = run_astrocade(s, 20, "wow", ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/wow_golden.png"), "");
}

TEST(AstrocadeFamily, SevenSetsStartWithSixInputLists) {
    struct Row {
        const char* name;
        const char* parent;
        MachineDescription* machine;
        const InputPortTemplate* ports;
        int port_count;
        uint32_t flags;
        uint16_t ram;
    } rows[] = {
        {"wow", "", &machine_wow, input_ports_wow, 4, 0x20, 0xD000},
        {"robby", "", &machine_robby, input_ports_robby, 4, 0x20, 0xE000},
        {"gorf", "", &machine_gorf, input_ports_gorf, 4, 0x26, 0xD000},
        {"gorfpgm1", "gorf", &machine_gorf, input_ports_gorf, 4, 0x26, 0xD000},
        {"spacezap", "", &machine_spacezap, input_ports_spacezap, 4, 0x20, 0xD000},
        {"seawolf2", "", &machine_seawolf2, input_ports_seawolf2, 4, 0x20, 0xC000},
        {"ebases", "", &machine_ebases, input_ports_ebases, 7, 0x10, 0xD000},
    };
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        // A set without a parent still has a clone_of entry, whose name is null; it is turned into
        // "" for the string comparison.
        EXPECT_STREQ(game_list[i]->clone_of->name ? game_list[i]->clone_of->name : "", row.parent);
        EXPECT_EQ(game_list[i]->drv, row.machine) << row.name;
        EXPECT_EQ(game_list[i]->input_ports, row.ports) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_EQ(input_list_problem(row.ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(row.ports), row.port_count) << row.name;
        AstrocadeScene s;
        s.ram = row.ram;
        s.interrupt_line = 50, s.interrupt_control = 0x08;
        RunResult r = run_astrocade(s, 3, row.name);
        // The interrupt count is the first byte of the scene's RAM, so its address follows the
        // game: 0xC000 on seawolf2, 0xE000 on robby.
        EXPECT_GE(r.mem(row.ram), 2) << row.name;  // its scan-line IRQs
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << row.name << ": " << r.output;
    }
}

}  // namespace
