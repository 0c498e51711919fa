// The Crime Fighters board end to end: the set-lines window at 0x0000 between
// work RAM and palette, the ROM banks with those past the region, the idle
// read at 0x0414, the sprite priorities and layer order, the K007232 banks
// set by the YM2151's control outputs, and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "core/memory.h"
#include "core/romload.h"
#include "drivers/crimfght.h"
#include "konamicpu_test_util.h"
#include "support/golden.h"

namespace crimfght_test {

namespace {

using namespace vt;
using namespace konamicpu_test;

// The scene's program counts frame interrupts in the first word at R, so the tests copy their
// readings to R + 0x20 and above.
constexpr uint16_t R = CRIMFGHT_RAM, CHIPS = 0x2000;

// Takes the options by value, so a test can pass its own hooks; the frames argument overwrites
// ro.frames. A failed start is recorded without stopping, and the caller still gets a result to
// look at.
RunResult run_crimfght(const KonamiCpuScene& s, int frames = 3, RunOptions ro = {}) {
    reset_chips();
    ro.frames = frames;
    RunResult r = run_game("crimfght", crimfght_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(CrimeFighters, SetLinesBit5RebindsTheWindowAndTheLowBitsPickTheBank) {
    KonamiCpuScene s;
    // Layer 0 cell of code 7 at x 192-199: pen 8 of colour code 0, that is colour 8.
    add(s.steps, k052109_cell(CHIPS, 0, 24, 10, 7, 0x00));
    add(s.steps, {konami_write(0x0010, 0x12), konami_write(0x0011, 0x34),   // RAM
                  konami_setlines(0x20), konami_write(0x0010, 0x7C), konami_write(0x0011, 0x00),  // colour 8
                  konami_copy(0x0002, R + 0x20), konami_setlines(0x00), konami_copy(0x0010, R + 0x21),
                  konami_setlines(0x0B), konami_copy(0x6000, R + 0x22),   // 0x26000
                  konami_setlines(0x0C), konami_copy(0x6000, R + 0x23),   // past the region
                  konami_setlines(0x01), konami_copy(0x6000, R + 0x24),
                  konami_write(0x3F88, 0x03)});
    RunResult r = run_crimfght(s, 3);
    // 0x7C00 sets the top five of the fifteen colour bits, which is full blue, so the tile's pixel
    // proves that the write reached the palette.
    EXPECT_EQ(r.rgb(196, 84), 0x0000FFu);
    EXPECT_EQ(r.cpu_mem(0, R + 0x20), konamicpu_colour_word(1) >> 8);
    EXPECT_EQ(r.cpu_mem(0, R + 0x21), 0x12);
    // The later 0x00 written to this address went to the palette, so the RAM byte keeps its first
    // value.
    EXPECT_EQ(r.cpu_mem(0, 0x0011), 0x34);
    EXPECT_EQ(r.cpu_mem(0, R + 0x22), 0xBB);
    EXPECT_EQ(r.cpu_mem(0, R + 0x23), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, R + 0x24), 0xB1);
    EXPECT_GE(word(r, R), 1);  // a frame IRQ without any enable
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

// The word at 0x0414 is used as an address, high byte first: 0x12, 0x34 leads to 0x1234. If the
// word there is 0xFFFF the read puts the CPU to sleep; 0xFFFE lets it run on. The byte read is
// 0x12 in both cases.
TEST(CrimeFighters, IdleReadSleepsUntilTheNextInterruptOnlyOnAnIdleWord) {
    for (uint8_t second : {0xFF, 0xFE}) {
        KonamiCpuScene s;
        s.steps = {konami_write(0x0414, 0x12), konami_write(0x0415, 0x34), konami_write(0x1234, 0xFF),
                   konami_write(0x1235, second), konami_copy(0x0414, R + 0x30), konami_write(R + 0x31, 0x77)};
        int marker_after_frame_0 = -1;
        RunOptions ro;
        // The marker has to be sampled while the game runs. By the end of the second frame it is
        // 0x77 in both cases, and the final memory no longer shows the delay.
        ro.on_frame = [&] {
            if (current_frame_number() == 0) marker_after_frame_0 = memory_region_base(MEMREGION_CPU1)[R + 0x31];
        };
        RunResult r = run_crimfght(s, 2, ro);
        EXPECT_EQ(r.cpu_mem(0, R + 0x30), 0x12);
        EXPECT_EQ(r.cpu_mem(0, R + 0x31), 0x77);
        EXPECT_EQ(marker_after_frame_0, second == 0xFF ? 0x00 : 0x77) << int(second);
    }
}

TEST(CrimeFighters, SpriteColourByteGivesColourAndPriority) {
    struct Case {
        int color, colour_code, priority;
    };
    // The low four bits are added to 16, so 0x2F gives 16 + 15 = 31. Bit 4 outranks bits 5 and 6:
    // 0x30 and 0xF1 both give priority 0. Without it, bit 6 gives 2, bit 5 gives 3, and neither
    // gives 1.
    for (const Case& c : {Case{0x00, 16, 1}, Case{0x13, 19, 0}, Case{0x30, 16, 0}, Case{0x2F, 31, 3},
                          Case{0x40, 16, 2}, Case{0xF1, 17, 0}}) {
        // No case expects -1, so a callback that leaves the priority unset fails.
        int code = 5, color = c.color, priority = -1;
        crimfght_sprite_callback(&code, &color, &priority);
        EXPECT_EQ(code, 5);
        EXPECT_EQ(color, c.colour_code) << c.color;
        EXPECT_EQ(priority, c.priority) << c.color;
    }
    // The low five bits of 0x7F become code bits 8 to 12 (0x1F00), and bank 2 adds 2 << 13 =
    // 0x4000. The colour is layer 1's base 4 plus 0x7F >> 6 = 1.
    int code = 0x05, color = 0x7F;
    crimfght_tile_callback(1, 2, &code, &color);
    EXPECT_EQ(code, 0x05 | 0x1F00 | 0x4000);
    EXPECT_EQ(color, 4 + 1);
}

// Sprites are 16 pixels wide and most straddle two cells, so one sprite can be tested against two
// layers. Sprite 0 covers x 196-211 and so meets the layer 1 cell at 198 and the layer 2 cell at
// 206.
KonamiCpuScene order_scene() {
    KonamiCpuScene s;
    // A cell starts at column * 8, with 6 more on layers 1 and 2: 24 * 8 + 6 = 198, while column
    // 27 of layer 0 starts at 216.
    add(s.steps, k052109_cell(CHIPS, 1, 24, 10, 4, 0x00));  // x 198-205, colour code 4
    add(s.steps, k052109_cell(CHIPS, 2, 25, 10, 5, 0x40));  // x 206-213, colour code 9
    add(s.steps, k052109_cell(CHIPS, 0, 27, 10, 6, 0x00));  // x 216-223, colour code 0
    add(s.steps, k052109_cell(CHIPS, 0, 37, 10, 7, 0x00));  // x 296-303
    add(s.steps, k052109_cell(CHIPS, 1, 42, 10, 8, 0x00));  // x 342-349
    add(s.steps, k051960_entry(CHIPS, 0, {0x80, 0x00, 9, 0x41, 0x00, 178, 0x00, 196}));         // priority 2
    add(s.steps, k051960_entry(CHIPS, 1, {0x81, 0x00, 10, 0x02, 0x00, 178, 0x00, 208}));        // priority 1
    // An x above 255 needs the entry's seventh byte: 300 is split into 0x01 and 44.
    add(s.steps, k051960_entry(CHIPS, 2, {0x82, 0x00, 11, 0x33, 0x00, 178, 0x01, 300 - 256}));  // 0x30: priority 0
    add(s.steps, k051960_entry(CHIPS, 3, {0x83, 0x00, 12, 0x24, 0x00, 178, 0x01, 340 - 256}));  // priority 3
    return s;
}

TEST(CrimeFighters, SpritesOfEachPriorityLieBetweenTheLayersInTheirOrder) {
    RunResult r = run_crimfght(order_scene());
    // Colour byte 0x41 gives colour code 16 + 1 = 17, and code 9 fills its body with pen 1 + 9 =
    // 10.
    EXPECT_EQ(r.rgb(200, 84), body(17, 9));    // priority 2 over layer 1
    EXPECT_EQ(r.rgb(207, 84), body(9, 5));     // and under layer 2
    EXPECT_EQ(r.rgb(210, 84), body(18, 10));   // priority 1 over layer 2
    EXPECT_EQ(r.rgb(218, 84), body(0, 6));     // and under layer 0
    EXPECT_EQ(r.rgb(301, 84), body(19, 11));   // colour byte 0x30: priority 0, in front of layer 0
    EXPECT_EQ(r.rgb(344, 84), body(4, 8));     // priority 3 is not drawn
    // Sprite 3 would cover x 340-355, but the layer 1 cell ends at 349, so this point shows the
    // sprite missing over bare background: pen 0 of layer 1's colour code 4, that is 4 * 16 = 64.
    EXPECT_EQ(r.rgb(352, 84), konamicpu_colour_rgb(64));  // layer 1 opaque
}

TEST(CrimeFighters, GoldenPicture) {
    KonamiCpuScene s = order_scene();
    // Rows 2, 5, 8, 11 and so on skip row 10, so the cells of the order scene stay as they are.
    // Row 2, column 13 gives layer 15 % 3 = 0, code 1 + 27 = 28 and attribute 3 << 6 = 0xC0.
    for (int row = 2; row < 30; row += 3)
        for (int col = 13; col < 51; col += 4)
            add(s.steps, k052109_cell(CHIPS, (row + col) % 3, col, row, static_cast<uint8_t>(1 + (row * 7 + col) % 40),
                                      static_cast<uint8_t>(((row + col) % 4) << 6 | (col & 0x20))));
    // Entries 0 to 3 belong to the order scene, so these start at 4. Entry 4 has size bits 0x20,
    // code 24, colour 0x4C, y byte 156 and x 188.
    for (int e = 4; e < 12; e++)
        add(s.steps, k051960_entry(CHIPS, e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                              static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x13) & 0x7F),
                                              0x00, static_cast<uint8_t>(120 + 9 * e), 0x00,
                                              static_cast<uint8_t>(140 + 12 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\crimfght.png";
    RunResult r = run_crimfght(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/crimfght_golden.png"), "");
}

TEST(CrimeFighters, Ym2151ControlBitsPickTheSampleBanksAndThePortSetsTheLevels) {
    // Register 5 starts the channel, so its write comes last, after pitch, address, volume and
    // bank are in place.
    auto scene = [](uint8_t control, uint8_t volume) {
        KonamiCpuScene s;
        auto k = [&s](int reg, uint8_t v) { s.sound_writes.push_back({static_cast<uint16_t>(0xE000 + reg), v}); };
        // Only the first entry names std::pair; it fixes the element type for the plain braces
        // after it.
        for (auto [reg, v] : {std::pair{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}}) k(reg, v);
        k(12, volume);
        s.sound_writes.push_back({0xA000, 0x1B});
        s.sound_writes.push_back({0xA001, control});
        k(5, 0x00);
        return s;
    };
    struct Case {
        uint8_t control, volume;
        double level;
    };
    double loud = 0;
    // The full-volume case must stay first, because the others are measured against it. Bit 7
    // moves this channel to the silent bank and bit 6 leaves it alone. Its volume is the low
    // nibble: 0x03 gives 3 / 15 = 0.2, and 0xF0 gives nothing.
    for (const Case& c : {Case{0x00, 0x0F, 1.0}, Case{0x80, 0x0F, 0.0}, Case{0x40, 0x0F, 1.0}, Case{0x00, 0x03, 0.2},
                          Case{0x00, 0xF0, 0.0}}) {
        RunResult r = run_crimfght(scene(c.control, c.volume), 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (loud == 0) {
            loud = level;
            // A floor under the reference keeps the later ratios from being taken against silence.
            ASSERT_GT(loud, 500.0);
        }
        EXPECT_NEAR(level / loud, c.level, 0.05) << int(c.control) << " " << int(c.volume);
    }
}

}  // namespace

}  // namespace crimfght_test
