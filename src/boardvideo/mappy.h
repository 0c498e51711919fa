// Video of the Mappy board: a 36 x 60 character playfield whose middle 32
// columns scroll vertically, fixed side columns (with per-game exchanges),
// characters in front of the sprites, doubled 16 x 16 sprites and flip.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* mappy_spriteram2;
extern uint8_t* mappy_spriteram3;
extern int32_t mappy_flip, mappy_scroll, mappy_display_mode;

// Screen cell (column 0-35, row 0-59) of a video RAM offset 0-2047 in a
// display mode, with or without the side exchanges.
struct MappyCell {
    int col;
    int row;
};
MappyCell mappy_cell(int offs, int display_mode, bool flip, bool exchanges);

void mappy_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t mappy_video_start();
int32_t motos_video_start();
int32_t todruaga_video_start();
void mappy_video_stop();
void mappy_video_update(Bitmap* bitmap, int32_t full_refresh);
void mappy_videoram_w(uint32_t offset, uint32_t data);
void mappy_colorram_w(uint32_t offset, uint32_t data);
void mappy_scroll_w(uint32_t offset, uint32_t data);
void mappy_flip_w(uint32_t offset, uint32_t data);
void mappy_video_reset_kept_state();
