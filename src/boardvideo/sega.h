// Sega G80 vector video: the palette, and the walk of the symbol table in
// vector RAM that builds the vector engine's list each frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void sega_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t sega_video_start();
void sega_video_stop();
void sega_draw_screen(Bitmap* bitmap, int32_t full_refresh);
// Turns the symbol table in vector RAM into the vector engine's new list.
void sega_build_vector_list();
// The rounded sine and cosine (x 32768) of step i of 1,024; 0 before the start.
int32_t sega_sine(int i);
int32_t sega_cosine(int i);
