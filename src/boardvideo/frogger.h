// Video of the Frogger board: a 32 x 32 character layer whose columns scroll
// one by one and take their colour from an attributes RAM, eight sprites, and
// a 32-colour palette in which colour 4 is the river blue that pen 0 of the
// left half's characters shows. The Frogger board sends column scroll and
// sprite y nibble-swapped; the Moon Cresta bootleg sends them plain.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* frogger_attributesram;  // 64 bytes: per column the scroll, then the colour
extern int32_t frogger_flip_screen;

void frogger_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void frogger_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void froggrmc_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void frogger_attributes_w(uint32_t offset, uint32_t data);
void frogger_flip_screen_w(uint32_t offset, uint32_t data);
