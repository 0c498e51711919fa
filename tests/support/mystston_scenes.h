// Synthetic sets for the Mysterious Stones and Bogey Manor boards: the 6502
// scene program at 0x4000, graphics whose element 1 is a left/right marker
// (pens 1 and 2), element 2 a top/bottom marker (pens 3 on top, 4 below),
// element 0 blank and every other element solid pen (element AND 7, 7 for
// 0), and colour PROMs of distinct colours.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

uint8_t technos_pen(int code, int x, int y, int size);
// A byte of 3-3-2 colour (red bits 0-2, green 3-5, blue 6-7) as 0xRRGGBB.
uint32_t technos_rgb(uint8_t v);
// Palette RAM byte i written by the scenes, PROM byte i.
inline uint8_t technos_ram_byte(int i) { return uint8_t(i * 11 + 3); }
inline uint8_t technos_prom_byte(int i) { return uint8_t(i * 7 + 1); }

// Mysterious Stones: the program, every set (the text characters only those
// in `chars`, the sprites only those in `sprites`: they share their bytes,
// character 4s to 4s + 3 under sprite s) and the PROM.
RegionImages mystston_images(const GameEntry* game, const M6502BoardScene& scene, const std::vector<int>& chars,
                             const std::vector<int>& sprites);
// Steps writing palette RAM bytes technos_ram_byte(0..n-1) from `base`.
void technos_palette_steps(M6502BoardScene& s, uint16_t base, int n, uint8_t invert = 0);
// Steps writing AY register `reg` = `value` through a latch and a control
// port strobed on falling edges: bit `strobe` (with bit `strobe` - 1 set for
// an address) dropped after each byte.
void technos_ay_steps(M6502BoardScene& s, uint16_t latch, uint16_t control, int strobe, uint8_t reg, uint8_t value);

}  // namespace vt

namespace vt {

// Bogey Manor: the program, the characters of sets 0 and 1 in `chars0` and
// `chars1`, the sprites in `sprites`, tile set 3 + k its elements in
// `tiles[k]` (the sets share their bytes) and the two PROMs.
RegionImages bogeyman_images(const GameEntry* game, const M6502BoardScene& scene, const std::vector<int>& chars0,
                             const std::vector<int>& chars1, const std::vector<int>& sprites,
                             const std::vector<std::vector<int>>& tiles);
// The colour of PROM entry i (0-255) of Bogey Manor's two PROMs.
uint32_t bogeyman_prom_rgb(int i);

}  // namespace vt

namespace vt {

// Tag Team: the main program at 0x8000, the audio program at 0x4000 of the
// second CPU, the characters in `chars` and the sprites in `sprites` (one
// region: character 4s to 4s + 3 under sprite s), the PROMs.
RegionImages tagteam_images(const GameEntry* game, const M6502BoardScene& main, const M6502BoardScene& audio,
                            const std::vector<int>& chars, const std::vector<int>& sprites);

}  // namespace vt

namespace vt {

// Syusse Oozumou: the main program at 0x6000, the audio program at 0x4000
// of the second CPU, every set's elements and the PROMs.
RegionImages ssozumo_images(const GameEntry* game, const M6502BoardScene& main, const M6502BoardScene& audio);
// The colour of a 4-bit value weighted 14, 31, 67, 143.
uint32_t ssozumo_gun(int v);

}  // namespace vt
