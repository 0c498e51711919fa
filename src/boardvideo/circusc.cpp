// Video of the Circus Charlie board.
//
// Characters: attribute bits 0-3 colour, bit 5 code bit 8, bit 6 flip x,
// bit 7 flip y. Sprite records of 4 bytes: code bits 0-7, attributes (bits
// 0-3 colour, bit 5 code bit 8, bit 6 flip x, bit 7 flip y), x, y. Sprite
// pixels whose colour-table entry holds colour 0 are see-through.
#include "boardvideo/circusc.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t circusc_flip = 0;
uint8_t* circusc_spritebank = nullptr;
uint8_t* circusc_scroll = nullptr;

void circusc_flipscreen_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == circusc_flip) return;
    circusc_flip = flip;
    generic_mark_all_dirty();
}

void circusc_reset_state() { circusc_flip = 0; }

void circusc_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !spriteram2 || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t a = colorram[i];
        int col = i % 32, row = i / 32;
        int flipx = (a >> 6) & 1, flipy = (a >> 7) & 1;
        if (circusc_flip) col = 31 - col, row = 31 - row, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + ((a & 0x20u) << 3), a & 0x0Fu, flipx, flipy, 8 * col,
                8 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const int s = circusc_scroll ? *circusc_scroll : 0;
    int scrolls[32];
    for (int c = 0; c < 32; c++)
        scrolls[c] = circusc_flip ? (c < 22 ? s : 0) : (c < 10 ? 0 : -s);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scrolls, &visible, TRANSPARENCY_OPAQUE, 0);
    const uint8_t* sr = circusc_spritebank && (*circusc_spritebank & 1) ? spriteram : spriteram2;
    for (int offs = 0; offs + 3 < 256; offs += 4) {
        const uint8_t b1 = sr[offs + 1];
        int sx = sr[offs + 2], sy = sr[offs + 3];
        int flipx = (b1 >> 6) & 1, flipy = (b1 >> 7) & 1;
        if (circusc_flip) sx = 240 - sx, sy = 240 - sy, flipx ^= 1, flipy ^= 1;
        drawgfx(bitmap, Machine->gfx[1], sr[offs] + ((b1 & 0x20u) << 3), b1 & 0x0Fu, flipx, flipy, sx, sy, &visible,
                TRANSPARENCY_ONE_COLOR, 0);
    }
}
