// The Arabian board end to end: CPU writes through the plane mask, blits of
// 4-pixel groups (value 8 skipped, a source past the graphics region read as
// 0), the input window, the frame counter, the layer order, the AY, the
// golden picture and both sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/arabian.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/arabian.h"
#include "support/arabian_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

// Runs scenes on the emulated board and checks the layers' raw colours, the composed picture,
// memory copies and sound. run_scene resets the board's global state, seeds the frame counter and
// copies both colour buffers into this struct on every frame, so the last frame remains after the
// run. Scene blocks are CPU writes in order, so the plane mask at 0xE000 must come before the
// video bytes it governs; the pokes fill blitter slots from the same address on. Layer 2 colours
// carry 0x10 unless the pixel is 0.
struct BoardRun {
    RunResult r;
    std::vector<uint8_t> colour[2];  // the layers' colours at the last frame
    // A layer that was not captured reads as 0xEE, a value outside the expected colours, so the
    // check fails instead of indexing an empty vector.
    uint8_t at(int layer, int x, int y) const {
        return colour[layer].size() == 0x10000 ? colour[layer][y * 256 + x] : 0xEE;
    }
};

// The frames and on_frame fields of ro are overwritten; keys and the screenshot path pass through.
BoardRun run_scene(const ArabianScene& s, int frames = 3, RunOptions ro = {}, const char* name = "arabian",
                   uint8_t frame_counter = 0) {
    arabian_reset_for_test();
    arabian.frame_counter = frame_counter;
    BoardRun run;
    ro.frames = frames;
    ro.on_frame = [&run] {
        for (int i = 0; i < 2; i++)
            if (arabian_layer_colour[i]) run.colour[i].assign(arabian_layer_colour[i], arabian_layer_colour[i] + 0x10000);
    };
    run.r = run_game(name, arabian_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(run.r.result, 0) << run.r.output;
    return run;
}

// One byte holds four pixels of a line: x / 4 picks a 256-byte column and y the byte in it, so
// (32, 0x50) is 0x8850. The low two bits of x are dropped.
uint16_t vram(int x, int y) { return static_cast<uint16_t>(0x8000 + (x / 4) * 256 + y); }

TEST(ArabianVideo, CpuWritesChangeTheColourBitsOfTheMask) {
    // In a data byte, bit n of the low nibble is the lower plane of pixel n and bit n of the high
    // nibble the upper one. 0x21 thus sets the lower bit of pixel 0 and the upper bit of pixel 1,
    // which under mask bit 0 are 4 and 8.
    struct Case {
        const char* what;
        std::vector<std::pair<uint8_t, uint8_t>> writes;  // (mask, data)
        uint8_t layer1[4], layer2[4];
    } cases[] = {
        {"mask 0", {{0x00, 0xFF}}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"bit 0: layer 1 bits 3, 2", {{0x01, 0x21}}, {4, 8, 0, 0}, {0, 0, 0, 0}},
        {"bit 1: layer 1 bits 1, 0", {{0x02, 0x21}}, {1, 2, 0, 0}, {0, 0, 0, 0}},
        {"bit 2: layer 2 bits 3, 2", {{0x04, 0x21}}, {0, 0, 0, 0}, {0x14, 0x18, 0, 0}},
        {"bit 3: layer 2 bits 1, 0", {{0x08, 0x21}}, {0, 0, 0, 0}, {0x11, 0x12, 0, 0}},
        {"all", {{0x0F, 0xFF}}, {15, 15, 15, 15}, {0x1F, 0x1F, 0x1F, 0x1F}},
        {"other bits kept", {{0x0F, 0xFF}, {0x01, 0x00}}, {3, 3, 3, 3}, {0x1F, 0x1F, 0x1F, 0x1F}},
    };
    ArabianScene s;
    for (size_t i = 0; i < std::size(cases); i++)
        for (const auto& [mask, data] : cases[i].writes) {
            s.blocks.push_back({0xE000, {mask}});
            s.blocks.push_back({vram(4 * static_cast<int>(i), 0x40), {data}});
        }
    BoardRun run = run_scene(s);
    for (size_t i = 0; i < std::size(cases); i++)
        for (int k = 0; k < 4; k++) {
            const int x = 4 * static_cast<int>(i) + k;
            EXPECT_EQ(run.at(0, x, 0x40), cases[i].layer1[k]) << cases[i].what << " pixel " << k;
            EXPECT_EQ(run.at(1, x, 0x40), cases[i].layer2[k]) << cases[i].what << " pixel " << k;
        }
}

ArabianScene blits() {
    ArabianScene s;
    s.groups = {{1, 8, 15, 3}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}};
    s.blocks = {{0xE000, {0x03}}, {vram(32, 0x50), {0xFF}}};  // colour 15 where the last blit goes
    // Slots are eight bytes apart: layer bits, source low and high, y, x / 4, then two sizes, each
    // one less than the count. Slot 1 has x 4 * 4 = 16, and its groups run down column 0 before
    // column 1: 2 and 3, then 4 and 5.
    s.pokes = {// slot 0: both layers, group 0 at (8, 0x20), one group
               {0xE000, 0x05}, {0xE001, 0x00}, {0xE002, 0x00}, {0xE003, 0x20}, {0xE004, 0x02}, {0xE005, 0},
               {0xE006, 0},
               // slot 1: layer 1, groups 1-4 as two columns of two lines at (16, 0x30)
               {0xE008, 0x01}, {0xE009, 0x01}, {0xE00A, 0x00}, {0xE00B, 0x30}, {0xE00C, 0x04}, {0xE00D, 1},
               {0xE00E, 1},
               // slot 2: layer 1, from 0xC000, whose second bytes lie past the region
               {0xE010, 0x01}, {0xE011, 0x00}, {0xE012, 0xC0}, {0xE013, 0x50}, {0xE014, 0x08}, {0xE015, 0},
               {0xE016, 0}};
    return s;
}

TEST(ArabianBlitter, GroupsColumnsAndLinesValueEightAndSourcePastTheRegion) {
    BoardRun run = run_scene(blits());
    const struct {
        const char* what;
        int layer, x, y;
        uint8_t colour;
    } probes[] = {
        {"slot 0 pixel 0", 0, 8, 0x20, 1},       {"value 8 skipped", 0, 9, 0x20, 0},
        {"slot 0 pixel 2", 0, 10, 0x20, 15},     {"slot 0 pixel 3", 0, 11, 0x20, 3},
        {"layer 2 pixel 0", 1, 8, 0x20, 17},     {"layer 2 value 8", 1, 9, 0x20, 0},
        {"layer 2 pixel 2", 1, 10, 0x20, 31},    {"one group only", 0, 12, 0x20, 0},
        {"one line only", 0, 8, 0x21, 0},        {"column 0 line 0", 0, 19, 0x30, 2},
        {"column 0 line 1", 0, 16, 0x31, 3},     {"column 1 line 0", 0, 20, 0x30, 4},
        {"column 1 line 1", 0, 23, 0x31, 5},     {"two columns only", 0, 24, 0x30, 0},
        {"two lines only", 0, 16, 0x32, 0},      {"layer 2 not asked", 1, 16, 0x30, 0},
        {"past the region reads 0", 0, 34, 0x50, 0}, {"past the region reads 0", 0, 32, 0x50, 0},
    };
    for (const auto& p : probes) EXPECT_EQ(run.at(p.layer, p.x, p.y), p.colour) << p.what;
}

TEST(ArabianBoard, InputWindowShowsRamOrTheInputsAndTheFrameCounterWraps) {
    ArabianScene ram;
    ram.blocks = {{0xD7F3, {0x5A}}};
    ram.reads = {0xD7F3};
    EXPECT_EQ(run_scene(ram).r.mem(ARABIAN_COPIES), 0x5A) << "port B bit 4 clear: RAM";

    ArabianScene inputs;
    // RAM holds the same 0x5A as before, so reading 0 at 0xD7F3 shows that the inputs have
    // replaced it.
    inputs.blocks = {{0xD7F3, {0x5A}}};
    inputs.ay = {{7, 0x80}, {15, 0x10}};  // port B an output, bit 4 set
    inputs.reads = {0xD7F0, 0xD7F3, 0xD7F6, 0xD7F8, 0xD7F7, 0xC000};
    RunOptions ro;
    ro.keys = {{2, VK_COIN1, true}};
    // Ten frames from 250 take the byte counter past 255, to about 4.
    BoardRun run = run_scene(inputs, 10, ro, "arabian", 250);
    // The last interrupt's reads: the counter had wrapped past 255 to a few
    // frames, so offset 6 reads 0.
    const int counter = arabian.frame_counter;
    // Offset 6 gives the counter's high nibble and offset 8 its low one: a counter of 4 reads as 0
    // and 4.
    const int seen = run.r.mem(ARABIAN_COPIES + 2) << 4 | run.r.mem(ARABIAN_COPIES + 3);
    EXPECT_LT(counter, 16) << "wrapped";
    // The scene may read before the counter's last step, so one behind is accepted.
    EXPECT_GE(seen, counter - 1);
    EXPECT_LE(seen, counter);
    EXPECT_EQ(run.r.mem(ARABIAN_COPIES + 2), 0);
    EXPECT_EQ(run.r.mem(ARABIAN_COPIES + 0), 0x01) << "port 2: coin 1";
    EXPECT_EQ(run.r.mem(ARABIAN_COPIES + 1), 0x00) << "port 5";
    EXPECT_EQ(run.r.mem(ARABIAN_COPIES + 4), 0x00) << "offset 7";
    EXPECT_EQ(run.r.mem(ARABIAN_COPIES + 5), 0xFF) << "switches off";
}

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLACK = 0;

// Layer 2 colour 17 (green) over lines 40-79 of x 40-47; layer 1 colour 4
// (red) over x 44-51.
ArabianScene layers() {
    ArabianScene s;
    s.blocks = {{0xE000, {0x08}}, {vram(40, 40), std::vector<uint8_t>(40, 0x0F)},
                {vram(44, 40), std::vector<uint8_t>(40, 0x0F)}, {0xE000, {0x01}},
                {vram(44, 40), std::vector<uint8_t>(40, 0x0F)}, {vram(48, 40), std::vector<uint8_t>(40, 0x0F)},
                {0xE000, {0x00}}};
    return s;
}

TEST(ArabianVideo, LayerOneOverLayerTwoColourZeroShowingThrough) {
    BoardRun run = run_scene(layers());
    // The four probes cover layer 2 alone, both layers, layer 1 alone and neither.
    expect_probes(run.r, {{41, 50, GREEN}, {45, 50, RED}, {49, 50, RED}, {53, 50, BLACK}}, "layers");
}

TEST(ArabianVideo, GoldenPicture) {
    ArabianScene s = blits();
    // The blits end at x 35 and the layers begin at x 40, so neither covers the other, and each
    // list sets its own masks.
    for (const auto& b : layers().blocks) s.blocks.push_back(b);
    RunOptions ro;
    ro.png_device_path = "\\arabian.png";
    BoardRun run = run_scene(s, 3, ro);
    ASSERT_FALSE(run.r.png.empty()) << run.r.output;
    EXPECT_EQ(compare_with_golden(run.r.png, std::string(VORN_FIXTURE_DIR) + "/arabian_golden.png"), "");
}

TEST(ArabianSound, AyToneFromTheMainCpu) {
    ArabianScene s;
    s.ay = {{0, 0x40}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    BoardRun run = run_scene(s, 20);
    ASSERT_GT(run.r.pcm_rate, 0);
    // The period is 16 * 64 = 1024 clocks at 1.5 MHz, about 0.68 ms, given in samples.
    const double want = run.r.pcm_rate / (1500000.0 / (16 * 64));
    EXPECT_NEAR(tone_period(run.r.pcm, run.r.pcm.size() / 2, run.r.pcm.size()), want, want * 0.05);
}

TEST(ArabianFamily, TwoSetsOneMachine) {
    for (const char* name : {"arabian", "arabiana"}) {
        const int i = find_game(name);
        // Stops before a missing name would index the list with a negative number.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_arabian);
        EXPECT_EQ(game_list[i]->flags, 6u | GAME_COLOURS_INEXACT | GAME_NO_COCKTAIL_FLIP) << name;
        BoardRun run = run_scene(ArabianScene{}, 3, {}, name);
        EXPECT_GE(run.r.frames_run, 3) << name;
        EXPECT_GE(cpu_word(run.r, 0, ARABIAN_IRQS), 2) << name;
    }
    EXPECT_STREQ(game_list[find_game("arabiana")]->clone_of->name, "arabian");
    EXPECT_EQ(input_list_problem(input_ports_arabian, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_arabian), 8);
}

}  // namespace
