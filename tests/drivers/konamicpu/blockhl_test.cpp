// The Block Hole board end to end: the set-lines output (bank, window,
// readback, the frame interrupt held off outside bank 0), the layer and
// sprite order, the sound latch and the YM2151.
#include <gtest/gtest.h>

#include <string>

#include "core/errorlog.h"
#include "core/romload.h"
#include "device/device_headless.h"
#include "drivers/blockhl.h"
#include "konamicpu_test_util.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

RunResult run_blockhl(const KonamiCpuScene& s, int frames = 4, RunOptions ro = {}) {
    blockhl_reset_for_tests();
    reset_chips();
    ro.frames = frames;
    RunResult r = run_game("blockhl", blockhl_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(BlockHole, SetLinesPickTheBankAndOnlyBank0TakesTheFrameInterrupt) {
    struct Case {
        uint8_t lines;
        bool chip_irq;
        bool irqs;
        uint8_t bank_byte;
    };
    for (const Case& c : {Case{0x80, true, true, 0xB0}, Case{0x01, true, false, 0xB1}, Case{0x83, true, false, 0xB3},
                          Case{0x80, false, false, 0xB0}}) {
        KonamiCpuScene s;
        s.irq = c.chip_irq;
        s.steps = {konami_setlines(c.lines), konami_copy(0x6000, BLOCKHL_RAM + 0x20)};
        RunResult r = run_blockhl(s);
        EXPECT_EQ(word(r, BLOCKHL_RAM) >= 3, c.irqs) << int(c.lines) << " " << c.chip_irq;
        EXPECT_EQ(r.cpu_mem(0, BLOCKHL_RAM + 0x20), c.bank_byte) << int(c.lines);
    }
    EXPECT_EQ(blockhl_rombank, 0);
}

TEST(BlockHole, LinesSwapTheWindowAndSetTheTileChipReadback) {
    KonamiCpuScene s;
    // 0x20: work RAM at 0x5800; 0x00: the palette; 0x60: work RAM and the tile ROM read back.
    s.steps = {konami_setlines(0x20), konami_write(0x5800, 0x11), konami_copy(0x5800, BLOCKHL_RAM + 0x20),
               konami_copy(0x0020, BLOCKHL_RAM + 0x22),
               konami_setlines(0x00), konami_copy(0x5800, BLOCKHL_RAM + 0x21), konami_write(0x5801, 0x22),
               konami_setlines(0x60), konami_copy(0x0020, BLOCKHL_RAM + 0x23), konami_setlines(0xA0),
               // Coin counter 0 on bit 3, counter 1 on bit 4: one rising edge each.
               konami_setlines(0xA8), konami_setlines(0xA8), konami_setlines(0xB0), konami_setlines(0xA0)};
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult r = run_blockhl(s);
    bool odd_logged = false, usual_logged = false;
    for (const std::string& line : errorlog_captured()) {
        odd_logged = odd_logged || line.find(": setlines 60") != std::string::npos;
        usual_logged = usual_logged || line.find(": setlines a0") != std::string::npos;
    }
    errorlog_capture(false);
    EXPECT_TRUE(odd_logged);  // lines & 0x84 other than 0x80 are logged
    EXPECT_FALSE(usual_logged);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
    std::vector<uint8_t> tiles(0x40);
    encode_k052109_tiles(tiles, 1, 1);
    ASSERT_NE(tiles[0x20], 0);
    EXPECT_EQ(r.cpu_mem(0, 0x5800), 0x11);
    EXPECT_EQ(r.cpu_mem(0, BLOCKHL_RAM + 0x20), 0x11);
    EXPECT_EQ(r.cpu_mem(0, BLOCKHL_RAM + 0x21), konamicpu_colour_word(0) >> 8);
    EXPECT_EQ(r.cpu_mem(0, 0x18001), 0x22);            // the palette's colour 0, low byte
    EXPECT_EQ(r.cpu_mem(0, BLOCKHL_RAM + 0x22), 0x00);  // tile RAM
    EXPECT_EQ(r.cpu_mem(0, BLOCKHL_RAM + 0x23), tiles[0x20]);  // tile 1's ROM
}

TEST(BlockHole, LayerTwoAtTheBackThenPriorityOneSpritesLayerOnePriorityZeroSpritesLayerZero) {
    KonamiCpuScene s;
    // Layer 0 is unscrolled; layers 1 and 2 sit 6 pixels right.
    add(s.steps, k052109_cell(0, 1, 24, 10, 4, 0x20));  // x 198-205, colour code 17
    add(s.steps, k052109_cell(0, 1, 37, 10, 5, 0x20));  // x 302-309
    add(s.steps, k052109_cell(0, 0, 39, 10, 6, 0x40));  // x 312-319, colour code 2
    add(s.steps, k052109_cell(0, 2, 30, 20, 7, 0x20));  // x 246-253, y 160-167, colour code 33
    // Sprite y byte 178 puts the top at line 78.
    add(s.steps, k051960_entry(0, 0, {0x80, 0x00, 8, 0x11, 0x00, 178, 0x00, 190}));  // priority 1, x 190-205
    add(s.steps, k051960_entry(0, 1, {0x81, 0x00, 9, 0x02, 0x00, 178, 0x01, 300 - 256}));  // priority 0, x 300-315
    RunResult r = run_blockhl(s);
    EXPECT_EQ(r.rgb(250, 164), body(33, 7));      // layer 2, opaque
    EXPECT_EQ(r.rgb(250, 100), konamicpu_colour_rgb(32 * 16));
    EXPECT_EQ(r.rgb(194, 84), body(49, 8));       // the priority-1 sprite over layer 2
    EXPECT_EQ(r.rgb(202, 84), body(17, 4));       // under layer 1
    EXPECT_EQ(r.rgb(305, 84), body(50, 9));       // the priority-0 sprite over layer 1
    EXPECT_EQ(r.rgb(314, 84), body(2, 6));        // under layer 0
}

TEST(BlockHole, SoundCommandInterruptsTheZ80AndTheYm2151PlaysItsNote) {
    KonamiCpuScene s;
    s.late = {konami_write(0x1F84, 0x5A), konami_write(0x1F88, 0x00)};
    auto ym = [&s](uint8_t reg, uint8_t data) {
        s.sound_writes.push_back({0xC000, reg});
        s.sound_writes.push_back({0xC001, data});
    };
    ym(0x20, 0xC7);  // algorithm 7, both sides
    ym(0x28, 0x4A);  // A in octave 4
    for (uint8_t op : {0, 8, 16, 24}) {
        ym(static_cast<uint8_t>(0x40 + op), 1);
        ym(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        ym(static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    ym(0x08, 0x78);
    RunResult r = run_blockhl(s, 10);
    EXPECT_EQ(r.cpu_mem(1, KONAMI_SOUND_IRQS), 1);
    EXPECT_EQ(r.cpu_mem(1, KONAMI_SOUND_COMMAND), 0x5A);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 440.0, 0.3);
}

}  // namespace
