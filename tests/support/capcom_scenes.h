// Synthetic sets for the early Capcom boards: the Z80 scene program switched
// to interrupt mode 0 with counting routines at RST 08h and RST 10h, pens for
// every graphics set, and colour PROMs whose colours are all distinct.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// RAM the mode-0 routines count into (16 bits each).
inline uint16_t rst08_count(const Z80BoardScene& s) { return static_cast<uint16_t>(s.ram + 0x20); }
inline uint16_t rst10_count(const Z80BoardScene& s) { return static_cast<uint16_t>(s.ram + 0x22); }
// The restart address of the last mode-0 interrupt taken (8 or 0x10).
inline uint16_t last_rst(const Z80BoardScene& s) { return static_cast<uint16_t>(s.ram + 0x24); }
// The scene program in interrupt mode 0: RST 08h and RST 10h each count and
// run the scene's copies (and late writes); the IM 1 routine stays unused.
void build_rst_scene_program(const Z80BoardScene& s, std::vector<uint8_t>& rom);

// Colour i of the red/green/blue PROMs: red = i AND 15, green = i >> 4, blue 0.
uint32_t capcom_rgb(int i);
// Writes red, green and blue PROMs of 256 colours at 0x000, 0x100, 0x200.
void capcom_rgb_proms(std::vector<uint8_t>& proms);
// The pen of a synthetic element: element 0 the transparent pen `blank`,
// element n solid pen 1 + (n - 1) mod (pens - 1) (blank skipped), except that
// the marker element `marker` has pen 1 on its left half and 2 on its right.
uint8_t capcom_pen(int code, int x, int pens, int blank, int marker = -1);

// 1942: the scene program, the sound program (chip 0 or 1), every graphics
// set and the PROMs (lookups: characters j AND 0x7F, background j AND 0x0F,
// sprites j AND 0x3F); CPU1 pages hold 0x11, 0x22 and 0x33 at their starts.
RegionImages c1942_images(const GameEntry* game, const Z80BoardScene& scene, int sound_chip = 0);
// The colour-table entry of a 1942 pen.
int c1942_char_entry(int colour, int pen);
int c1942_bg_entry(int bank, int colour, int pen);
int c1942_sprite_entry(int colour, int pen);

}  // namespace vt
