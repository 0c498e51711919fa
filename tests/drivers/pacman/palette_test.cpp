// The colour PROM decoders of the Pac-Man family: weighted-bit guns and the
// colour tables, with the bank-1 halves of Pengo and Jr. Pac-Man keeping a
// lookup value of 0 as colour 0 (transparent black for sprites).
#include <gtest/gtest.h>

#include <vector>

#include "boardvideo/jrpacman.h"
#include "boardvideo/pacman.h"

namespace {

TEST(PacmanPalette, GunsAreWeightedBitsAndLookupsKeepTheirLowNibble) {
    std::vector<uint8_t> prom(0x120, 0);
    const uint8_t colours[4] = {0x00, 0xFF, 0x49, 0x92};  // none, all, bits 0/3/6, bits 1/4/7
    for (int i = 0; i < 4; i++) prom[i] = colours[i];
    prom[0x20] = 0xF3;  // high nibble of a lookup byte is not used
    prom[0x20 + 127] = 0x0E;
    prom[0x20 + 128] = 0x05;  // past the 128 entries: never read
    std::vector<uint8_t> palette(16 * 3, 0xAA);
    std::vector<uint16_t> table(128 + 4, 0x7777);
    pacman_palette_init(palette.data(), table.data(), prom.data());
    const uint8_t want[4][3] = {{0, 0, 0}, {255, 255, 222}, {0x21, 0x21, 0x47}, {0x47, 0x47, 0x97}};
    for (int i = 0; i < 4; i++)
        for (int g = 0; g < 3; g++) EXPECT_EQ(palette[3 * i + g], want[i][g]) << i << "," << g;
    EXPECT_EQ(table[0], 3);
    EXPECT_EQ(table[127], 14);
    EXPECT_EQ(table[128], 0x7777);
}

TEST(PacmanPalette, PengoBankOneUsesColours16To31ExceptZero) {
    std::vector<uint8_t> prom(0x420, 0);
    prom[0x20 + 5] = 0x09;
    prom[0x120 + 0] = 0x00;
    prom[0x120 + 1] = 0x03;
    prom[0x120 + 2] = 0x1F;
    prom[0x120 + 127] = 0x10;  // a non-zero byte whose low nibble is 0
    std::vector<uint8_t> palette(32 * 3);
    std::vector<uint16_t> table(256);
    pengo_palette_init(palette.data(), table.data(), prom.data());
    EXPECT_EQ(table[5], 9);
    EXPECT_EQ(table[128], 0);
    EXPECT_EQ(table[129], 0x13);
    EXPECT_EQ(table[130], 0x1F);
    EXPECT_EQ(table[255], 0x10);
}

TEST(PacmanPalette, JrPacmanTakesGreenAndBlueFromTheSecondProm) {
    std::vector<uint8_t> prom(0x140, 0);
    prom[3] = 0x0F;         // red bits 0-2 and green bit 0
    prom[0x20 + 3] = 0x0F;  // green bits 1-2, blue bits 0-1
    prom[0x40] = 0;
    prom[0x41] = 7;
    std::vector<uint8_t> palette(32 * 3);
    std::vector<uint16_t> table(512);
    jrpacman_palette_init(palette.data(), table.data(), prom.data());
    EXPECT_EQ(palette[9], 255);
    EXPECT_EQ(palette[10], 255);
    EXPECT_EQ(palette[11], 222);
    EXPECT_EQ(table[1], 7);
    EXPECT_EQ(table[256], 0);
    EXPECT_EQ(table[257], 0x17);
}

}  // namespace
