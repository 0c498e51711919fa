// The S.P.Y. and Bottom of the Ninth boards end to end: the ROM bank latch
// and its notice, S.P.Y.'s RAM window, FIRQ and IRQ, and YM3812 interrupt on
// the sound CPU's NMI; Bottom of the Ninth's chip and palette windows, the
// undrawn fixed layer, the sound NMI enable, and the K007232 bank latch that
// refuses banks past a sample ROM; the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/k051316.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/bottom9.h"
#include "drivers/spy.h"
#include "konamicpu_test_util.h"
#include "support/golden.h"
#include "ui/ui.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

// The resets come first so that a test running the board twice starts both runs alike. ro is a
// copy, so setting frames leaves the caller's options alone. ASSERT macros return void and cannot
// stand in this function, hence the EXPECT.
RunResult run_spy(const KonamiCpuScene& s, int frames = 3, RunOptions ro = {}) {
    spy_reset_for_tests();
    reset_chips();
    ro.frames = frames;
    RunResult r = run_game("spy", spy_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunResult run_bottom9(const KonamiCpuScene& s, int frames = 3, RunOptions ro = {}) {
    bottom9_reset_for_tests();
    reset_chips();
    K051316_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game("bottom9", bottom9_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(SpyAndBottom9, BankLatchPicksTheRomHalfAndBit0ClearShowsTheNotice) {
    struct Board {
        const char* game;
        uint16_t latch, ram;
    };
    for (const Board& b : {Board{"spy", 0x3F80, SPY_RAM}, Board{"bottom9", 0x1F80, BOTTOM9_RAM}}) {
        for (const uint8_t value : {0x10, 0x1F, 0x0E}) {
            KonamiCpuScene s;
            s.steps = {konami_write(b.latch, value), konami_copy(0x6000, static_cast<uint16_t>(b.ram + 0x20))};
            std::string message;
            RunOptions ro;
            // Copies the first notice seen, because the message is checked after the run, when the
            // screen may no longer hold it.
            ro.on_frame = [&] {
                if (message.empty() && ui_message_text()) message = ui_message_text();
            };
            RunResult r = std::string(b.game) == "spy" ? run_spy(s, 2, ro) : run_bottom9(s, 2, ro);
            // With bit 4 set the bank is 8 plus the number in bits 1 and 2, so 0x10 gives 8 and
            // 0x1F gives 11; with it clear, bits 1 to 3 stand alone and 0x0E gives 7. The mark is
            // 0xB0 plus the bank.
            const int mark = value == 0x10 ? 0xB8 : value == 0x1F ? 0xBB : 0xB7;
            EXPECT_EQ(r.cpu_mem(0, b.ram + 0x20), mark) << b.game << " " << int(value);
            EXPECT_EQ(message, value & 1 ? "" : "bankswitch RAM bank 0") << b.game << " " << int(value);
        }
    }
}

TEST(Spy, RamBankZeroWritesWorkRamAndBit4ThePalette) {
    KonamiCpuScene s;
    // 0x5A goes to work RAM and 0x11 to the palette at the same address, and the last copy must
    // still find 0x5A. The 0x03 both clears bit 4 and raises the two coin bits.
    s.steps = {konami_write(0x0010, 0x5A), konami_write(0x3F90, 0x10), konami_copy(0x0010, SPY_RAM + 0x20),
               konami_write(0x0010, 0x11), konami_write(0x3F90, 0x03), konami_copy(0x0010, SPY_RAM + 0x21)};
    RunResult r = run_spy(s, 2);
    // Colours take two bytes, high byte first, so offset 0x10 is the high byte of colour 8.
    EXPECT_EQ(r.cpu_mem(0, SPY_RAM + 0x20), konamicpu_colour_word(8) >> 8);
    EXPECT_EQ(r.cpu_mem(0, SPY_RAM + 0x21), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, 0x28010), 0x11);  // the palette in the region
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

TEST(Spy, OneFirqAndOneIrqAFrameWhileThe052109EnablesThem) {
    KonamiCpuScene s;
    s.firq = true;
    RunResult r = run_spy(s, 4);
    const int irqs = word(r, SPY_RAM), firqs = word(r, SPY_RAM + 2);
    EXPECT_GE(irqs, 3);
    EXPECT_GE(firqs, irqs);  // the FIRQ comes first in each frame
    // The run may end between a frame's FIRQ and its IRQ, leaving the FIRQs one ahead.
    EXPECT_LE(firqs, irqs + 1);
    // The scene still asks for FIRQs, so a zero sum shows that they hang on the same enable as the
    // IRQ.
    s.irq = false;
    RunResult q = run_spy(s, 3);
    EXPECT_EQ(word(q, SPY_RAM) + word(q, SPY_RAM + 2), 0);
}

TEST(Spy, Ym3812TimerInterruptReachesTheSoundCpusNmi) {
    for (const bool start : {true, false}) {
        KonamiCpuScene s;
        // Timer 1 is preset to 0xF0 and overflows after 256 - 240 = 16 ticks. The two runs differ
        // only in the start bit of register 4, so the NMIs can be put down to the timer.
        s.sound_writes = {{0xC000, 0x02}, {0xC001, 0xF0}, {0xC000, 0x04}, {0xC001, uint8_t(start ? 0x01 : 0x00)}};
        RunResult r = run_spy(s, 3);
        EXPECT_EQ(r.cpu_mem(1, KONAMI_SOUND_NMIS) > 0, start) << int(r.cpu_mem(1, KONAMI_SOUND_NMIS));
    }
}

TEST(Bottom9, WindowsShowTheChipsOrThePaletteAndThe051316) {
    KonamiCpuScene s;
    s.steps = {konami_write(0x2005, 0x77), konami_copy(0x2005, BOTTOM9_RAM + 0x20),  // chips selected
               konami_write(0x1F90, 0x00), konami_copy(0x2005, BOTTOM9_RAM + 0x21),  // palette byte 5
               konami_write(0x0003, 0x66), konami_copy(0x0003, BOTTOM9_RAM + 0x22),  // 051316 RAM
               konami_write(0x1F90, 0x20), konami_copy(0x0003, BOTTOM9_RAM + 0x23)};
    RunResult r = run_bottom9(s, 2);
    EXPECT_EQ(r.cpu_mem(0, BOTTOM9_RAM + 0x20), 0x77);
    // Byte 5 is the low byte of colour 2; the 0x77 written to the same address earlier went to the
    // chip and must not appear here.
    EXPECT_EQ(r.cpu_mem(0, BOTTOM9_RAM + 0x21), konamicpu_colour_word(2) & 0xFF);
    EXPECT_EQ(r.cpu_mem(0, BOTTOM9_RAM + 0x22), 0x66);
    EXPECT_NE(r.cpu_mem(0, BOTTOM9_RAM + 0x23), 0x66);
}

TEST(Bottom9, FixedLayerIsNeverDrawnAndSpritePrioritiesFallBetweenTheLayers) {
    KonamiCpuScene s;
    add(s.steps, k052109_cell(0, 1, 24, 10, 4, 0x00));  // x 198-205, colour code 0
    add(s.steps, k052109_cell(0, 2, 25, 10, 5, 0x40));  // x 206-213, colour code 17
    add(s.steps, k052109_cell(0, 0, 34, 10, 6, 0x00));  // x 272-279: the fixed layer
    // Attribute 0x21 is priority 2 in bits 4 and 5 and colour 1 below them, which gives the sprite
    // colour code 32 + 1 = 33.
    add(s.steps, k051960_entry(0, 0, {0x80, 0x00, 9, 0x21, 0x00, 178, 0x00, 196}));  // priority 2
    add(s.steps, k052109_cell(0, 2, 28, 10, 3, 0x40));  // x 230-237, colour code 17
    add(s.steps, k051960_entry(0, 1, {0x81, 0x00, 10, 0x02, 0x00, 178, 0x00, 228}));  // priority 0
    RunResult r = run_bottom9(s);
    EXPECT_EQ(r.rgb(276, 84), konamicpu_colour_rgb(0));
    EXPECT_EQ(r.rgb(200, 84), body(0, 4));    // layer 1 over priority 2
    EXPECT_EQ(r.rgb(207, 84), body(33, 9));   // priority 2 over layer 2
    EXPECT_EQ(r.rgb(233, 84), body(17, 3));   // layer 2 over priority 0
    // Beside the cell the same sprite is visible, so the layer 2 pixel checked before it comes
    // from covering and not from a missing sprite.
    EXPECT_EQ(r.rgb(240, 84), body(34, 10));
}

TEST(Bottom9, SoundNmisFollowTheirEnable) {
    for (const uint8_t enable : {0x01, 0x00}) {
        KonamiCpuScene s;
        s.sound_writes = {{0xF000, enable}};
        RunResult r = run_bottom9(s, 3);
        const int nmis = r.cpu_mem(1, KONAMI_SOUND_NMIS), frames = word(r, BOTTOM9_RAM);
        if (enable) {
            // With one frame the lower bound would be 8 - 8 = 0 and hold even without NMIs; two
            // frames make it ask for at least 8.
            ASSERT_GE(frames, 2);
            EXPECT_GE(nmis, 8 * frames - 8);
            EXPECT_LE(nmis, 8 * frames + 8);
        } else {
            EXPECT_EQ(nmis, 0);
        }
    }
}

TEST(Bottom9, SoundBankLatchRefusesBanksPastTheSampleRomChipByChip) {
    // Channel A of chip 0 or 1 loops from address 0 of its bank: bank 0
    // holds a square wave, bank 1 silence; the ROMs are 256 KB (banks 0-1).
    auto scene = [](uint16_t chip, std::vector<uint8_t> latches) {
        KonamiCpuScene s;
        for (uint8_t v : latches) s.sound_writes.push_back({0x9000, v});
        // Register 5 starts channel A and comes last, once loop, pitch, start address and volume
        // are set; the latch writes come earlier still.
        for (auto [reg, v] : {std::pair{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}, {12, 0xF0}, {5, 0}})
            s.sound_writes.push_back({static_cast<uint16_t>(chip + reg), static_cast<uint8_t>(v)});
        return s;
    };
    auto level = [&](uint16_t chip, std::vector<uint8_t> latches) {
        RunResult r = run_bottom9(scene(chip, latches), 4);
        return rms(ac_part(r.pcm, r.pcm.size() / 2));
    };
    const double loud = level(0xA000, {0x00});
    ASSERT_GT(loud, 300.0);
    errorlog_capture(true);
    errorlog_clear_captured();
    // 0x0A asks for bank 2 in chip 0's bits, beyond banks 0 and 1. The capture is cleared before
    // and stopped after this run, so the count below belongs to this refusal.
    EXPECT_NEAR(level(0xA000, {0x00, 0x0A}), loud, loud * 0.05);   // chip 0 keeps bank 0
    errorlog_capture(false);
    int told = 0;
    for (const std::string& line : errorlog_captured()) told += line.find("K007232 #0: banks") != std::string::npos && line.find("past the sample ROM") != std::string::npos;
    EXPECT_EQ(told, 1);
    EXPECT_LT(level(0xB000, {0x10}), loud * 0.05);                 // chip 1 on bank 1: silence
    // 0x0A has 0 in bits 4 and 5, chip 1's field, so chip 1 changes bank even though the same
    // write is refused for chip 0.
    EXPECT_NEAR(level(0xB000, {0x10, 0x0A}), loud, loud * 0.05);   // and back to bank 0
}

TEST(Bottom9, GoldenPicture) {
    KonamiCpuScene s;
    // Codes run from 1 to 40, and the sum of row and column spreads the cells over three layers
    // and four attribute values. Row 2, column 14 gives layer 1, code 29 and attribute 0.
    for (int row = 2; row < 30; row += 3)
        for (int col = 14; col < 50; col += 4)
            add(s.steps, k052109_cell(0, (row + col) % 3, col, row, static_cast<uint8_t>(1 + (row * 7 + col) % 40),
                                      static_cast<uint8_t>(((row + col) % 4) << 6)));
    // The mask 0x3F keeps both priority bits, so all four priorities occur: entry 3 has 0x39,
    // priority 3 with colour 9.
    for (int e = 0; e < 8; e++)
        add(s.steps, k051960_entry(0, e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                          static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x13) & 0x3F),
                                          0x00, static_cast<uint8_t>(120 + 9 * e), 0x00,
                                          static_cast<uint8_t>(140 + 12 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\bottom9.png";
    RunResult r = run_bottom9(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bottom9_golden.png"), "");
}

}  // namespace
