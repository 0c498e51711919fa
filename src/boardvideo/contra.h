// Contra video: two K007121 controllers, the foreground layer with the
// text strip and sprite list 0 on controller 0, the background layer and
// sprite list 1 on controller 1.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t *contra_fg_cram, *contra_fg_vram, *contra_text_cram, *contra_text_vram, *contra_bg_cram,
    *contra_bg_vram;
extern Tilemap *contra_fg_tilemap, *contra_bg_tilemap, *contra_text_tilemap;
extern uint8_t contra_sprite_buffer_0[2048], contra_sprite_buffer_1[2048];

// The two-controller colour table: per controller 2,048 entries, odd
// palette banks the tile lookup PROM, even banks the sprite lookup PROM
// (0 stays 0, the transparent colour).
void contra_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t contra_video_start();
void contra_video_stop();
void contra_video_update(Bitmap* bitmap, int32_t full_refresh);

void contra_fg_cram_w(uint32_t offset, uint32_t data);
void contra_fg_vram_w(uint32_t offset, uint32_t data);
void contra_text_cram_w(uint32_t offset, uint32_t data);
void contra_text_vram_w(uint32_t offset, uint32_t data);
void contra_bg_cram_w(uint32_t offset, uint32_t data);
void contra_bg_vram_w(uint32_t offset, uint32_t data);
void contra_K007121_register_0_w(uint32_t offset, uint32_t data);
void contra_K007121_register_1_w(uint32_t offset, uint32_t data);
