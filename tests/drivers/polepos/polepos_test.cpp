// Pole Position on synthetic programs: the Z80's scanline IRQs, the Z8002s'
// frame interrupts under their enables, the custom I/O reads, the video by
// pixel probes and a golden picture, the non-volatile RAM, the ROM checks,
// the refused entries and the input lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/polepos.h"
#include "boardsound/polepos.h"
#include "boardvideo/polepos.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/polepos.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/polepos_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;
using namespace vt::polepos;

RunResult run_scene(const Scene& sc, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    const GameEntry* game = game_list[find_game("polepos")];
    RunResult r = run_game("polepos", board_images(game, sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.start_frame, start_frames_for(game));
    return r;
}

int z80_word(const RunResult& r, uint16_t a) { return r.cpu_mem(0, a) | r.cpu_mem(0, a + 1u) << 8; }

// ---------------------------------------------------------------------------
// Board logic

TEST(PoleposBoard, InterruptsAndTheCustomIo) {
    Scene sc;
    RunResult r = run_scene(sc, 10);
    // IRQs at lines 0 and 128 of every frame.
    EXPECT_NEAR(z80_word(r, Z80_IRQS), 2 * r.frames_run, 2);
    // The NMI stream of the mode left running: one every 50 microseconds.
    EXPECT_GT(z80_word(r, Z80_NMIS), r.frames_run * 320);
    EXPECT_LT(z80_word(r, Z80_NMIS), (r.frames_run + 1) * 340);
    EXPECT_EQ(r.cpu_mem(0, Z80_READS), 0x80);      // steering's default
    EXPECT_EQ(r.cpu_mem(0, Z80_READS + 1), 0x00);  // pedals
    EXPECT_EQ(r.cpu_mem(0, Z80_READS + 2), 0x00);
    EXPECT_EQ(r.cpu_mem(0, Z80_READS + 3), 0xA0);  // no coinage: 100 credits
    // One NVI per frame on each Z8002.
    for (int n = 0; n < 2; n++)
        EXPECT_NEAR(polepos_sprite_ram[Z8002_COUNT_WORD + n], r.frames_run, 1) << n;
    EXPECT_EQ(polepos_last_speech().length, 65536);
    EXPECT_EQ(polepos_last_speech().frequency, 32000);
}

TEST(PoleposBoard, AZ8002EnableWrittenZeroStopsItsInterrupts) {
    Scene sc;
    sc.cpu[1].disable_after = 3;
    RunResult r = run_scene(sc, 10);
    EXPECT_EQ(polepos_sprite_ram[Z8002_COUNT_WORD + 1], 3);
    EXPECT_NEAR(polepos_sprite_ram[Z8002_COUNT_WORD], r.frames_run, 1);
}

// ---------------------------------------------------------------------------
// Video

Scene picture() {
    Scene sc;
    // CPU 1: background code 1 colour 2 everywhere, the marker at column 5
    // row 3, scroll 16; text transparent but two cells.
    sc.cpu[0].fills = {{0xA000, 1024, 0x0201}, {0x9800, 1024, 0x0000}};
    sc.cpu[0].pokes = {{uint16_t(0xA000 + 2 * (5 * 16 + 3)), 0x0205},
                       {0xC000, 16},
                       {uint16_t(0x9800 + 2 * (32 * 10 + 12)), 0x0103},
                       {uint16_t(0x9800 + 2 * (32 * 20 + 12)), 0x0102}};
    // CPU 2: road group 3 everywhere, h words: line 200 bit 9, line 210 h & 7
    // = 5, line 220 0x1F8; sprites full size, half size, small below 128.
    sc.cpu[1].fills = {{0x9000, 0x380, 0x0003}, {0x9700, 0x80, 0x0000}};
    sc.cpu[1].pokes = {{uint16_t(0x9000 + 2 * (0x380 + (200 & 0x7F))), 0x0200},
                       {uint16_t(0x9000 + 2 * (0x380 + (210 & 0x7F))), 0x0005},
                       {uint16_t(0x9000 + 2 * (0x380 + (220 & 0x7F))), 0x01F8}};
    for (auto& group : {sprite(0, true, 1, 2, 40, 40, 31, 31), sprite(1, true, 2, 4, 100, 40, 15, 15),
                        sprite(2, false, 3, 1, 150, 150, 31, 31)})
        sc.cpu[1].pokes.insert(sc.cpu[1].pokes.end(), group.begin(), group.end());
    // The other sprites off screen.
    for (int n = 3; n < 64; n++) {
        auto s = sprite(n, false, 0, 0, 300, 300, 0, 0);
        sc.cpu[1].pokes.insert(sc.cpu[1].pokes.end(), s.begin(), s.end());
    }
    return sc;
}

TEST(PoleposVideo, LayersByPixelProbes) {
    RunResult r = run_scene(picture(), 4);
    const uint32_t bg = colour_rgb(view_colour(2, 1));
    expect_probes(r,
                  {// background and its scroll: the marker's halves 16 pixels left
                   {10, 20, bg},
                   {25, 28, colour_rgb(view_colour(2, 1))},
                   {29, 28, colour_rgb(view_colour(2, 2))},
                   // the road: group 3, index 5; flat index 0 on the bit-9 line
                   {30, 150, colour_rgb(road_colour(3, 5))},
                   {30, 200, colour_rgb(road_colour(3, 0))},
                   {0, 210, colour_rgb(road_colour(3, 5))},
                   {4, 220, colour_rgb(road_colour(3, 5))},
                   {20, 220, colour_rgb(road_colour(3, 0))},
                   // sprites: 32 x 32 at full size, 16 x 16 at half, the
                   // small one below line 128 in the second colour half
                   {41, 41, colour_rgb(sprite_colour(2, 1, false))},
                   {71, 71, colour_rgb(sprite_colour(2, 1, false))},
                   {72, 72, bg},
                   {101, 41, colour_rgb(sprite_colour(4, 2, false))},
                   {115, 55, colour_rgb(sprite_colour(4, 2, false))},
                   {117, 57, bg},
                   {151, 151, colour_rgb(sprite_colour(1, 3, true))},
                   {165, 181, colour_rgb(sprite_colour(1, 3, true))},
                   // text, and the gear characters (low gear: 21 and 24)
                   {100, 84, colour_rgb(text_colour(1, 3, false))},
                   {100, 164, colour_rgb(text_colour(1, 2, true))},
                   {243, 236, colour_rgb(text_colour(0, 3, false))},
                   {251, 236, colour_rgb(text_colour(0, 1, false))}},
                  "polepos");
}

TEST(PoleposScreen, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\polepos.png";
    RunResult r = run_scene(picture(), 4, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/polepos_golden.png"), "");
}

// ---------------------------------------------------------------------------
// Entries

TEST(PoleposEntries, SetsWithoutRomListsRefuseWithAMessage) {
    for (const char* name : {"poleposa", "polepos1", "topracer", "polepos2", "poleps2a", "poleps2b", "poleps2c"})
        EXPECT_EQ(refusal_problem(name), "") << name;
}

TEST(PoleposEntries, InputListsAreConsistent) {
    EXPECT_EQ(input_list_problem(input_ports_polepos), "");
    EXPECT_EQ(input_list_problem(input_ports_polepos2), "");
    EXPECT_EQ(input_list_ports(input_ports_polepos), 6);
    EXPECT_EQ(input_list_ports(input_ports_polepos2), 6);
}

}  // namespace
