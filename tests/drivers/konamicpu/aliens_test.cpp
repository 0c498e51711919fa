// The Aliens board end to end: set-lines banks executed from, the palette
// window, the sprite callback's codes and priorities, the layer and sprite
// order, the K007232 banks set by the YM2151's control outputs and levels
// set by the K007232's own port, and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "core/romload.h"
#include "drivers/aliens.h"
#include "konamicpu_test_util.h"
#include "support/golden.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

RunResult run_aliens(const KonamiCpuScene& s, int frames = 4, RunOptions ro = {}, RegionImages* images = nullptr) {
    aliens_reset_for_tests();
    reset_chips();
    ro.frames = frames;
    RunResult r = run_game("aliens", images ? *images : aliens_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// LDA #marker; STA at; RTS.
void put_routine(std::vector<uint8_t>& rom, uint32_t where, uint8_t marker, uint16_t at) {
    const uint8_t code[] = {0x10, marker, 0x3A, 0x07, static_cast<uint8_t>(at >> 8), static_cast<uint8_t>(at), 0x8F};
    for (size_t i = 0; i < sizeof code; i++) rom[where + i] = code[i];
}

TEST(Aliens, SetLinesBanksRunAtTheNextFetchAndTheCoinByteSetsWindowAndReadback) {
    KonamiCpuScene s;
    s.steps = {konami_copy(0x2003, ALIENS_RAM + 0x20),  // the machine start's bank: region + 0x10000
               konami_setlines(0x10), konami_call(0x2000), konami_setlines(0x00), konami_call(0x2000),
               konami_setlines(0x0F), konami_call(0x2000),
               // 0x5F88: coin counters on bits 0 and 1, the palette window on bit 5, readback on bit 6.
               konami_write(0x5F88, 0x41), konami_copy(0x4020, ALIENS_RAM + 0x24),
               konami_write(0x5F88, 0x22), konami_copy(0x0002, ALIENS_RAM + 0x25),
               konami_write(0x5F88, 0x00), konami_copy(0x4020, ALIENS_RAM + 0x26)};
    RegionImages images = aliens_images(s);
    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    put_routine(rom, 0x10000, 0x51, ALIENS_RAM + 0x21);
    put_routine(rom, 0x18000, 0x52, ALIENS_RAM + 0x22);
    put_routine(rom, 0x36000, 0x53, ALIENS_RAM + 0x23);
    RunResult r = run_aliens(s, 3, {}, &images);
    EXPECT_EQ(r.cpu_mem(0, ALIENS_RAM + 0x20), 0x07);
    EXPECT_EQ(r.cpu_mem(0, ALIENS_RAM + 0x21), 0x51);
    EXPECT_EQ(r.cpu_mem(0, ALIENS_RAM + 0x22), 0x52);
    EXPECT_EQ(r.cpu_mem(0, ALIENS_RAM + 0x23), 0x53);
    EXPECT_GE(word(r, ALIENS_RAM), 2);  // the 051937's interrupt enable
    std::vector<uint8_t> tiles(0x40);
    encode_k052109_tiles(tiles, 1, 1);
    EXPECT_EQ(r.cpu_mem(0, ALIENS_RAM + 0x24), tiles[0x20]);
    EXPECT_EQ(r.cpu_mem(0, ALIENS_RAM + 0x25), konamicpu_colour_word(1) >> 8);
    EXPECT_EQ(r.cpu_mem(0, ALIENS_RAM + 0x26), 0x00);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

TEST(Aliens, SpriteColourByteGivesCodeBit13ColourAndPriority) {
    struct Case {
        int color, code, colour_code, priority;
    };
    for (const Case& c : {Case{0x80, 0x2005, 16, 1}, Case{0x00, 0x05, 16, 1}, Case{0x13, 0x05, 19, 0},
                          Case{0x2F, 0x05, 31, 3}, Case{0x40, 0x05, 16, 2}, Case{0x30, 0x05, 16, 0},
                          Case{0xF1, 0x2005, 17, 0}}) {
        int code = 5, color = c.color, priority = -1;
        aliens_sprite_callback(&code, &color, &priority);
        EXPECT_EQ(code, c.code) << c.color;
        EXPECT_EQ(color, c.colour_code) << c.color;
        EXPECT_EQ(priority, c.priority) << c.color;
    }
}

KonamiCpuScene order_scene() {
    KonamiCpuScene s;
    const uint16_t B = 0x4000;
    add(s.steps, k052109_cell(B, 1, 24, 10, 4, 0x00));  // x 198-205, colour code 4
    add(s.steps, k052109_cell(B, 2, 25, 10, 5, 0x40));  // x 206-213, colour code 9
    add(s.steps, k052109_cell(B, 0, 27, 10, 6, 0x00));  // x 216-223, colour code 0
    add(s.steps, k052109_cell(B, 0, 37, 10, 7, 0x00));  // x 296-303
    add(s.steps, k052109_cell(B, 1, 42, 10, 8, 0x00));  // x 342-349
    add(s.steps, k051960_entry(B, 0, {0x80, 0x00, 9, 0x41, 0x00, 178, 0x00, 196}));          // priority 2
    add(s.steps, k051960_entry(B, 1, {0x81, 0x00, 10, 0x82, 0x00, 178, 0x00, 208}));         // priority 1, cell 0x200A
    add(s.steps, k051960_entry(B, 2, {0x82, 0x00, 11, 0x13, 0x00, 178, 0x01, 300 - 256}));   // priority 0
    add(s.steps, k051960_entry(B, 3, {0x83, 0x00, 12, 0x24, 0x00, 178, 0x01, 340 - 256}));   // priority 3
    return s;
}

TEST(Aliens, SpritesOfEachPriorityLieBetweenTheLayersInTheirOrder) {
    RunResult r = run_aliens(order_scene());
    EXPECT_EQ(r.rgb(200, 84), body(17, 9));        // priority 2 over layer 1
    EXPECT_EQ(r.rgb(207, 84), body(9, 5));         // and under layer 2
    EXPECT_EQ(r.rgb(210, 84), body(18, 0x200A));   // priority 1 over layer 2
    EXPECT_EQ(r.rgb(218, 84), body(0, 6));         // and under layer 0
    EXPECT_EQ(r.rgb(301, 84), body(19, 11));       // priority 0 over layer 0
    EXPECT_EQ(r.rgb(344, 84), body(4, 8));         // priority 3 under layer 1
    EXPECT_EQ(r.rgb(352, 84), body(20, 12));       // over the backdrop
    EXPECT_EQ(r.rgb(380, 84), konamicpu_colour_rgb(64));
}

TEST(Aliens, GoldenPicture) {
    KonamiCpuScene s = order_scene();
    const uint16_t B = 0x4000;
    for (int row = 2; row < 30; row += 3)
        for (int col = 14; col < 50; col += 4) {
            const int layer = (row + col) % 3;
            add(s.steps, k052109_cell(B, layer, col, row, static_cast<uint8_t>(1 + (row * 7 + col) % 40),
                                      static_cast<uint8_t>(((row + col) % 4) << 6)));
        }
    for (int e = 4; e < 12; e++)
        add(s.steps, k051960_entry(B, e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                          static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x13) & 0xFF),
                                          0x00, static_cast<uint8_t>(120 + 9 * e), 0x00,
                                          static_cast<uint8_t>(140 + 12 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\aliens.png";
    RunResult r = run_aliens(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/aliens_golden.png"), "");
}

TEST(Aliens, Ym2151ControlBitsPickTheSampleBanksAndThePortSetsTheLevels) {
    // Channel A plays a looping sample from address 0 of its bank: the
    // sample ROM's first half holds a square wave, its second half silence.
    auto scene = [](uint8_t control, uint8_t volume) {
        KonamiCpuScene s;
        auto k = [&s](int reg, uint8_t v) { s.sound_writes.push_back({static_cast<uint16_t>(0xE000 + reg), v}); };
        k(13, 0x01);
        k(0, 0x00);
        k(1, 0x01);
        k(2, 0x00);
        k(3, 0x00);
        k(4, 0x00);
        k(12, volume);
        s.sound_writes.push_back({0xA000, 0x1B});
        s.sound_writes.push_back({0xA001, control});
        k(5, 0x00);
        return s;
    };
    struct Case {
        uint8_t control, volume;
        double level;  // relative to the loud case
    };
    double loud = 0;
    for (const Case& c : {Case{0x00, 0x0F, 1.0}, Case{0x80, 0x0F, 0.0}, Case{0x40, 0x0F, 1.0}, Case{0x00, 0x03, 0.2},
                          Case{0x00, 0xF0, 0.0}}) {
        RunResult r = run_aliens(scene(c.control, c.volume), 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (loud == 0) {
            loud = level;
            ASSERT_GT(loud, 500.0);
        }
        EXPECT_NEAR(level / loud, c.level, 0.05) << int(c.control) << " " << int(c.volume);
    }
}

}  // namespace
