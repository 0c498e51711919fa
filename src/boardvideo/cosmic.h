// Video of the Cosmic boards: a 256 x 256 bitmap of 1 bit per pixel in 8 KB
// of video RAM (each byte eight pixels, bit 7 leftmost), coloured through a
// colour-map ROM looked up by screen area, drawn into the temporary bitmap
// as the bytes are written; hardware sprites on the Z80 boards; trees and
// moving water behind No Man's Land.
#pragma once
#include <cstdint>

struct Bitmap;

// The colour registers, the colour-map base, the redraw flag, the flip,
// No Man's Land's background enable and water counter: statics that keep
// their values from one game to the next.
extern int32_t cosmic_color_regs[3];
extern int32_t cosmic_color_base;
extern int32_t cosmic_redraw;
extern int32_t cosmic_flipscreen;
extern int32_t nomnlnd_background_enable;
extern uint8_t nomnlnd_water_counter;

// Puts the statics back to their program-start values (tests only).
void cosmic_video_reset_for_test();

void cosmicg_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void cosmica_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void panic_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void magspot2_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

void cosmic_videoram_w(uint32_t offset, uint32_t data);
void cosmic_color_register_w(uint32_t offset, uint32_t data);
void cosmicg_color_register_w(uint32_t offset, uint32_t data);
void cosmic_flip_w(uint32_t offset, uint32_t data);
void nomnlnd_background_w(uint32_t offset, uint32_t data);

// The colour (0 to the machine's colour count - 1) of the pixel block at (x, y).
int32_t cosmic_map_color(int32_t x, int32_t y);

void cosmic_refresh_bitmap(Bitmap* bitmap, int32_t full_refresh);
void cosmica_video_update(Bitmap* bitmap, int32_t full_refresh);
void panic_video_update(Bitmap* bitmap, int32_t full_refresh);
void magspot2_video_update(Bitmap* bitmap, int32_t full_refresh);
void nomnlnd_video_update(Bitmap* bitmap, int32_t full_refresh);
