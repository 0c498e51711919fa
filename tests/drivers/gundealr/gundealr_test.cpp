// The Gun Dealer board end to end: the ROM bank, the foreground scroll
// registers, tile invalidation, the foreground's see-through pen over the
// background, palette RAM, the YM2203's SSG, the golden picture and the
// four entries.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/gundealr.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/gundealr.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/gundealr_scenes.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

// Runs the Gun Dealer board on ROM images made from small scenes and checks what the run leaves in
// RAM, on the screen, in the sound output and in the shared gundealr state. The tests go through
// run_scene, which resets that state before the run and leaves it readable afterwards, so scroll
// values and counters belong to the latest run only. The name argument picks one of the four
// entries and must be in the game list, since its index is used unchecked.
RunResult run_scene(const GundealrScene& s, int frames = 3, RunOptions ro = {}, const char* name = "gundealr") {
    gundealr_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, gundealr_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(GundealrBoard, BankSevenMapsRegionOffset0x2C000) {
    GundealrScene s;
    // Bank 7 starts at 0x10000 + 7 * 0x4000 = 0x2C000. Bit 3 is set as well, so a handler that
    // failed to mask it would select bank 15 and read other bytes.
    s.poke(0xC016, 0x0F);  // bank 7 (bits 0-2)
    s.main.reads = {0x8000, 0x8001};
    RunOptions ro;
    bool poked = false;
    ro.on_frame = [&poked] {
        if (poked) return;
        poked = true;
        uint8_t* cpu = memory_region_base(MEMREGION_CPU1);
        cpu[0x2C000] = 0xA7;
        cpu[0x2C001] = 0x5C;
    };
    RunResult r = run_scene(s, 3, ro);
    EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 0xA7);
    EXPECT_EQ(r.mem(board_scene_copy(s.main, 1)), 0x5C);
}

TEST(GundealrBoard, ScrollRegistersKeepTwoHighBits) {
    GundealrScene s;
    s.poke(0xC020, 0x07), s.poke(0xC021, 0xFF), s.poke(0xC022, 0x01), s.poke(0xC023, 0x02);
    run_scene(s, 2);
    EXPECT_EQ(gundealr.scroll_x, 0x3FF);
    EXPECT_EQ(gundealr.scroll_y, 0x102);
    // This entry has its registers at 0xC010 and takes low byte 0x34 before high byte 0xFE. Only
    // the two low bits of the high byte survive, 0xFE & 3 = 2, which gives 0x234.
    GundealrScene y;
    y.poke(0xC010, 0x34), y.poke(0xC011, 0xFE), y.poke(0xC012, 0x00), y.poke(0xC013, 0x00);
    run_scene(y, 2, {}, "yamyam");
    EXPECT_EQ(gundealr.scroll_x, 0x234) << "Yam! Yam!? writes the low byte first";
}

TEST(GundealrBoard, AnUnchangedTileByteInvalidatesNothing) {
    GundealrScene s;
    // The write of 0 to 0xC801 counts as unchanged because that byte still holds 0. The pair at
    // 0xD002 adds one more change, for a total of two.
    s.poke(0xC800, 5), s.poke(0xC800, 5), s.poke(0xC801, 0);  // one change, then two unchanged
    s.poke(0xD002, 9), s.poke(0xD002, 9);
    run_scene(s, 2);
    EXPECT_EQ(gundealr.tiles_invalidated, 2u);
}

TEST(GundealrScreen, ForegroundPenFifteenShowsTheBackground) {
    GundealrScene s;
    s.colour(1, 15, 0, 0);    // background tile pen 1: red
    s.colour(256, 0, 0, 15);  // foreground pen 0: blue
    s.colour(258, 0, 15, 0);  // foreground pen 2: green
    s.fill_bg(1, 0x00);
    // Foreground tiles are 16 x 16 and their colours start at entry 256. Tile 1 lets the red
    // background through at x 3 and shows green at x 12; tile 2 proves that pen 0 is opaque,
    // giving blue at x 20.
    s.fg(0, 1, 1, 0x00);  // (0-15, 16-31): left half pen 15, right half pen 2
    s.fg(1, 1, 2, 0x00);  // (16-31, 16-31): pen 0
    RunResult r = run_scene(s);
    expect_probes(r, {{3, 20, 0xFF0000}, {12, 20, 0x00FF00}, {20, 20, 0x0000FF}}, "foreground over background");
}

TEST(GundealrSound, TheSsgPlaysItsPeriod) {
    GundealrScene s;
    // Port 0 selects a register and port 1 writes it: tone period 100 on channel A, mixer 0x3E to
    // enable that tone alone, then volume 15. The result is 1500000 / 3200 = 468.75 Hz, measured
    // over the second half of the recording to keep clear of the start.
    s.main.port_writes = {{0, 0}, {1, 100}, {0, 1}, {1, 0}, {0, 7}, {1, 0x3E}, {0, 8}, {1, 15}};
    RunResult r = run_scene(s, 12);
    // The SSG runs at half the input clock: 32 x 100 clocks at 1.5 MHz.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 1500000.0, 0.5);
}

GundealrScene picture() {
    GundealrScene s;
    // Sets one pen in each of the 16 background palettes (pen 1) and the 16 foreground palettes
    // (pen 2), so neighbouring colour codes can be told apart in the picture.
    for (int n = 0; n < 16; n++) s.colour(16 * n + 1, n, 15 - n, 8), s.colour(256 + 16 * n + 2, 15, n, 15 - n);
    s.colour(256, 2, 2, 2);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 1024; i++) bytes.push_back(1), bytes.push_back(static_cast<uint8_t>((i % 16) << 4));
    s.main.blocks.push_back({0xC800, bytes});
    // Codes 1 and 2 alternate with k + r, mixing half see-through tiles with solid ones over the
    // background.
    for (int k = 0; k < 16; k++)
        for (int r = 1; r < 15; r += 3) s.fg(k, r, static_cast<uint8_t>(1 + (k + r) % 2), static_cast<uint8_t>((k % 16) << 4));
    s.poke(0xC020, 0x00), s.poke(0xC021, 0x08), s.poke(0xC023, 0x04);
    return s;
}

TEST(GundealrFamily, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\gundealr.png";
    RunResult r = run_scene(picture(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gundealr_golden.png"), "");
}

TEST(GundealrFamily, FourEntriesStartWithTheirInterrupts) {
    const struct {
        const char* name;
        const InputPortTemplate* ports;
        uint32_t flags;
    } entries[] = {{"gundealr", input_ports_gundealr, 0x6},
                   {"gundeala", input_ports_gundealr, 0x6},
                   {"yamyam", input_ports_yamyam, 0},
                   {"wiseguy", input_ports_yamyam, 0}};
    for (const auto& e : entries) {
        const int i = find_game(e.name);
        // Stops here for an unknown name, before the negative index reaches game_list.
        ASSERT_GE(i, 0) << e.name;
        EXPECT_EQ(game_list[i]->drv, &machine_gundealr);
        EXPECT_EQ(game_list[i]->input_ports, e.ports);
        EXPECT_EQ(game_list[i]->flags, e.flags);
        GundealrScene s;
        RunResult r = run_scene(s, 3, {}, e.name);
        // Three interrupts a frame would make nine in three frames; asking for six leaves room for
        // the program's start-up.
        EXPECT_GE(r.mem(scene_irq_count(s.main)), 6) << e.name << ": three of four slots interrupt";
    }
    EXPECT_EQ(input_list_problem(input_ports_gundealr, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_yamyam, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_gundealr), 5);
}

}  // namespace
