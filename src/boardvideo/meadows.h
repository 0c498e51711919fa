// Video of the Meadows board (Dead Eye, Gypsy Juggler): a 32 x 30 grid of
// one-bit characters and four 16 x 16 sprites in white, coloured by an
// overlay.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct OverlayElement;

extern const OverlayElement meadows_overlay_deadeye[];
extern const OverlayElement meadows_overlay_gypsyjug[];

void meadows_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t deadeye_vh_start();
int32_t gypsyjug_vh_start();
void meadows_vh_stop();
void meadows_vh_update(Bitmap* bitmap, int32_t full_refresh);
void meadows_videoram_w(uint32_t offset, uint32_t data);
void meadows_sprite_w(uint32_t offset, uint32_t data);

struct MeadowsSprites {
    int32_t x[4], y[4];
    uint8_t ctrl[4], dirty[4];
};
MeadowsSprites meadows_sprites();
// The sprite registers outlive a game; tests start from zero.
void meadows_video_reset_for_test();
