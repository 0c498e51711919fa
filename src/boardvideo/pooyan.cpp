// Video of the Pooyan board.
//
// Characters: attribute bits 0-3 colour, bit 5 code bit 8, bits 6-7 flips.
// Sprites: x drawn at 240 - byte, y as the byte; attribute bit 7 clear means
// flipped in y. A sprite pixel is see-through where its colour-table entry
// holds colour 0, whatever its pen.
#include "boardvideo/pooyan.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t pooyan_flip = 0;

void pooyan_flipscreen_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == pooyan_flip) return;
    pooyan_flip = flip;
    generic_mark_all_dirty();
}

void pooyan_reset_state() { pooyan_flip = 0; }

void pooyan_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !spriteram2 || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t a = colorram[i];
        int col = i % 32, row = i / 32;
        int flipx = (a >> 6) & 1, flipy = (a >> 7) & 1;
        if (pooyan_flip) col = 31 - col, row = 31 - row, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + ((a & 0x20u) << 3), a & 0x0Fu, flipx, flipy, 8 * col,
                8 * row, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int32_t offs = 0; offs + 1 < spriteram_size; offs += 2) {
        const uint8_t a = spriteram2[offs];
        drawgfx(bitmap, Machine->gfx[1], spriteram[offs + 1], a & 0x0Fu, (a >> 6) & 1, !(a & 0x80),
                240 - spriteram[offs], spriteram2[offs + 1], &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
}
