// The Gee Bee boards end to end: overlay tints, the inverse latch, the ball,
// the pulsed and held IRQ, inputs, ROM lists.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/geebee.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/geebee.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/i8080_scenes.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

constexpr uint32_t COLOUR[15] = {0x000000, 0xFFFFFF, 0x7F7F7F, 0x100018, 0xA000E0, 0x500070, 0x140018, 0xE000F0,
                                 0x700078, 0x141000, 0xFFD000, 0x806800, 0x000020, 0x0000FF, 0x000080};

// Characters: 0 blank, 1 solid, 2 marker (top row and left column).
RegionImages geebee_images(const char* game, const I8080Scene& s) {
    return i8080_board_images(game_list[find_game(game)], s, 0x3000);
}

I8080Scene scene(uint8_t fill, std::vector<std::pair<uint16_t, uint8_t>> pokes = {}) {
    I8080Scene s;
    s.tables = 0x0800;  // inside the first program ROM of every set
    s.blocks = {{0x2000, std::vector<uint8_t>(0x400, fill)}};
    // The output latches carry over between games and cells are drawn as
    // they are written: set them before the video RAM is filled.
    s.early_pokes = {{0x7005, 0}, {0x7006, 0}, {0x7007, 0}};
    for (const auto& p : pokes)
        (p.first >= 0x7000 ? s.early_pokes : s.pokes).push_back(p);
    s.reads = {0x5000, 0x5002};
    return s;
}

RunResult run(const char* game, I8080Scene s, int frames = 8, RunOptions ro = {}) {
    ro.frames = frames;
    // Kaitei repeats its first program ROM at 0x800: its tables go to the next one.
    if (std::string(game) == "kaitei") s.tables = 0x1000;
    RunResult r = run_game(game, geebee_images(game, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(GeebeeScreen, OverlayTintsTheCharactersAndCocktailLeavesItOff) {
    // Probes at cell corners: (x, y, overlay value).
    const int probes[][3] = {{16, 96, 2},  {32, 24, 1},  {32, 96, 3},  {48, 16, 1},  {48, 32, 4},
                             {96, 120, 4}, {176, 96, 4}, {224, 96, 2}, {240, 96, 1}, {144, 96, 0}};
    RunResult r = run("geebee", scene(0x01));
    for (const auto& p : probes) EXPECT_EQ(r.rgb(p[0], p[1]), COLOUR[3 * p[2] + 1]) << p[0] << "," << p[1];
    // Bit 7 takes the group's third colour; bgw too (Gee Bee keeps ink on paper).
    RunResult b = run("geebee", scene(0x81, {{0x7005, 1}}));
    for (const auto& p : probes) EXPECT_EQ(b.rgb(p[0], p[1]), COLOUR[3 * p[2] + 2]) << p[0] << "," << p[1];
    // Navalone has no overlay, and its bgw swaps ink and paper.
    EXPECT_EQ(run("navalone", scene(0x01)).rgb(144, 96), COLOUR[1]);
    EXPECT_EQ(run("navalone", scene(0x01, {{0x7005, 1}})).rgb(144, 96), COLOUR[0]);
    EXPECT_EQ(run("navalone", scene(0x01, {{0x7005, 1}})).rgb(16, 96), COLOUR[0]);

    // "Cocktail" at start: an entry whose cabinet dip defaults to it.
    std::vector<InputPortTemplate> ports;
    for (const InputPortTemplate* e = input_ports_geebee; (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++) {
        ports.push_back(*e);
        if ((e->type & IPT_TYPE_MASK) == IPT_DIP_LABEL && std::string(e->name) == "Cabinet") ports.back().default_value = 1;
    }
    ports.push_back(input_ports_geebee[0]);
    ports.back().type = IPT_LIST_END;
    const GameEntry* geebee = game_list[find_game("geebee")];
    const GameEntry cocktail = {"geebee", &driver_root, "cocktail", "cocktail", "2026", "test", geebee->drv,
                                ports.data(), nullptr, geebee->rom, 5};
    const GameEntry* const list[] = {&cocktail, nullptr};
    const RegionImages images = geebee_images("geebee", scene(0x01));
    game_list = list;
    RunOptions ro;
    ro.frames = 8;
    RunResult c = run_game("cocktail", images, ro);
    game_list = program_game_list;
    EXPECT_EQ(c.result, 0) << c.output;
    for (const auto& p : probes) EXPECT_EQ(c.rgb(p[0], p[1]), COLOUR[1]) << p[0] << "," << p[1];
}

TEST(GeebeeScreen, InverseSwapsTheEdgeColumnsAndMovesTheBall) {
    for (int inv : {0, 1}) {
        I8080Scene s = scene(0x00, {{0x2005, 0x02}, {0x2025, 0x01}, {0x6000, 100 ^ 0xFF}, {0x6001, 100 ^ 0xFF},
                                    {0x7006, 1}, {0x7007, static_cast<uint8_t>(inv)}});
        RunResult r = run("geebee", s);
        // Row 0 (the marker, cell 5 at y 40) and row 1 (solid, cell 37) swap sides.
        const int marker_x = inv ? 0 : 264, solid_x = inv ? 264 : 0;
        EXPECT_EQ(r.rgb(solid_x + 3, 43), COLOUR[1]) << inv;
        // The marker's lit top row and left column, flipped both ways under inv.
        const int top = inv ? 47 : 40, left = inv ? marker_x + 7 : marker_x;
        EXPECT_EQ(r.rgb(marker_x + 4, top), COLOUR[1]) << inv;
        EXPECT_EQ(r.rgb(left, 44), COLOUR[1]) << inv;
        EXPECT_EQ(r.rgb(inv ? marker_x : marker_x + 7, 44), COLOUR[0]) << inv;
        // The ball: 4 x 4 at (h + 5, v - 2), or 14 pixels further left.
        const int bx = inv ? 100 - 9 : 100 + 5, by = 98;
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++) EXPECT_EQ(r.rgb(bx + j, by + i), COLOUR[1]) << inv << " " << i << j;
        EXPECT_EQ(r.rgb(bx - 1, by), COLOUR[0]);
        EXPECT_EQ(r.rgb(bx + 4, by + 3), COLOUR[0]);
        EXPECT_EQ(r.rgb(bx, by + 4), COLOUR[0]);
    }
}

TEST(GeebeeScreen, GoldenPicture) {
    I8080Scene s = scene(0x01, {{0x6000, 0x40}, {0x6001, 0x50}, {0x7006, 1}});
    for (int i = 0; i < 0x400; i += 5) s.blocks[0].second[static_cast<size_t>(i)] = 0x82;
    RunOptions ro;
    ro.png_device_path = "\\geebee.png";
    RunResult r = run("geebee", s, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/geebee_golden.png"), "");
}

// IRQ counts by emulated frame, read from RAM after each frame.
std::vector<int> irq_counts(const char* game, bool mostly_disabled, int frames) {
    I8080Scene s = scene(0x00);
    s.mostly_disabled = mostly_disabled;
    std::vector<int> counts(static_cast<size_t>(frames) + 1, -1);
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        if (f >= 1 && f <= frames && ram) counts[static_cast<size_t>(f)] = ram[0x4000] | ram[0x4001] << 8;
    };
    run(game, s, frames, ro);
    return counts;
}

TEST(GeebeeBoard, PulsedIrqIsLostWhileDisabledHeldIrqWaits) {
    for (const char* game : {"geebee", "kaitei"}) {
        const std::vector<int> c = irq_counts(game, false, 20);
        for (size_t f = 5; f < 20; f++) EXPECT_EQ(c[f] - c[f - 1], 1) << game << " frame " << f;
    }
    const std::vector<int> pulsed = irq_counts("geebee", true, 20);
    const std::vector<int> held = irq_counts("kaitei", true, 20);
    EXPECT_LT(pulsed[19] - pulsed[5], 7) << "most pulses fall while interrupts are off";
    EXPECT_EQ(held[19] - held[5], 14);
}

TEST(GeebeeBoard, InputsReachRamAndTheLivesDipPicksTheBonusPort) {
    I8080Scene s = scene(0x00);
    RunOptions ro;
    ro.keys = {{6, VK_COIN1, true}, {30, VK_COIN1, false}};
    RunResult r = run("geebee", s, 20, ro);
    EXPECT_EQ(r.mem(0x4002) & 0x3F, 0x3E) << "coin 1 held, active low";
    EXPECT_EQ(r.mem(0x4003), 0x00) << "dips at their defaults, no bonus";
}

TEST(GeebeeFamily, RomListsAndInputLists) {
    for (const char* game : {"geebee", "geebeeg", "navalone", "kaitei", "kaitein", "sos"}) {
        RunResult r = run(game, scene(0x01), 3);
        EXPECT_EQ(r.frames_run, 3) << game;
        EXPECT_NE(r.output.find("WRONG CRC"), std::string::npos) << game;
    }
    EXPECT_EQ(missing_file_problem("kaitei", geebee_images("kaitei", scene(0)), "kaitei_5.bin"), "");
    const InputPortTemplate* lists[] = {input_ports_geebee, input_ports_navalone, input_ports_kaitei,
                                        input_ports_kaitein, input_ports_sos};
    for (const InputPortTemplate* l : lists) EXPECT_EQ(input_list_problem(l), "");
}

}  // namespace
