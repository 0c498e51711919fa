// Video of the Burger Time family: a 32 x 32 character layer whose video RAM
// the CPU also sees through a transposed window, eight 16 x 16 sprites kept
// inside video RAM (or a sprite RAM of their own), and per-game backgrounds
// (a tile map in ROM, a background RAM of 16 x 16 tiles in a double-width
// bitmap, a background RAM of 8 x 8 tiles, or graphics decoded at run time
// from character-generator RAM). Also the family's palette converters.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int btime_flip_screen;
extern int btime_colour_bank;
extern int btime_background_control;
extern int btime_background_scroll;
extern uint8_t* btime_char_ram;
extern uint8_t* bnj_background_ram;
extern int32_t bnj_background_ram_size;
extern uint8_t* lnc_colour_latch;
extern int lnc_sound_interrupt_enabled;
extern uint8_t* zoar_scroll_ram;

// Clears the state kept between games (tests start each game afresh).
void btime_reset_state();

void btime_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void lnc_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

void btime_palette_ram_w(uint32_t offset, uint32_t data);
uint32_t btime_transposed_videoram_r(uint32_t offset);
uint32_t btime_transposed_colorram_r(uint32_t offset);
void btime_transposed_videoram_w(uint32_t offset, uint32_t data);
void btime_transposed_colorram_w(uint32_t offset, uint32_t data);
void lnc_videoram_w(uint32_t offset, uint32_t data);
void lnc_transposed_videoram_w(uint32_t offset, uint32_t data);
void btime_char_ram_w(uint32_t offset, uint32_t data);
void bnj_background_w(uint32_t offset, uint32_t data);
void btime_background_control_w(uint32_t offset, uint32_t data);
void btime_background_scroll_w(uint32_t offset, uint32_t data);
void btime_screen_control_w(uint32_t offset, uint32_t data);
void btime_cocktail_screen_control_w(uint32_t offset, uint32_t data);
void lnc_video_control_w(uint32_t offset, uint32_t data);
void zoar_video_control_w(uint32_t offset, uint32_t data);
void disco_video_control_w(uint32_t offset, uint32_t data);

int32_t btime_video_start();
int32_t bnj_video_start();
void bnj_video_stop();

void btime_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void eggs_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void lnc_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void zoar_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void bnj_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void cookrace_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void disco_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void decocass_draw_screen(Bitmap* bitmap, int32_t full_refresh);
