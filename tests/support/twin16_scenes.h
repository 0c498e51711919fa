// Synthetic Twin 16 scenes for board tests and the benchmark.
//
// Main 68000 (CPU 2; Final Round's only 68000, CPU 1), counters in its work
// RAM at 0x060000: writes the palette (colour i = 15-bit value i), the text
// cell (4, 4) with character 1 in colour 3, fills the back layer (layer 1)
// with tile 1 of group 0, puts tile 2 of group 1 at front-layer cell (5, 6),
// writes sprite record 0 (entry 0, colour 2, 16 x 16, code 0x3001 at
// (100, 120)), the shared-RAM word 0x040000 = 0x1234, main control 0x0020
// (its vblank on, the table built by the screen update), then `steps`, then
// the sound command. Its level-5 routine pulses control bits 3 and 4 (the
// Z80's interrupt and the sub CPU's level 6); every interrupt copies
// `reads`.
//
// Sub 68000 (CPU 1), counters at 0x060000: writes tile graphics RAM (tile 1
// solid pen 2; tile 2 pen 5 on its left half, 0 on the right) and sprite
// graphics RAM (unit 1: pen 7 with pen 9 in its first 4 columns), sets its
// control to 0x02 (its vblank on); its level-5 routine pulses control bit 0
// (the main CPU's level 6). At its third interrupt it copies 0x040000,
// 0x600000 and 0x080000 to 0x060200, 0x060202 and 0x060204.
//
// Z80: counts its interrupts at 0x8000 and keeps the command at 0x8001,
// plays a YM2151 tone on channel 0, K007232 channel A and/or B looping from
// address 0 (port volume `k007232_volume`), and uPD7759 sample 0 (stopped
// again by the command 0x55 through register 0x9000 = 0x00).
//
// Graphics ROM (after the halves are joined): words 0x10010-0x1001F 0x3333
// (bank 2's tile 1), 0x18010-0x1801F 0x6666 (bank 3's tile 1), word 0x40 0xBEEF.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt {

struct Twin16Scene {
    std::string game = "vulcan";
    std::vector<M68kStep> steps;
    std::vector<uint32_t> reads = {0x0A0000, 0x0A0002, 0x0A0010, 0x0A0012, 0x0A0018, 0x0A0008, 0x0A001A};
    std::vector<uint16_t> records;  // sprite RAM words from word 0; empty: the default record
    std::vector<uint16_t> table;    // written at sprite RAM word 0x1800 after the records (none by default)
    uint16_t control = 0x0020;
    uint8_t sound_command = 0x21;
    bool ym2151 = true;
    uint8_t k007232_channels = 1;  // bit 0 channel A, bit 1 channel B
    uint8_t k007232_volume = 0xFF;
    uint16_t k007232_code = 0x100;  // frequency code of both channels
    bool upd7759 = true;
    std::function<void(M68kEmitter&)> setup;
};

constexpr uint32_t TWIN16_MAIN_RAM = 0x060000;
constexpr uint32_t TWIN16_SUB_RAM = 0x060000;

M68kBoardScene twin16_main_scene(const Twin16Scene& sc);
M68kBoardScene twin16_sub_scene(const Twin16Scene& sc);
RegionImages twin16_images(const Twin16Scene& sc);

// Colour i of the scene's palette as 0xRRGGBB.
uint32_t twin16_scene_colour(int i);

// A sprite record (8 words of the 40 a record spans).
std::vector<uint16_t> twin16_record(uint16_t control, uint16_t attr, uint16_t code, int x, int y);

}  // namespace vt
