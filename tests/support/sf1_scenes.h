// A synthetic scene for the Street Fighter boards, shared by their tests and
// benchmark: the 68000 fills the palette, turns every layer and the sprites
// on, scrolls the background, writes text cells (two of them in columns
// never shown), places sprites in and out of the shown window and sends two
// sound commands (0xFFFF first); each interrupt copies the button and dummy
// words. The music Z80 keys a YM2151 note and counts the chip's timer
// interrupts and its NMIs; the sample Z80 reads bank 7 and bank 0 once, then
// on each of its interrupts counts in BC and feeds both MSM5205s. The tile
// maps put background element 1 in map column 1 and foreground element 1
// in map column 3.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::sf1 {

constexpr uint32_t RAM = 0xFF8100;             // the 68000 scene's counters and copies
constexpr uint32_t TEXT_COPIES = RAM + 0x200;  // text RAM columns 7 and 56 of row 5, read back
constexpr uint32_t IDLE_LOOPS = RAM + 0x300;   // passes of the idle loop
constexpr uint16_t Z80_IRQS = 0xC000, Z80_NMIS = 0xC002, Z80_LATCH = 0xC004;
constexpr uint8_t BANK0_BYTE = 0x5A;  // sample ROM offset 0x8000

// Colours (0xRRGGBB).
constexpr uint32_t BG = 0xFF0000, FG = 0x00FF00, TEXT = 0x888888;
constexpr uint32_t PEN1 = 0xFF00FF, PEN2 = 0xFFFF00, PEN3 = 0x00FFFF, PEN4 = 0xFFFFFF;  // sprite colour 0

struct Scene {
    uint32_t bg_scroll_address = 0xC00016;
    uint16_t bg_scroll = 8;
    bool ym_note = true;
    bool sample_chip[2] = {true, true};
    // When set, the 68000 runs a loop whose write of work RAM word 0 leaves
    // the PC at idle_pc, with this status register, counting its passes.
    uint32_t idle_pc = 0;
    uint16_t idle_sr = 0x2000;
    bool busy_word = false;  // bit 8 of the task word at FF8006
};

RegionImages regions(const char* game = "sf1", const Scene& scene = {});

}  // namespace vt::sf1
