// Nichibutsu Galivan and Ninja Emaki boards: the main Z80's handlers (ROM
// window bank, scroll and layer registers, text RAM, sound command) and the
// video on the core's tilemaps: a background whose map lives in ROM, a text
// layer that may sit in front of the sprites, and sprites coloured through a
// palette-bank PROM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* galivan_colorram;
extern uint8_t galivan_scrollx[2];
extern uint8_t galivan_scrolly[2];
extern uint8_t galivan_layers;
extern uint8_t galivan_layer_latch;
extern uint8_t galivan_flipscreen;
extern uint8_t ninjemak_background_off;
extern Tilemap* galivan_bg_tilemap;
extern Tilemap* galivan_text_tilemap;

void galivan_machine_start();
uint32_t galivan_port_c0_r(uint32_t offset);
void galivan_sound_command_w(uint32_t offset, uint32_t data);
uint32_t galivan_sound_command_r(uint32_t offset);
void galivan_videoram_w(uint32_t offset, uint32_t data);
void galivan_colorram_w(uint32_t offset, uint32_t data);
void galivan_gfxbank_w(uint32_t offset, uint32_t data);
void ninjemak_gfxbank_w(uint32_t offset, uint32_t data);
void galivan_scrollx_w(uint32_t offset, uint32_t data);
void galivan_scrolly_w(uint32_t offset, uint32_t data);
void ninjemak_scroll_w(uint32_t offset, uint32_t data);
void galivan_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t galivan_video_start();
int32_t ninjemak_video_start();
void galivan_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
void ninjemak_screen_refresh(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void galivan_reset_state();
