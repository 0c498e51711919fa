// The Super Contra and Thunder Cross board end to end: the 0x5800 window by
// each game's latch, the ROM banks by latch and by set-lines, the collision
// pass over the collision RAM, Thunder Cross's FIRQs and IRQ, the layer
// order and undrawn sprite priorities, Super Contra's sample banks, and the
// golden picture.
#include <gtest/gtest.h>

#include <string>

#include "core/romload.h"
#include "drivers/thunderx.h"
#include "konamicpu_test_util.h"
#include "support/golden.h"

namespace thunderx_test {

namespace {

using namespace vt;
using namespace konamicpu_test;

// The words at R and R + 2 hold the IRQ and FIRQ counts, so the steps copy their results to R +
// 0x20 and up.
constexpr uint16_t R = THUNDERX_RAM;
constexpr uint32_t PMC = 0x28800;  // Thunder Cross's collision RAM in the region

RunResult run_board(const char* game, const KonamiCpuScene& s, int frames = 3, RunOptions ro = {}) {
    thunderx_reset_for_tests();
    reset_chips();
    ro.frames = frames;
    RunResult r = run_game(game, thunderx_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(SuperContra, LatchPicksWindowBankCountersAndPriority) {
    KonamiCpuScene s;
    // The low four bits of 0x1F80 pick the ROM bank: 0x03 reads mark 0xB3 and 0xFF reads 0xBF.
    // 0xFF also has bit 4 set, so the 0x5A written at the start comes back from work RAM.
    s.steps = {konami_write(0x5810, 0x5A), konami_copy(0x5810, R + 0x20),   // bit 4 set: work RAM
               konami_write(0x1F80, 0x03), konami_copy(0x5802, R + 0x21),   // clear: palette; bank 3
               konami_copy(0x6000, R + 0x22),
               konami_write(0x1F80, 0xFF), konami_copy(0x5810, R + 0x23),   // both counters, priority
               konami_copy(0x6000, R + 0x24)};
    RunResult r = run_board("scontra", s, 2);
    EXPECT_EQ(r.cpu_mem(0, R + 0x20), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, R + 0x21), konamicpu_colour_word(1) >> 8);
    EXPECT_EQ(r.cpu_mem(0, R + 0x22), 0xB3);
    EXPECT_EQ(r.cpu_mem(0, R + 0x23), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, R + 0x24), 0xBF);
    EXPECT_NE(thunderx_priority, 0);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

TEST(ThunderCross, WindowBit0WinsOverBit4AndSetLinesSwapTheBankHalves) {
    KonamiCpuScene s;
    // Set-lines value n reads bank n with bit 3 flipped, at 0x10000 + bank * 0x2000: 0x08 gives
    // bank 0, 0x00 bank 8 and 0x0F bank 7. 0x04 gives bank 12, which would be 0x28000, and comes
    // out 0x20000 lower.
    s.steps = {konami_write(0x5810, 0x5A),                                  // work RAM (0x01)
               konami_write(0x1F80, 0x10), konami_write(0x5810, 0xC3),      // collision RAM
               konami_write(0x1F80, 0x11), konami_copy(0x5810, R + 0x20),
               konami_write(0x1F80, 0x10), konami_copy(0x5810, R + 0x21),
               konami_write(0x1F80, 0x00), konami_copy(0x5802, R + 0x22),   // palette
               konami_write(0x1F80, 0x01),
               konami_setlines(0x08), konami_copy(0x6000, R + 0x23),        // 0x10000
               konami_setlines(0x00), konami_copy(0x6000, R + 0x24),        // 0x20000
               konami_setlines(0x04), konami_copy(0x6001, R + 0x25),        // 0x8000
               konami_setlines(0x0F), konami_copy(0x6000, R + 0x26)};       // 0x1E000
    RunResult r = run_board("thunderx", s, 2);
    EXPECT_EQ(r.cpu_mem(0, R + 0x20), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, R + 0x21), 0xC3);
    EXPECT_EQ(r.cpu_mem(0, PMC + 0x10), 0xC3);
    EXPECT_EQ(r.cpu_mem(0, R + 0x22), konamicpu_colour_word(1) >> 8);
    EXPECT_EQ(r.cpu_mem(0, R + 0x23), 0xB0);
    EXPECT_EQ(r.cpu_mem(0, R + 0x24), 0xB8);
    EXPECT_EQ(r.cpu_mem(0, R + 0x25), r.cpu_mem(0, 0x8001));
    EXPECT_EQ(r.cpu_mem(0, R + 0x26), 0xB7);
}

TEST(ThunderCross, CollisionPassMarksOnlyPairsItTestsThatMayBeHit) {
    struct Record {
        int n;
        uint8_t flags, x, y, after;
    };
    // Bit 7 of the flags means taking part, bit 5 that the record may be hit, and a hit sets bit
    // 4, so 0xA0 becomes 0xB0. Each group sits at its own spot to keep it out of the others'
    // tests; record 1 shares that of 0 and 42 to show that a clear bit 7 keeps it unmarked.
    const Record records[] = {
        {0, 0xA0, 100, 100, 0xB0},  {42, 0xA0, 100, 100, 0xB0},   // 0 against 42
        {1, 0x20, 100, 100, 0x20},                                 // not taking part
        {5, 0xA0, 30, 30, 0xA0},    {50, 0xA0, 30, 30, 0xA0},      // 2-41 only against 58 and up
        {3, 0xA0, 150, 150, 0xB0},  {61, 0x80, 154, 154, 0x80},    // within 4; 61 may not be hit
        {4, 0xA0, 200, 200, 0xA0},  {60, 0xA0, 205, 200, 0xA0},    // 5 apart
        {6, 0xA0, 10, 250, 0xA0},   {7, 0xA0, 10, 250, 0xA0},      // both below 42
    };
    KonamiCpuScene s;
    s.steps.push_back(konami_write(0x1F80, 0x10));
    for (const Record& rec : records) {
        // Records are 5 bytes long from offset 0x10, with x and y in bytes 3 and 4; record 61 is
        // at 0x5810 + 305 = 0x5941. The latch must show the collision RAM before these writes.
        const uint16_t at = static_cast<uint16_t>(0x5800 + 0x10 + 5 * rec.n);
        add(s.steps, {konami_write(at, rec.flags), konami_write(at + 3, rec.x), konami_write(at + 4, rec.y)});
    }
    s.steps.push_back(konami_write(0x1F98, 0x02));
    s.steps.push_back(konami_write(0x1F98, 0x02));  // a second pass changes nothing more
    RunResult r = run_board("thunderx", s, 2);
    // The marks are read from the region, so it does not matter what the window shows by then.
    for (const Record& rec : records) EXPECT_EQ(r.cpu_mem(0, PMC + 0x10 + 5 * rec.n), rec.after) << rec.n;
}

TEST(ThunderCross, EightFirqsAndOneIrqAFrame) {
    KonamiCpuScene s;
    s.firq = true;
    RunResult r = run_board("thunderx", s, 5);
    const int irqs = word(r, R), firqs = word(r, R + 2);
    ASSERT_GE(irqs, 3);
    // One frame's worth of FIRQs is allowed either way, since the run may end partway through a
    // frame: 3 IRQs accept 16 to 32.
    EXPECT_GE(firqs, 8 * irqs - 8);
    EXPECT_LE(firqs, 8 * irqs + 8);
    s.irq = false;
    RunResult q = run_board("thunderx", s, 3);
    EXPECT_EQ(word(q, R), 0);
    EXPECT_EQ(word(q, R + 2), 0);
}

KonamiCpuScene order_scene(bool layer2_behind) {
    KonamiCpuScene s;
    add(s.steps, k052109_cell(0, 1, 24, 10, 4, 0x00));  // x 198-205, colour code 0
    add(s.steps, k052109_cell(0, 2, 25, 10, 5, 0x20));  // x 206-213, colour code 17
    add(s.steps, k052109_cell(0, 0, 27, 10, 6, 0x20));  // x 216-223, colour code 49
    add(s.steps, k052109_cell(0, 0, 37, 10, 7, 0x20));  // x 296-303
    // This sprite spans the layer 1 and layer 2 cells, and the next one the layer 2 and layer 0
    // cells, so the order shows at the pixels where they meet. An x above 255 carries into the
    // byte before the last: 300 is 1 and 44.
    add(s.steps, k051960_entry(0, 0, {0x80, 0x00, 9, 0x21, 0x00, 178, 0x00, 196}));         // priority 2
    add(s.steps, k051960_entry(0, 1, {0x81, 0x00, 10, 0x02, 0x00, 178, 0x00, 208}));        // priority 0
    add(s.steps, k051960_entry(0, 2, {0x82, 0x00, 11, 0x13, 0x00, 178, 0x01, 300 - 256}));  // priority 1
    add(s.steps, k051960_entry(0, 3, {0x83, 0x00, 12, 0x34, 0x00, 178, 0x01, 340 - 256}));  // priority 3
    // Bit 3 puts layer 2 behind layer 1; bit 0 stays set to keep work RAM in the window.
    if (layer2_behind) s.steps.push_back(konami_write(0x1F80, 0x09));
    return s;
}

TEST(ThunderCross, LayerOrderFollowsTheLatchAndPriorities1And3AreNotDrawn) {
    RunResult r = run_board("thunderx", order_scene(false));
    EXPECT_EQ(r.rgb(200, 84), body(33, 9));   // priority 2 over layer 1
    EXPECT_EQ(r.rgb(207, 84), body(17, 5));   // under layer 2
    EXPECT_EQ(r.rgb(210, 84), body(34, 10));  // priority 0 over layer 2
    EXPECT_EQ(r.rgb(218, 84), body(49, 6));   // under layer 0
    EXPECT_EQ(r.rgb(301, 84), body(49, 7));   // priority 1: not drawn
    EXPECT_EQ(r.rgb(352, 84), konamicpu_colour_rgb(0));
    RunResult q = run_board("thunderx", order_scene(true));
    EXPECT_EQ(q.rgb(200, 84), body(0, 4));
    EXPECT_EQ(q.rgb(207, 84), body(33, 9));
    // The backdrop follows the rearmost layer: colour 0 with layer 1 behind, and 16 * 16 = 256
    // with layer 2, whose colour codes start at 16.
    EXPECT_EQ(q.rgb(352, 84), konamicpu_colour_rgb(16 * 16));
}

TEST(ThunderCross, GoldenPicture) {
    KonamiCpuScene s = order_scene(false);
    // The rows used are 2, 5, 8, 11 and so on, which miss row 10 and leave the cells of
    // order_scene in place.
    for (int row = 2; row < 30; row += 3)
        for (int col = 14; col < 50; col += 4)
            add(s.steps, k052109_cell(0, (row + col) % 3, col, row, static_cast<uint8_t>(1 + (row * 7 + col) % 40),
                                      static_cast<uint8_t>(((row + col) % 8) << 5)));
    // Entries 0 to 3 belong to order_scene. The mask 0x2F clears bit 4, which leaves priorities 0
    // and 2, the ones that are drawn: entry 6 gets 0x22, priority 2 with colour 2.
    for (int e = 4; e < 12; e++)
        add(s.steps, k051960_entry(0, e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                          static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x13) & 0x2F),
                                          0x00, static_cast<uint8_t>(120 + 9 * e), 0x00,
                                          static_cast<uint8_t>(140 + 12 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\thunderx.png";
    RunResult r = run_board("thunderx", s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/thunderx_golden.png"), "");
}

TEST(SuperContra, SoundLatchPicksTheSampleBanksAndThePortSplitsTheLevels) {
    auto scene = [](uint8_t bank, uint8_t volume) {
        KonamiCpuScene s;
        auto k = [&s](int reg, uint8_t v) { s.sound_writes.push_back({static_cast<uint16_t>(0xB000 + reg), v}); };
        s.sound_writes.push_back({0xF000, bank});
        for (auto [reg, v] : {std::pair{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}}) k(reg, v);
        k(12, volume);
        // Register 5 starts channel A and so is written last, after the bank, loop, pitch, address
        // and volume.
        k(5, 0x00);
        return s;
    };
    struct Case {
        uint8_t bank, volume;
        double level;
    };
    double loud = 0;
    // The level fractions of the port are those of Gang Busters' (one form).
    for (const Case& c : {Case{0x00, 0xF0, 1.0}, Case{0x02, 0xF0, 0.0}, Case{0x0C, 0xF0, 1.0}, Case{0x00, 0x0F, 0.0}}) {
        RunResult r = run_board("scontra", scene(c.bank, c.volume), 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (loud == 0) {
            loud = level;
            ASSERT_GT(loud, 500.0);
        }
        EXPECT_NEAR(level / loud, c.level, 0.05) << int(c.bank) << " " << int(c.volume);
    }
}

}  // namespace

}  // namespace thunderx_test
