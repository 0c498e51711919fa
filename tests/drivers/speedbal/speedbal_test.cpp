// The Speed Ball board end to end: which writes redraw the two cached layers
// (a cell's attribute byte, a palette change), the sprites' bit-reversed
// element numbers, the shared RAM and the sound CPU's eight IRQs a frame,
// the YM3812 tone, the entry and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/speedbal.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/speedbal.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/speedbal_scenes.h"

namespace {

using namespace vt;

RunResult run(const SpeedbalScene& s, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game("speedbal", speedbal_images(game_list[find_game("speedbal")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunOptions quiet() {
    RunOptions ro;
    ro.sound = false;
    return ro;
}

// The counts of redrawn tiles and characters after frame 2 and at the end,
// with `late` written by the main CPU's third interrupt.
struct Redraws {
    uint32_t tiles_before, chars_before, tiles_after, chars_after;
};
Redraws redraws(SpeedbalScene s, std::vector<std::pair<uint16_t, uint8_t>> late, int depth = 0) {
    s.main.late_pokes = std::move(late);
    Redraws d{};
    RunOptions ro = quiet();
    ro.color_depth = depth;
    ro.on_frame = [&d] {
        if (current_frame_number() == 2) d.tiles_before = speedbal_tiles_drawn, d.chars_before = speedbal_chars_drawn;
    };
    run(s, 6, ro);
    d.tiles_after = speedbal_tiles_drawn - d.tiles_before;
    d.chars_after = speedbal_chars_drawn - d.chars_before;
    return d;
}

SpeedbalScene layers() {
    SpeedbalScene s;
    s.poke(0xE000 + 2 * 0x23, 2), s.poke(0xE001 + 2 * 0x23, 0x03);  // tile 2, colour 3
    s.poke(0xE800 + 2 * 0x45, 1), s.poke(0xE801 + 2 * 0x45, 0x02);  // character 1, colour 2
    s.colour(512 + 48 + 2, 15, 0, 0), s.colour(256 + 32 + 1, 0, 15, 0), s.colour(16 + 3, 0, 0, 15);
    return s;
}

TEST(SpeedbalLayers, AnAttributeOnlyWriteRedrawsItsCell) {
    const Redraws d = redraws(layers(), {{0xE801 + 2 * 0x45, 0x12}});
    EXPECT_EQ(d.chars_after, 1u);
    EXPECT_EQ(d.tiles_after, 0u);
}

// On an 8-bit screen with more colours in use than pens, colours share
// pens by value: a cached colour changed to another colour's value moves
// to that colour's pen, and the layers must be redrawn whole.
TEST(SpeedbalLayers, APaletteChangeRedrawsEveryTileAndCharacter) {
    SpeedbalScene s = layers();
    for (int n = 0; n < 256; n++)
        if (n != 0x23) s.poke(uint16_t(0xE000 + 2 * n), 3), s.poke(uint16_t(0xE001 + 2 * n), uint8_t(n & 15));
    for (int c = 0; c < 256; c++) s.colour(512 + c, uint8_t(c >> 4), uint8_t(c & 15), 1);
    const Redraws d = redraws(s, {{0xF000 + 2 * (256 + 33), 0x34}, {0xF001 + 2 * (256 + 33), 0x10}}, 8);
    EXPECT_EQ(d.tiles_after, 256u);
    EXPECT_EQ(d.chars_after, 1024u);
}

TEST(SpeedbalScreen, LayersAndBitReversedSpriteElements) {
    SpeedbalScene s = layers();
    s.colour(16 + 4, 15, 15, 0);
    // Sprite 0: byte 1 0x01 with byte 2 bit 6 set: element 0x80, colour 1;
    // sprite 1: byte 2 bit 6 clear: element 0x180.
    const uint8_t sprites[8] = {139, 0x01, 0x41, 143, 139, 0x01, 0x01, 103};
    for (int i = 0; i < 8; i++) s.poke(uint16_t(0xFF00 + i), sprites[i]);
    RunResult r = run(s, 3, quiet());
    EXPECT_EQ(r.rgb(100 + 4, 100 + 4), 0x0000FFu) << "element 0x80 at (243 - 143, 239 - 139)";
    EXPECT_EQ(r.rgb(140 + 4, 100 + 4), 0xFFFF00u) << "element 0x180";
    // Tile 0x23 at ((15 - 2) * 16, 3 * 16); character 0x45 at ((31 - 2) * 8, 5 * 8).
    EXPECT_EQ(r.rgb(13 * 16 + 4, 3 * 16 + 4), 0xFF0000u);
    EXPECT_EQ(r.rgb(29 * 8 + 4, 5 * 8 + 4), 0x00FF00u);
}

TEST(SpeedbalSound, SharedRamEightIrqsAFrameAndTheYm3812Tone) {
    SpeedbalScene s;
    s.poke(0xDC10, 0x5A);
    s.sound.reads = {0xDC10};
    for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{{0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00},
                                                                   {0x60, 0xF0}, {0x63, 0xF0}, {0x80, 0x0F}, {0x83, 0x0F},
                                                                   {0xA0, 0x00}, {0xB0, 0x32}})
        s.sound.port_writes.push_back({0x00, reg}), s.sound.port_writes.push_back({0x01, v});
    RunResult r = run(s, 12);
    EXPECT_EQ(r.cpu_mem(1, board_scene_copy(s.sound, 0)), 0x5A);
    EXPECT_NEAR(cpu_word(r, 1, scene_irq_count(s.sound)), 8 * r.frames_run, 8);
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    ASSERT_GT(rms(tone), 100.0);
    const double hz = 3600000.0 / 72 * 512 / 65536;
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate / hz, r.pcm_rate / hz * 0.03);
}

TEST(SpeedbalBoard, TheEntryStartsAndItsInputListIsSound) {
    SpeedbalScene s;
    s.main.reads = {0xF600};
    RunResult r = run(s, 3, quiet());
    EXPECT_GE(cpu_word(r, 0, scene_irq_count(s.main)), 2);
    EXPECT_EQ(input_list_problem(input_ports_speedbal, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_speedbal), 4);
}

TEST(SpeedbalBoard, GoldenPicture) {
    SpeedbalScene s = layers();
    for (int n = 0; n < 256; n += 3) s.poke(uint16_t(0xE000 + 2 * n), 2), s.poke(uint16_t(0xE001 + 2 * n), uint8_t(n & 3));
    for (int n = 0; n < 1024; n += 7) s.poke(uint16_t(0xE800 + 2 * n), 1), s.poke(uint16_t(0xE801 + 2 * n), 0x02);
    for (int c = 0; c < 4; c++) s.colour(512 + 16 * c + 2, uint8_t(4 * c + 3), uint8_t(8 - 2 * c), 6);
    s.colour(16 + 3, 15, 15, 15);
    const uint8_t sprites[4] = {139, 0x01, 0x41, 143};
    for (int i = 0; i < 4; i++) s.poke(uint16_t(0xFF00 + i), sprites[i]);
    RunOptions ro = quiet();
    ro.png_device_path = "\\speedbal.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/speedbal_golden.png"), "");
}

}  // namespace
