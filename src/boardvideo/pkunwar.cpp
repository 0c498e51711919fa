// Video of the Penguin-Kun Wars board: see the header.
#include "boardvideo/pkunwar.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// The frame is drawn in three layers: the cached characters, the sprites, and then the characters
// marked to stand in front. Both character passes share the helpers for position and code, so a
// front cell covers exactly its cached copy. The two flips apply to everything drawn, and a change
// marks the layer dirty because the cache holds cells already flipped.
int pkunwar_flip_x = 0;
int pkunwar_flip_y = 0;

void pkunwar_reset_state() { pkunwar_flip_x = pkunwar_flip_y = 0; }

void pkunwar_flipscreen_w(uint32_t, uint32_t data) {
    const int fx = data & 1, fy = (data >> 1) & 1;
    if (fx == pkunwar_flip_x && fy == pkunwar_flip_y) return;
    pkunwar_flip_x = fx, pkunwar_flip_y = fy;
    generic_mark_all_dirty();
}

namespace {

void cell_place(int32_t i, int& x, int& y) {
    const int column = i % 32, row = (i / 32) % 32;
    x = 8 * (pkunwar_flip_x ? 31 - column : column);
    y = 8 * (pkunwar_flip_y ? 31 - row : row);
}

// Colour byte 0x5B with video byte 0x10 gives code 0x310. Its upper nibble is colour 5, and bit 3
// is left out here because it marks a front cell.
uint32_t cell_code(int32_t i) { return (colorram[i] & 7u) * 256u + videoram[i]; }

}  // namespace

void pkunwar_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* chars = Machine->gfx[0];

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        int x, y;
        cell_place(i, x, y);
        drawgfx(video_temp_bitmap, chars, cell_code(i), colorram[i] >> 4u, pkunwar_flip_x, pkunwar_flip_y, x, y,
                &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    // Sprites are 32 bytes apart, of which the first four are used; a later one covers an earlier
    // one.
    for (int32_t offs = 0; offs + 32 <= spriteram_size; offs += 32) {
        const uint8_t* s = spriteram + offs;
        int flipx = s[0] & 1, flipy = (s[0] >> 1) & 1;
        // x bytes 248-255 stand for -8 to -1.
        int x = ((s[1] + 8) & 0xFF) - 8, y = s[2];
        // The mirror uses 240 because a sprite is 16 pixels wide on a 256-pixel picture. It
        // follows the sign wrap, so x = -8 becomes 248.
        if (pkunwar_flip_x) flipx = !flipx, x = 240 - x;
        if (pkunwar_flip_y) flipy = !flipy, y = 240 - y;
        // Bytes s[0] = 0x0D and s[3] = 0x21 give code 3 + 64 = 67 in colour 2, flipped
        // horizontally.
        drawgfx(bitmap, Machine->gfx[1], (s[0] >> 2u) + 64u * (s[3] & 7u), s[3] >> 4u, flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!(colorram[i] & 0x08)) continue;
        int x, y;
        cell_place(i, x, y);
        // Pen 0 stays transparent, so sprites show through the gaps of a front cell.
        drawgfx(bitmap, chars, cell_code(i), colorram[i] >> 4u, pkunwar_flip_x, pkunwar_flip_y, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
