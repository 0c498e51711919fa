// Video of the Super Pac-Man and Pac & Pal boards: a fixed 36 x 28
// character screen and 16 x 16 sprites doubled in width, height or both.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* superpac_spriteram2;
extern uint8_t* superpac_spriteram3;

void superpac_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void superpac_video_update(Bitmap* bitmap, int32_t full_refresh);
void superpac_sprite_draw(Bitmap* bitmap, int code, int colour, int flipx, int flipy, int x, int y);

// The placement of the pieces of one sprite (up to four), shared by the
// boards that double their 16 x 16 sprites the same way: size 0 one piece,
// 4 double width, 8 double height, 12 both.
struct NamcoSpritePieces {
    int count;
    int code[4];
    int dx[4];
    int dy[4];
};
NamcoSpritePieces namco_doubled_sprite(int code, int size, bool flipx, bool flipy);
