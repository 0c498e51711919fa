// Combat School video: the Konami board's three layers, K007121 sprites and
// text rows; the bootleg board's layers and its own 16 x 16 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern Tilemap *combasc_layer0_tilemap, *combasc_layer1_tilemap, *combasc_text_tilemap;
extern uint8_t combasc_sprite_buffer_0[2048], combasc_sprite_buffer_1[2048];

void combasc_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void combascb_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t combasc_video_start();
int32_t combascb_video_start();
void combasc_video_stop();
void combasc_video_update(Bitmap* bitmap, int32_t full_refresh);
void combascb_video_update(Bitmap* bitmap, int32_t full_refresh);

// The tile bank of a layer cell (0 or 1) from its attribute byte and the
// layer's nibble of the tile bank register.
int combasc_tile_bank(int layer, int attribute);
// The layer tilemap of controller `chip`.
Tilemap* combasc_layer_tilemap(int chip);
