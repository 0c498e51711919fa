// The Warp Warp boards end to end: characters in their colours, the edge
// rows, the ball and its clipping, the IRQ, the bit-addressed inputs and the
// stick, sound through the machine, ROM lists.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/warpwarp.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/warpwarp.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/i8080_scenes.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// Runs a small 8080 program on the Warp Warp and Bomb Bee boards and checks the screen, the ball,
// the interrupt count, the inputs and the sound. scene() fills video RAM and lists the pokes and
// input reads, images_for() packs that into the game's ROM regions, and run() plays it and hands
// back the picture, memory and PCM. The two Board constants carry the addresses that differ, so
// one scene builder serves both memory maps. The program keeps a frame counter at the start of RAM
// and its input reads just after it.
uint32_t colour(int c) {
    auto b = [c](int n) { return static_cast<uint32_t>((c >> n) & 1); };
    // Bits 0-2 are red, 3-5 green and 6-7 blue. The three weights add up to 255, but blue has only
    // the upper two and stops at 224, so 0xFF gives 0xFFFFE0.
    return (31 * b(0) + 60 * b(1) + 164 * b(2)) << 16 | (31 * b(3) + 60 * b(4) + 164 * b(5)) << 8 |
           (60 * b(6) + 164 * b(7));
}

struct Board {
    const char* game;
    uint16_t ram, base;
};
constexpr Board WARPWARP = {"warpwarp", 0x8000, 0xC000};
constexpr Board BOMBBEE = {"bombbee", 0x2000, 0x6000};

// Video: cell i holds character 1 (solid) in colour i & 0xFF, unless given.
I8080Scene scene(const Board& b, std::vector<std::pair<uint16_t, uint8_t>> pokes = {}) {
    I8080Scene s;
    s.ram = b.ram;
    // The 8080 stack grows down from here, which keeps it away from the counter and input bytes at
    // the bottom of RAM.
    s.stack = static_cast<uint16_t>(b.ram + 0x400);
    std::vector<uint8_t> colours(0x400);
    // Stepping by 7, which is odd, gives 256 different bytes before any repeats, so a cell drawn
    // in the wrong place shows a wrong colour.
    for (int i = 0; i < 0x400; i++) colours[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7 + 1);
    s.blocks = {{0x4000, std::vector<uint8_t>(0x400, 1)}, {0x4400, colours}};
    s.pokes = std::move(pokes);
    // The results land in this order from ram + 2: the stick, bit 0 of port 0, then dip bit 2. The
    // tests read them by those offsets.
    s.reads = {static_cast<uint16_t>(b.base + 0x10), static_cast<uint16_t>(b.base + 0x00),
               static_cast<uint16_t>(b.base + 0x22)};
    return s;
}

RegionImages images_for(const char* game, const I8080Scene& s) {
    return i8080_board_images(game_list[find_game(game)], s, 0x4800);
}

RunResult run(const Board& b, const I8080Scene& s, int frames = 8, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game(b.game, images_for(b.game, s), ro);
    // EXPECT, not ASSERT, because this function returns a value; a caller goes on with the result
    // even after a failed run.
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(WarpwarpScreen, CellsInTheirColoursAndTheEdgeRows) {
    RunResult r = run(WARPWARP, scene(WARPWARP));
    auto cell_colour = [](int i) { return colour((i * 7 + 1) & 0xFF); };
    // Row 0 at x 264, row 1 at x 0, rows 2-31 shifted one column right.
    const int probes[][3] = {{0x005, 264, 40}, {0x025, 0, 40}, {0x040, 8, 16}, {0x3BF, 256, 232},
                             {0x1E3, 32, 120}};
    for (const auto& p : probes) EXPECT_EQ(r.rgb(p[1] + 3, p[2] + 3), cell_colour(p[0])) << p[0];
}

TEST(WarpwarpScreen, BallHiddenBelowX2OrWhenPartlyOutside) {
    struct Case {
        uint8_t bx, by;
        bool shown;
    };
    const Case cases[] = {{100, 120, true}, {2, 120, true}, {1, 120, false}, {0, 120, false},
                          {100, 236, true}, {100, 237, false}, {100, 16, true}, {100, 15, false}};
    for (const Case& c : cases) {
        RunResult r = run(WARPWARP, scene(WARPWARP, {{0xC000, c.bx}, {0xC001, c.by}}));
        const int x = 260 - c.bx, y = 252 - c.by;
        int lit = 0;
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                if (x + j >= 0 && x + j < 272 && y + i >= 16 && y + i < 240) lit += r.rgb(x + j, y + i) == 0xE0E0E0;
        EXPECT_EQ(lit, c.shown ? 16 : 0) << int(c.bx) << "," << int(c.by);
    }
}

TEST(WarpwarpScreen, GoldenPicture) {
    I8080Scene s = scene(WARPWARP, {{0xC000, 120}, {0xC001, 90}});
    // Block 0 holds the character codes, so every third cell changes from character 1 to character
    // 2 and keeps its colour.
    for (int i = 0; i < 0x400; i += 3) s.blocks[0].second[static_cast<size_t>(i)] = 2;
    RunOptions ro;
    ro.png_device_path = "\\warpwarp.png";
    RunResult r = run(WARPWARP, s, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/warpwarp_golden.png"), "");
}

TEST(WarpwarpBoard, IrqCountsFramesAndInputsReachRam) {
    for (const Board& b : {WARPWARP, BOMBBEE}) {
        // Frames the hook misses stay at -1, which makes the difference between neighbours 0 and
        // fails the check.
        std::vector<int> counts(21, -1);
        RunOptions ro;
        ro.on_frame = [&] {
            const int f = current_frame_number();
            const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
            // The counter is 16 bits, low byte first. The region is tested for null before it is
            // read.
            if (f >= 1 && f <= 20 && ram) counts[static_cast<size_t>(f)] = ram[b.ram] | ram[b.ram + 1] << 8;
        };
        ro.keys = {{10, VK_COIN1, true}};
        RunResult r = run(b, scene(b), 20, ro);
        // Counting is compared from frame 5, after the program's set-up, and each frame must add
        // exactly one.
        for (size_t f = 5; f < 20; f++) EXPECT_EQ(counts[f] - counts[f - 1], 1) << b.game << " frame " << f;
        EXPECT_EQ(r.mem(b.ram + 3), 0) << "coin 1 held: bit 0 of port 0 reads 0";
        // Dip bit 2: set by Warp & Warp's 3 lives, clear with Bomb Bee's defaults.
        EXPECT_EQ(r.mem(b.ram + 4), b.base == 0xC000 ? 1 : 0) << b.game;
    }
}

TEST(WarpwarpBoard, StickReadsDownFirst) {
    struct Case {
        std::vector<int> keys;
        int value;
    };
    // The stick gives one level at a time, so directions held together need an order: down with
    // right reads 23 as down alone does, and up with left reads 63 as up alone does.
    const Case cases[] = {{{}, 255},
                          {{VK_RIGHT}, 167},
                          {{VK_LEFT}, 111},
                          {{VK_UP}, 63},
                          {{VK_DOWN}, 23},
                          {{VK_DOWN, VK_RIGHT}, 23},
                          {{VK_UP, VK_LEFT}, 63}};
    for (const Case& c : cases) {
        RunOptions ro;
        for (int k : c.keys) ro.keys.push_back({5, k, true});
        RunResult r = run(WARPWARP, scene(WARPWARP), 12, ro);
        EXPECT_EQ(r.mem(WARPWARP.ram + 2), c.value) << c.keys.size();
    }
}

TEST(WarpwarpBoard, SoundPlaysThroughTheMachine) {
    // The program's own writes must pass through the memory map: 0xC010 ends up as the music pitch
    // and 0xC002 as the effect latch, both checked after the run.
    I8080Scene s = scene(WARPWARP, {{0xC010, 40}, {0xC020, 0x0A}, {0xC002, 0x01}});
    RunResult r = run(WARPWARP, s, 20);
    EXPECT_EQ(warpwarp_music().pitch, 40);
    EXPECT_EQ(warpwarp_effect_voice().latch, 1);
    int changes = 0;
    for (size_t i = 1; i < r.pcm.size(); i++) changes += r.pcm[i] != r.pcm[i - 1];
    EXPECT_GT(changes, 200);
}

TEST(WarpwarpFamily, RomListsAndInputLists) {
    for (const char* game : {"bombbee", "cutieq", "warpwarp", "warpwarr", "warpwar2"}) {
        // Cutie Q runs on Bomb Bee's addresses, the remaining sets on Warp Warp's.
        const Board b = std::string(game) == "bombbee" || std::string(game) == "cutieq"
                            ? Board{game, BOMBBEE.ram, BOMBBEE.base}
                            : Board{game, WARPWARP.ram, WARPWARP.base};
        RunResult r = run(b, scene(b), 3);
        EXPECT_GE(r.frames_run, 3) << game;
        // Synthetic images cannot match the listed checksums, so the warning is expected, and the
        // game must still run its three frames.
        EXPECT_NE(r.output.find("WRONG CRC"), std::string::npos) << game;
    }
    EXPECT_EQ(missing_file_problem("warpwar2", images_for("warpwar2", scene(WARPWARP)), "g-09612.1t"), "");
    const InputPortTemplate* lists[] = {input_ports_bombbee, input_ports_cutieq, input_ports_warpwarp,
                                        input_ports_warpwarr};
    for (const InputPortTemplate* l : lists) EXPECT_EQ(input_list_problem(l), "");
}

}  // namespace
