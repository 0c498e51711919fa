// Synthetic sets for the Nova 2001 and Penguin-Kun Wars boards: the Z80 scene
// program, graphics whose element 1 is a marker (pen 1 on its left half, pen 2
// on its right), element 0 blank and every other element solid pen
// (element AND 15, 15 for 0), and a colour PROM of 32 distinct colours.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// The pen of a synthetic element at column x of a `width`-pixel element.
uint8_t upl_pen(int code, int x, int width);
// PROM byte i: i x 8 (colour 0 black).
uint8_t upl_prom_byte(int i);
// The colour of PROM byte b: 4 bits a gun, bits 0-1 shared by the three.
uint32_t upl_rgb(uint8_t b);
// The colour of pen k of colour code j: sprites and Nova 2001's foreground
// (bank 0), or the characters drawn from the table's upper half (bank 1).
uint32_t upl_colour(int bank, int j, int k);

// Nova 2001: every set's elements listed above, except that the solid
// elements of the second region take pen ((element + 8) AND 15, 15 for 0).
RegionImages nova2001_images(const GameEntry* game, const Z80BoardScene& scene);
// Penguin-Kun Wars: the two sets share their bytes, so only the characters
// in `chars` and the sprites in `sprites` are encoded (the others blank);
// characters 4s to 4s + 3 lie under sprite s.
RegionImages pkunwar_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<int>& chars,
                            const std::vector<int>& sprites);

}  // namespace vt
