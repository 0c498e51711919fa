// Video of the 8080 black-and-white boards (Space Invaders and its
// relatives) and of the Z80 boards that copy them: a 1-bit bitmap whose video
// RAM is drawn into the screen bitmap as it is written, eight pixels a byte,
// in black and white, under a coloured overlay, through a colour RAM or a
// colour PROM; a cocktail flip, a screen-red effect and a periscope or gun
// cross-hair. The frame update only redraws everything after a global change.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct OverlayElement;

using Bw8080PixelWriter = void (*)(uint32_t offset, uint32_t data);
using Bw8080Refresh = void (*)(Bitmap* bitmap, int32_t full_refresh);

// The video state the game init routines set.
extern Bw8080PixelWriter bw8080_pixel_writer;
extern Bw8080Refresh bw8080_refresh_routine;
extern const OverlayElement* bw8080_overlay_list;
extern int32_t bw8080_use_temp_bitmap, bw8080_screen_red_enabled, bw8080_color_bank, bw8080_flip_screen;
// Outlive games: zero when the program starts, never reset by an init.
extern int32_t bw8080_screen_red, bw8080_redraw_pending;

// Memory handlers (the video RAM and colour RAM rows of the write maps).
void bw8080_videoram_w(uint32_t offset, uint32_t data);
void bw8080_colorram_w(uint32_t offset, uint32_t data);

// The pixel writers.
void bw8080_write_plain(uint32_t offset, uint32_t data);
void schaser_write(uint32_t offset, uint32_t data);
void rollingc_write(uint32_t offset, uint32_t data);
void prom_color_write(uint32_t offset, uint32_t data);
void astinvad_write(uint32_t offset, uint32_t data);
void spaceint_write(uint32_t offset, uint32_t data);

// Colour helpers for the sound ports and the Z80 boards. The first returns
// input port 3 (bit 0 is the cabinet dip that allows the flip).
uint32_t bw8080_set_color_bank_and_flip(int32_t value);
void bw8080_set_screen_red(int32_t value);

// Machine description entries.
void bw8080_palette_init_bw(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void bw8080_palette_init_8color(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t bw8080_vh_start();
void bw8080_vh_stop();
void bw8080_vh_update(Bitmap* bitmap, int32_t full_refresh);

// Refresh routines.
void bw8080_refresh(Bitmap* bitmap, int32_t full_refresh);
void seawolf_refresh(Bitmap* bitmap, int32_t full_refresh);
void blueshrk_refresh(Bitmap* bitmap, int32_t full_refresh);
void desertgu_refresh(Bitmap* bitmap, int32_t full_refresh);
void bw8080_draw_crosshair(Bitmap* bitmap, int x, int y);

// Game init routines.
void bw8080_init_common();
void init_8080bw();
void init_invaders();
void init_invdpt2m();
void init_invrvnge();
void init_invad2ct();
void init_schaser();
void init_rollingc();
void init_invadpt2();
void init_seawolf();
void init_blueshrk();
void init_desertgu();
void init_astinvad();
void init_spaceint();

// The overlay lists (for tests).
extern const OverlayElement bw8080_overlay_invaders[], bw8080_overlay_invdpt2m[], bw8080_overlay_invrvnge[],
    bw8080_overlay_invad2ct[];

// For tests: the state that outlives games back at its program-start value.
void bw8080_video_reset_for_test();
