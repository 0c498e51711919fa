// Toobin' video: a 128 x 64 playfield of 8 x 8 tiles with per-tile priority
// over the objects, 16 x 16-tile motion objects chained by links, a 64 x 48
// alpha layer and a palette of 5-bit guns with a global brightness.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* toobin_pf_ram;
extern uint8_t* toobin_alpha_ram;
extern uint8_t* toobin_mo_ram;
extern uint8_t* toobin_palette_ram;
extern uint8_t* toobin_brightness_ram;
extern uint8_t* toobin_scanline_ram;
extern uint8_t* toobin_link_ram;
extern uint8_t* toobin_xscroll_ram;
extern uint8_t* toobin_yscroll_ram;

int32_t toobin_video_start();
void toobin_video_stop();
void toobin_video_update(Bitmap* bitmap, int32_t full_refresh);

void toobin_pf_ram_w(uint32_t offset, uint32_t data);
void toobin_palette_w(uint32_t offset, uint32_t data);
void toobin_interrupt_scanline_w(uint32_t offset, uint32_t data);
void toobin_mo_link_w(uint32_t offset, uint32_t data);
void toobin_scanline_tick(int32_t scanline);

// The colour of a palette word at a brightness (31 - register bits 0-4).
void toobin_colour(uint16_t word, int32_t brightness, uint8_t* r, uint8_t* g, uint8_t* b);
// For tests: the brightness in use and the scrolls latched at line 0.
int32_t toobin_brightness();
int32_t toobin_hscroll();
int32_t toobin_vscroll();
