// Synthetic programs and graphics for the Twin Cobra and Wardner boards,
// shared by their tests and benchmarks: the main CPU turns the DSP off and
// the display on, fills the palette, the three tile layers (through their
// offset and data ports) and one sprite, and counts display interrupts,
// re-enabling each; the sound Z80 plays a YM3812 tone and counts the chip's
// timer interrupts.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::twincobr {

// Where the programs keep their counters (main CPU, sound CPU).
constexpr uint32_t FRAME_COUNTER = 0x030200;      // Twin Cobra 68000 (DSP-shared RAM)
constexpr uint32_t WARDNER_FRAME_COUNTER = 0xAE10;  // Wardner Z80 RAM (bank 2)
constexpr uint32_t TIMER_COUNTER = 0x8100;        // Twin Cobra sound Z80 RAM
constexpr uint32_t WARDNER_TIMER_COUNTER = 0x8010;

// The colours the scene's palette gives, as xBGR 5-5-5 words.
constexpr uint16_t BG_COLOUR = 0x7C00, FG_COLOUR = 0x03E0, TEXT_COLOUR = 0x7FFF, SPRITE_COLOUR = 0x001F;
// Background colour code 1, used only by the bank-1 scene.
constexpr uint16_t BG1_COLOUR = 0x7FE0;

struct Scene {
    int sprite_priority = 3;
    uint16_t sprite_y_word = (100 + 16) << 7;  // word 3 of the sprite record
    bool flip = false;                          // control value 7
    // Text scroll X, and the text reduced to one cell at RAM row 4, column 0.
    uint16_t text_scroll_x = 0;
    bool one_text_cell = false;
    // The foreground reduced to one solid cell (tile 5, colour 1) at RAM
    // row 3, column 6.
    bool one_fg_cell = false;
    // Once two frames are counted, background bank 1 is selected and its
    // rows 20-31 filled with tile 1 of colour 1 (the rest of bank 1 stays 0).
    bool bg_bank1 = false;
};

RegionImages twincobr_regions(const Scene& scene = {});
// With `record352`, a priority-2 sprite record 352 at (200, 0) over the
// text rows and the foreground X scroll at 0x1C9; `sprite_fix` turns the
// Wardner sprite fix on (control 13; else 12).
RegionImages wardner_regions(bool record352 = false, bool sprite_fix = false);

}  // namespace vt::twincobr
