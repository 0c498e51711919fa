// Video of the Gun.Smoke board: a background of 32 x 32 tiles whose map is a
// ROM, drawn through a cache of 9 x 9 tile slots that redraws a slot only
// when its map bytes change; sprites with a selectable upper bank; and
// characters; each layer with its own enable bit.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* gunsmoke_scroll_x;  // D800-D801, little-endian (set by the write map)
extern uint8_t* gunsmoke_scroll_y;  // D802
extern uint8_t gunsmoke_tile_cache[9][9][2];
extern int32_t gunsmoke_tiles_drawn;  // background slots drawn since video start (for tests)

void gunsmoke_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t gunsmoke_video_start();
void gunsmoke_video_stop();
void gunsmoke_draw_screen(Bitmap* bitmap, int32_t full_refresh);

uint32_t gunsmoke_fixed_r(uint32_t offset);
// C804: the program bank from bits 2-3, the flip from bit 6, characters on from bit 7.
void gunsmoke_c804_w(uint32_t offset, uint32_t data);
// D806: the sprite bank from bits 0-2, background on from bit 4, sprites on from bit 5.
void gunsmoke_d806_w(uint32_t offset, uint32_t data);

// Clears the layer flags, flip and sprite bank, kept across games (for tests).
void gunsmoke_reset_state();
