// Video of the Amidar board: a 32 x 32 character layer coloured per column
// from an attributes RAM (the even, scroll bytes are not read), eight sprites
// and a 32-colour palette; separate flips in x and y.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* amidar_attributesram;  // 64 bytes; odd byte of column c: its colour
extern int32_t amidar_flip_x;
extern int32_t amidar_flip_y;

void amidar_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void amidar_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void amidar_attributes_w(uint32_t offset, uint32_t data);
void amidar_flip_x_w(uint32_t offset, uint32_t data);
void amidar_flip_y_w(uint32_t offset, uint32_t data);
