// Video of the Roc'n Rope board.
//
// Characters: attribute bits 0-3 colour, bit 5 flip y, bit 6 flip x, bit 7
// code bit 8. Sprites: x drawn at 240 - byte, y as the byte; attribute bits
// 0-3 colour, bit 6 flip x, bit 7 clear means flipped in y. A sprite pixel is
// see-through where its colour-table entry holds colour 0.
#include "boardvideo/rocnrope.h"

#include "boardvideo/konami_palette.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t rocnrope_flip = 0;

void rocnrope_flipscreen_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(~data & 1);
    if (flip == rocnrope_flip) return;
    rocnrope_flip = flip;
    generic_mark_all_dirty();
}

void rocnrope_interrupt_vector_w(uint32_t offset, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const uint32_t at = 0xFFF2 + offset;
    if (!rom || offset >= 12 || at >= static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1))) return;
    rom[at] = static_cast<uint8_t>(data);
}

void rocnrope_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    konami_prom_palette_setup(palette, colortable, color_prom, 0);
}

void rocnrope_reset_state() { rocnrope_flip = 0; }

void rocnrope_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !spriteram2 || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t a = colorram[i];
        int col = i % 32, row = i / 32;
        int flipx = (a >> 6) & 1, flipy = (a >> 5) & 1;
        if (rocnrope_flip) col = 31 - col, row = 31 - row, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + 2u * (a & 0x80u), a & 0x0Fu, flipx, flipy, 8 * col,
                8 * row, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int32_t offs = spriteram_size - 2; offs >= 0; offs -= 2) {
        const uint8_t a = spriteram2[offs];
        drawgfx(bitmap, Machine->gfx[1], spriteram[offs + 1], a & 0x0Fu, (a >> 6) & 1, !(a & 0x80),
                240 - spriteram[offs], spriteram2[offs + 1], &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
}
