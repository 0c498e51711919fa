// Synthetic programs and ROM images for the Fast Lane board. The HD6309
// (vt::M6809BoardScene at 0x8000, counters in work RAM at 0x1800) writes
// palette colours 0-255, then its steps. Element 0 is blank; every other
// element marks its top-left 2 x 2 corner with pen 15, keeps its right
// column at pen 0 and fills the rest with pen 1 + e % 13. Sample ROMs:
// the first holds a square wave (period 16); the second a constant level
// in its lower half and the square wave in its upper half; every ROM half
// ends in an end mark.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct FastlaneScene {
    std::vector<M6809Step> main_steps, main_late;
    uint8_t late_irq = 3;
};

constexpr uint16_t FASTLANE_RAM = 0x1800;

uint8_t fastlane_pen(int e, int x, int y);
uint32_t fastlane_colour_rgb(int i);
// A cell of layer 0 (`base` 0x2000) or the strip (0x2800): attribute at
// base + i, code at base + 0x400 + i.
std::vector<M6809Step> fastlane_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr);
// A K007232 register write as the CPU makes it (the low address bit is
// inverted on the way to the chip).
M6809Step fastlane_k007232(int chip, int reg, uint8_t value);

M6809BoardScene fastlane_main_program(const FastlaneScene& s);
RegionImages fastlane_images(const FastlaneScene& s);

}  // namespace vt
