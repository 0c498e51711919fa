/*
 * Builds larger sprites from consecutive or bit-paired elements with one drawgfx call per element,
 * passing the flips to each call and also exchanging the elements' positions, so that the whole
 * shape is mirrored; nothing is kept between calls.
 */
#include "boardvideo/konami_sprite_shapes.h"

#include "video/drawgfx.h"

void konami_sprite_square32(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                            int flipy, int x, int y, const ClipRect* clip) {
    // With x 100 and flip x set, left is 116 and right is 100, so code itself is drawn on the
    // right-hand side.
    const int left = flipx ? x + 16 : x, right = flipx ? x : x + 16;
    const int top = flipy ? y + 16 : y, bottom = flipy ? y : y + 16;
    drawgfx(bitmap, gfx, code, color, flipx, flipy, left, top, clip, TRANSPARENCY_ONE_PEN, 0);
    drawgfx(bitmap, gfx, code + 1, color, flipx, flipy, right, top, clip, TRANSPARENCY_ONE_PEN, 0);
    drawgfx(bitmap, gfx, code + 2, color, flipx, flipy, left, bottom, clip, TRANSPARENCY_ONE_PEN, 0);
    drawgfx(bitmap, gfx, code + 3, color, flipx, flipy, right, bottom, clip, TRANSPARENCY_ONE_PEN, 0);
}

void konami_sprite_pair16x8(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                            int flipy, int x, int y, const ClipRect* clip) {
    drawgfx(bitmap, gfx, code & ~1u, color, flipx, flipy, flipx ? x + 8 : x, y, clip, TRANSPARENCY_ONE_PEN, 0);
    drawgfx(bitmap, gfx, code | 1u, color, flipx, flipy, flipx ? x : x + 8, y, clip, TRANSPARENCY_ONE_PEN, 0);
}

void konami_sprite_pair8x16(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                            int flipy, int x, int y, const ClipRect* clip) {
    // Bit 0 stays as given, so code 5 draws element 5 on top and 7 below.
    drawgfx(bitmap, gfx, code & ~2u, color, flipx, flipy, x, flipy ? y + 8 : y, clip, TRANSPARENCY_ONE_PEN, 0);
    drawgfx(bitmap, gfx, code | 2u, color, flipx, flipy, x, flipy ? y : y + 8, clip, TRANSPARENCY_ONE_PEN, 0);
}
