// The Birdie King 2 board end to end: the playfield with its attribute
// flips, code bits and palette bank, flipped and not; the balls and the
// crow; the position registers and the ball position port; the trackball
// select; the bit-reversed sound command with its NMI enable; the mute bit;
// interrupts, the AY tone, the golden picture and the entry.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/bking2.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/romload.h"
#include "drivers/bking2.h"
#include "support/bking2_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

RunResult run_scene(const Bking2Scene& s, int frames = 6, RunOptions ro = {}) {
    bking2_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("bking2", bking2_images(game_list[find_game("bking2")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Rows 2-9: markers, solid characters and code 257 (blank) in turn, every
// other one flipped in x by its attribute; balls and crow lower down.
Bking2Scene picture_scene(bool flip) {
    Bking2Scene s;
    for (int n = 2 * 32; n < 10 * 32; n++) {
        const int kind = n % 3;
        s.video[static_cast<size_t>(2 * n)] = static_cast<uint8_t>(kind == 0 ? 2 : 1);
        s.video[static_cast<size_t>(2 * n + 1)] = static_cast<uint8_t>((kind == 2 ? 0x01 : 0) | (n % 2 ? 0x04 : 0));
    }
    const uint8_t neg100 = static_cast<uint8_t>(256 - 100), neg140 = static_cast<uint8_t>(256 - 140);
    s.port_writes = {{0x00, neg100}, {0x01, neg140}, {0x02, static_cast<uint8_t>(256 - 130)}, {0x03, neg140},
                     {0x04, 60},     {0x05, 80},     {0x08, static_cast<uint8_t>(0x11 | (flip ? 4 : 0))},
                     {0x09, 0x09},   {0x0A, 0x05}};
    return s;
}

int cell_pen(const Bking2Scene& s, bool flip, int x, int y) {
    int col = x / 8, row = y / 8;
    if (flip) col = 31 - col, row = 31 - row;
    const int n = row * 32 + col;
    const uint8_t lo = s.video[static_cast<size_t>(2 * n)], attr = s.video[static_cast<size_t>(2 * n + 1)];
    const int code = ((attr << 8) & 0x3FF) | lo;
    const int fx = ((attr >> 2) & 1) ^ (flip ? 1 : 0), fy = ((attr >> 3) & 1) ^ (flip ? 1 : 0);
    const int u = fx ? 7 - x % 8 : x % 8, v = fy ? 7 - y % 8 : y % 8;
    return bking2_char_pen(code, u, v);
}

TEST(Bking2Screen, PlayfieldBallsAndCrowFlippedAndNot) {
    for (bool flip : {false, true}) {
        const Bking2Scene s = picture_scene(flip);
        RunOptions ro;
        ro.color_depth = 16;  // every one of the 512 colours its own pen
        RunResult r = run_scene(s, 6, ro);
        const int bank = 2;
        const int y0 = flip ? 256 - 80 : 16, y1 = flip ? 240 : 80;
        const auto want = [&](int x, int y) { return bking2_colour(bank * 128 + cell_pen(s, flip, x, y)); };
        EXPECT_EQ(picture_differences(r, {0, 256, 1, y0, y1, 1}, want, flip ? "flipped" : "plain"), 0);
        // Balls at the negated positions, the crow at 256 - (negated).
        expect_probes(r,
                      {{103, 145, bking2_colour(bank * 128 + 8)},
                       {133, 145, bking2_colour(bank * 128 + 16)},
                       {60, 80, bking2_colour(bank * 128 + 96)},
                       {62, 84, bking2_colour(bank * 128 + 32)},
                       {70, 84, bking2_colour(bank * 128 + 64)},
                       {90, 84, bking2_colour(bank * 128)}},
                      flip ? "objects, flipped" : "objects");
    }
}

TEST(Bking2Screen, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\bking2.png";
    ro.color_depth = 16;
    RunResult r = run_scene(picture_scene(false), 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bking2_golden.png"), "");
}

// Ports 7, 15 and 23 (offsets 0, 8, 16), then 8 and 0x1F (offsets 1 and 24).
TEST(Bking2Board, PositionPortFromBallOneOrTwoByHitSelect) {
    struct Case {
        uint8_t hit, x1, y1, x2, y2;
        uint8_t want[5];
    } cases[] = {
        {0, 0, 0, 0xD8, 0x9C, {0x20, 0x00, 0xC0, 0, 0}},  // ball 1 at (0, 0): registers written 0 hold 0
        {0, 1, 1, 0xD8, 0x9C, {0x10, 0x00, 0xC0, 0, 0}},  // written 1 they hold 255: a = 0x401
        {4, 1, 1, 0xD8, 0x9C, {0x70, 0x80, 0xD0, 0, 0}},  // ball 2 at (40, 100): a = 0x187
        {3, 0xD8, 0x9C, 0, 0, {0x70, 0x80, 0xD0, 0, 0}},  // bit 2 clear: ball 1
    };
    for (const Case& c : cases) {
        Bking2Scene s;
        s.pokes = {{0x804C, 0xC5}};
        s.port_writes = {{0x00, c.x1}, {0x01, c.y1}, {0x02, c.x2}, {0x03, c.y2}, {0x0D, c.hit}};
        s.irq_reads = {0x07, 0x0F, 0x17, 0x08, 0x1F};
        RunResult r = run_scene(s, 4);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(r.mem(static_cast<uint16_t>(BKING2_READS + i)), c.want[i]) << "hit " << int(c.hit) << " read " << i;
    }
}

TEST(Bking2Board, TrackballsByControllerSelectAndInputsReachRam) {
    for (uint8_t select : {0x00, 0x02}) {
        Bking2Scene s;
        s.port_writes = {{0x08, static_cast<uint8_t>(0x01 | select)}};
        s.irq_reads = {0x05, 0x00, 0x02, 0x04};
        RunOptions ro;
        ro.keys = {{2, VK_RIGHT, true}, {2, VK_COIN1, true}};
        RunResult r = run_scene(s, 12, ro);
        const uint8_t x = r.mem(BKING2_READS);
        if (select)
            EXPECT_EQ(x, 0) << "player 2's trackball";
        else
            EXPECT_NE(x, 0) << "player 1's trackball";
        EXPECT_EQ(r.mem(BKING2_READS + 1), 0xFE);  // coin 1
        EXPECT_EQ(r.mem(BKING2_READS + 2), 0x7E);  // dip defaults
        EXPECT_EQ(r.mem(BKING2_READS + 3), 0xFD);
        const int irqs = r.mem(BKING2_IRQS) | r.mem(BKING2_IRQS + 1) << 8;
        EXPECT_GE(irqs, r.frames_run - 1);
        EXPECT_LE(irqs, r.frames_run);
    }
}

TEST(Bking2Sound, BitReversedCommandNmiUntilDisabledTimedIrqsAndTone) {
    for (bool disable : {false, true}) {
        Bking2Scene s;
        s.command = 0x02;  // arrives as 0x40
        s.disable_nmi = disable;
        RunResult r = run_scene(s, 60);
        const int main_irqs = r.mem(BKING2_IRQS) | r.mem(BKING2_IRQS + 1) << 8;
        const int nmis = r.cpu_mem(1, BKING2_SOUND_NMIS) | r.cpu_mem(1, BKING2_SOUND_NMIS + 1) << 8;
        EXPECT_EQ(nmis, disable ? 0 : main_irqs);
        EXPECT_EQ(r.cpu_mem(1, BKING2_SOUND_LAST), 0x40);
        const int irqs = r.cpu_mem(1, BKING2_SOUND_IRQS) | r.cpu_mem(1, BKING2_SOUND_IRQS + 1) << 8;
        EXPECT_NEAR(irqs, r.frames_run / 60.0 / 0.027306667, 1.5);
        const double want = r.pcm_rate * 16.0 * 0x40 / 2000000.0;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, 0.3) << disable;
    }
}

// Port 0x0A sets the master attenuation only when bit 3 changes, and the
// first write of each game always does.
TEST(Bking2Sound, OnlyABit3ChangeSetsTheAttenuation) {
    Bking2Scene s;
    s.port_writes = {{0x0A, 0x08}};
    int seen = 1;
    RunOptions ro;
    ro.on_frame = [&seen] { seen = host_attenuation_get(); };
    bking2.mute_bit = 1;  // what a previous game left
    run_scene(s, 3, ro);
    EXPECT_EQ(seen, -32);
    bking2_reset_for_test();
    const struct {
        uint8_t data;
        int want;
    } steps[] = {{0x00, 0}, {0x06, 5}, {0x08, -32}, {0x0E, 5}, {0x00, 0}};
    for (const auto& step : steps) {
        host_attenuation_set(5);
        bking2_cont3_w(0, step.data);
        EXPECT_EQ(host_attenuation_get(), step.want) << std::hex << int(step.data);
    }
}

TEST(Bking2Family, EntryAndInputList) {
    const int i = find_game("bking2");
    ASSERT_GE(i, 0);
    EXPECT_EQ(game_list[i]->drv, &machine_bking2);
    EXPECT_EQ(game_list[i]->flags, 5u);
    EXPECT_EQ(input_list_problem(input_ports_bking2, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_bking2), 9);
    RunResult r = run_scene(Bking2Scene{}, 2);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
}

}  // namespace
