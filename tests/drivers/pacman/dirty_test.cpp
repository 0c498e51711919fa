// Which character cells the board handlers mark for redrawing: a latch or flip
// write redraws everything only when the value changes; a Jr. Pac-Man column
// colour redraws that column's playfield cells, a status colour its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "boardvideo/jrpacman.h"
#include "boardvideo/pacman.h"
#include "video/generic.h"

namespace {

int marked(const std::vector<uint8_t>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), 1)); }

TEST(PacmanDirtyCells, FlipAndBankRedrawAllCellsOnlyOnAChange) {
    std::vector<uint8_t> flags(0x400, 0);
    video_dirty_cells = flags.data();
    videoram_size = 0x400;
    pacman_flip_screen = 0;
    pacman_gfx_bank = 0;

    pacman_flip_screen_w(0, 0x02);  // bit 0 clear: no change
    pengo_gfx_bank_w(0, 0);
    EXPECT_EQ(marked(flags), 0);
    pacman_flip_screen_w(0, 0x03);
    EXPECT_EQ(marked(flags), 0x400);
    EXPECT_EQ(pacman_flip_screen, 1);
    std::fill(flags.begin(), flags.end(), 0);
    pengo_gfx_bank_w(0, 1);
    EXPECT_EQ(marked(flags), 0x400);
    video_dirty_cells = nullptr;
}

TEST(JrPacmanDirtyCells, ColumnColoursStatusColoursAndLatches) {
    std::vector<uint8_t> ram(0x800, 0), flags(0x800, 0);
    uint8_t latch = 0;
    videoram = ram.data();
    videoram_size = 0x800;
    jrpacman_dirty_cells = flags.data();
    jrpacman_palettebank = &latch;

    jrpacman_videoram_w(5, 0);  // the same value: nothing
    EXPECT_EQ(marked(flags), 0);
    jrpacman_videoram_w(5, 9);  // column 5's colour: its own byte and the 54 playfield cells
    EXPECT_EQ(marked(flags), 55);
    for (int row = 2; row < 56; row++) EXPECT_EQ(flags[row * 32 + 5], 1) << row;
    EXPECT_EQ(ram[5], 9);

    std::fill(flags.begin(), flags.end(), 0);
    jrpacman_videoram_w(0x785, 3);  // a colour of rows 60-63 redraws its status cell
    EXPECT_EQ(marked(flags), 2);
    EXPECT_EQ(flags[0x705], 1);

    std::fill(flags.begin(), flags.end(), 0);
    jrpacman_palette_bank_w(0, 0);
    EXPECT_EQ(marked(flags), 0);
    jrpacman_palette_bank_w(0, 1);
    EXPECT_EQ(marked(flags), 0x800);
    EXPECT_EQ(latch, 1);

    jrpacman_dirty_cells = nullptr;
    jrpacman_palettebank = nullptr;
    videoram = nullptr;
}

}  // namespace
