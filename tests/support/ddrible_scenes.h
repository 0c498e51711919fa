// Synthetic programs and ROM images for the Double Dribble board. Each of the
// three 6809s runs a vt::M6809BoardScene: its steps, then (main and second
// CPU) its FIRQ enabled, a wait of about a frame and a half, and its late
// steps. The main CPU (at 0xA000, counters at 0x7800) first writes the test
// palette and ends its steps with the two interrupt enables; the second CPU
// (at 0x8000, counters in the shared RAM at 0x1800, which the main CPU sees
// at 0x5800) then copies its six input ports to its copy slots for ever; the
// sound CPU (at 0x8000, counters in the sound RAM at 0x0400) takes no
// interrupt. Tile and sprite elements mark their top-left 2 x 2 corner with
// pen 15; element 0 of either tile set is blank. The speech ROM's lower half
// holds phrase 0 as an end frame only, its upper half phrase 0 as four voiced
// frames.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct DdribleScene {
    std::vector<M6809Step> main_steps, main_late, sub_steps, sub_late, sound_steps, sound_late;
    uint8_t main_irq = 0x02, sub_irq = 0x02;  // bytes written to 0x0004 and 0x0804
};

constexpr uint16_t DDRIBLE_MAIN_RAM = 0x7800;
constexpr uint16_t DDRIBLE_SUB_RAM = 0x1800;  // the main CPU's 0x5800
constexpr uint16_t DDRIBLE_SOUND_RAM = 0x0400;
constexpr uint16_t DDRIBLE_FG = 0x2000, DDRIBLE_BG = 0x6000;
constexpr uint16_t DDRIBLE_LIST1 = 0x3000, DDRIBLE_LIST2 = 0x7000;

// Pens of tile element e (either set) and sprite element s (either set).
uint8_t ddrible_tile_pen(int e, int x, int y);
uint8_t ddrible_sprite_pen(int s, int x, int y);
// Colours as 0xRRGGBB: a foreground or background pen, a pen of the first
// sprite list, a pen of colour code c of the second.
uint32_t ddrible_fg_rgb(int pen);
uint32_t ddrible_bg_rgb(int pen);
uint32_t ddrible_list1_rgb(int pen);
uint32_t ddrible_list2_rgb(int c, int pen);

// A cell of the layer whose RAM starts at `base` (column 0-63, row 0-31).
std::vector<M6809Step> ddrible_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr);
std::vector<M6809Step> ddrible_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4);
// Writes of YM2203 register `reg` through the sound CPU's 0x1000/0x1001.
std::vector<M6809Step> ddrible_ym(uint8_t reg, uint8_t value);

M6809BoardScene ddrible_main_program(const DdribleScene& s);
M6809BoardScene ddrible_sub_program(const DdribleScene& s);
M6809BoardScene ddrible_sound_program(const DdribleScene& s);
RegionImages ddrible_images(const DdribleScene& s);

}  // namespace vt
