// Synthetic programs and ROM images for the Flak Attack board. The main
// HD6309 (vt::M6809BoardScene at 0x8000, counters in work RAM at 0x1000)
// writes all 512 palette colours, then its steps. The Z80 (at 0) sits in an
// idle loop; at each interrupt it copies the latch to 0x8000, counts into
// 0x8002 (16 bits, low byte first) and, for command 1, runs its steps.
// Element 0 is blank; every other element marks its top-left 2 x 2 corner
// with pen 15, keeps its right column at pen 0 and fills the rest with
// pen 1 + e % 13. Sample ROM: a square wave (period 16) in each half,
// each half ending in an end mark.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct FlkatckScene {
    std::vector<M6809Step> main_steps, main_late;
    uint8_t late_irq = 3;
    std::vector<M6809Step> sound_on_1;  // writes and copies of the Z80
};

constexpr uint16_t FLKATCK_RAM = 0x1000;
constexpr uint16_t FLKATCK_SOUND_LATCH_COPY = 0x8000;
constexpr uint16_t FLKATCK_SOUND_COUNT = 0x8002;

uint8_t flkatck_pen(int e, int x, int y);
uint32_t flkatck_colour_rgb(int i);
// A layer cell: attribute at `base` + i, code at `base` + 0x400 + i.
std::vector<M6809Step> flkatck_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr);
std::vector<M6809Step> flkatck_bytes(uint16_t at, std::vector<uint8_t> bytes);

M6809BoardScene flkatck_main_program(const FlkatckScene& s);
RegionImages flkatck_images(const FlkatckScene& s, const char* game = "mx5000");

}  // namespace vt
