// The Ambush board end to end: sprite visibility by y, x and attribute bit 4,
// the column scrolls, the two character priorities around the sprites, the
// flip and colour bank, the AY tone, the entry and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "drivers/ambush.h"
#include "support/ambush_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// Runs the ambush game on images built from a synthetic scene and checks what comes out: picture
// pixels, copied CPU memory, PCM and a screenshot. Tests fill an AmbushScene, call this helper,
// which expects a zero result, and compare pixels with ambush_colour(4 * colour + pen). The golden
// test calls run_game itself because it also needs a screenshot path.
RunResult run(const AmbushScene& s, int frames = 2, bool sound = false) {
    RunOptions ro;
    ro.frames = frames;
    ro.sound = sound;
    RunResult r = run_game("ambush", ambush_images(game_list[find_game("ambush")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(AmbushSprites, HiddenByYAndShownAtTheEdgesByAttributeBit4) {
    const struct {
        uint8_t y, attr, x;
        bool shown;
    } cases[] = {
        {140, 0x81, 100, true}, {0, 0x81, 100, false}, {255, 0x81, 100, false},
        {140, 0x81, 200, false}, {140, 0x91, 200, true},  // x 200: only with bit 4
        {140, 0x91, 40, false}, {140, 0x81, 40, true},     // x 40: bit 4 hides it
    };
    for (const auto& c : cases) {
        AmbushScene s;
        s.sprite(3, c.y, 5, c.attr, c.x);
        RunResult r = run(s);
        const int y = 240 - c.y;
        const uint32_t want = c.shown ? ambush_colour(4 * 1 + 2) : ambush_colour(0);
        EXPECT_EQ(r.rgb(c.x + 8, y == 240 - 0 || y < 0 ? 100 : y + 8), want)
            << "y " << int(c.y) << " attr " << std::hex << int(c.attr) << " x " << std::dec << int(c.x);
    }
    // A small sprite: element 4d of the character set, at y 248 - b0.
    AmbushScene s;
    s.sprite(0, 148, 10, 0x02, 60);
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(63, 103), ambush_colour(4 * 2 + 3));
}

TEST(AmbushChars, AColumnScrollOf0RaisesThatColumnOneLine) {
    AmbushScene s;
    s.poke(0xC400 + 5 * 32 + 3, 1), s.poke(0xC400 + 5 * 32 + 6, 1);
    // One attribute byte serves four rows of a column, at (row / 4) * 32 + column: 32 + 3 for row
    // 5.
    s.poke(0xC100 + 4 * 8 + 3, 0x02), s.poke(0xC100 + 4 * 8 + 6, 0x02);  // rows 4-7: colour 2
    s.poke(0xC086, 8);
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(3 * 8 + 2, 39), ambush_colour(9)) << "row 5 starts at line 39";
    EXPECT_EQ(r.rgb(3 * 8 + 2, 47), ambush_colour(8)) << "pen 0 of colour 2 below it";
    EXPECT_EQ(r.rgb(6 * 8 + 2, 31), ambush_colour(9)) << "a scroll of 8 raises nine lines";
    EXPECT_EQ(r.rgb(6 * 8 + 2, 39), ambush_colour(8));
}

TEST(AmbushChars, PriorityFlipAndColourBank) {
    for (bool front : {false, true}) {
        AmbushScene s;
        s.poke(0xC400 + 12 * 32 + 12, 1);
        // Bit 4 lifts the character over the sprite: the probe gives 4 * 3 + 1 = 13 with it and
        // the sprite's 6 without.
        s.poke(0xC100 + 12 * 8 + 12, front ? 0x13 : 0x03);
        s.sprite(0, 240 - 96, 5, 0x81, 96);  // covers cell (12, 12) at (96, 95)
        RunResult r = run(s);
        EXPECT_EQ(r.rgb(100, 100), front ? ambush_colour(4 * 3 + 1) : ambush_colour(4 * 1 + 2)) << front;
    }
    AmbushScene s;
    s.poke(0xC400 + 5 * 32 + 3, 1);
    s.poke(0xC100 + 4 * 8 + 3, 0x02);
    s.poke(0xCC04, 1), s.poke(0xCC05, 0x06);  // flipped, bank 2: colour 0x22
    RunResult r = run(s);
    // The flip mirrors cell (3, 5) to (31 - 3, 31 - 5) = (28, 26); the - 1 is the raise of a zero
    // scroll, still upwards here.
    EXPECT_EQ(r.rgb(28 * 8 + 2, 26 * 8 - 1 + 2), ambush_colour(4 * 0x22 + 1));
}

TEST(AmbushBoard, TheEntryStartsAndItsAyPlays) {
    AmbushScene s;
    // Port 0x80 selects an AY register and 0x81 writes it: tone A period 90, only tone A enabled,
    // volume 15.
    s.main.port_writes = {{0x80, 0}, {0x81, 90}, {0x80, 1}, {0x81, 0}, {0x80, 7}, {0x81, 0x3E}, {0x80, 8}, {0x81, 15}};
    s.main.reads = {0xC800};
    RunResult r = run(s, 12, true);
    EXPECT_GE(r.mem(scene_irq_count(s.main)), 10);
    EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 0xC0) << "the switches at their defaults";
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    // The tone period is 16 * 90 clocks at 1.5 MHz, 0.96 ms, turned into samples by the rate.
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 90 / 1500000.0, 0.3);
    EXPECT_EQ(input_list_problem(input_ports_ambush, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_ambush), 3);
}

TEST(AmbushBoard, GoldenPicture) {
    AmbushScene s;
    for (int i = 0; i < 1024; i += 5) s.poke(static_cast<uint16_t>(0xC400 + i), 1);
    for (int i = 0; i < 256; i += 3) s.poke(static_cast<uint16_t>(0xC100 + i), static_cast<uint8_t>((i & 0x0F) | (i & 0x10)));
    for (int c = 0; c < 32; c++) s.poke(static_cast<uint16_t>(0xC080 + c), static_cast<uint8_t>(c * 3));
    s.sprite(0, 140, 5, 0x85, 60), s.sprite(1, 150, 10, 0x07, 150), s.sprite(2, 100, 5, 0xC3, 200 - 100 + 100);
    RunOptions ro;
    ro.frames = 3;
    ro.sound = false;
    ro.png_device_path = "\\ambush.png";
    RunResult r = run_game("ambush", ambush_images(game_list[find_game("ambush")], s), ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ambush_golden.png"), "");
}

}  // namespace
