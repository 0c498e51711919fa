// The Kyugo board: two Z80s sharing 2 KB of RAM; a scrolling background of
// three-plane tiles, a text layer coloured through a PROM lookup and 24
// sprite columns of sixteen tiles whose attributes spread over three RAMs.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* kyugo_textram;
extern uint8_t* kyugo_spriteram_2;
extern uint8_t* kyugo_scroll_x_lo;
extern uint8_t* kyugo_scroll_y;

uint32_t kyugo_sharedram_r(uint32_t offset);
void kyugo_sharedram_w(uint32_t offset, uint32_t data);
uint32_t kyugo_spriteram_2_r(uint32_t offset);
void kyugo_sub_cpu_control_w(uint32_t offset, uint32_t data);
void kyugo_flipscreen_w(uint32_t offset, uint32_t data);
void kyugo_gfxctrl_w(uint32_t offset, uint32_t data);

void kyugo_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void kyugo_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the board state (flip, scroll high bit, banks) back to 0.
void kyugo_reset_state();
