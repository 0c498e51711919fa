// Video of the Jack the Giantkiller board.
//
// Cell i of video RAM sits in column i / 32 and row 31 - i % 32. Colour RAM
// bits 0-2 pick the colour, bits 3-4 add code bits 8-9; bits 5-7 are unused.
// Sprites: byte 0 y, byte 1 x, byte 2 code, byte 3 attributes (bit 3 code
// bit 8, bits 0-2 colour, bit 6 flip y, bit 7 flip x).
#include "boardvideo/jack.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"

int32_t jack_flip = 0;

namespace {

void set_flip(int32_t flip) {
    if (flip == jack_flip) return;
    jack_flip = flip;
    generic_mark_all_dirty();
}

}  // namespace

void jack_flipscreen_w(uint32_t offset, uint32_t) { set_flip(static_cast<int32_t>(offset & 1)); }

uint32_t jack_flipscreen_r(uint32_t offset) {
    set_flip(static_cast<int32_t>(offset & 1));
    return 0;
}

void jack_palette_w(uint32_t offset, uint32_t data) { palette_ram_bgr233_w(offset, ~data & 0xFFu); }

void jack_reset_state() { jack_flip = 0; }

void jack_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !video_dirty_cells || !video_temp_bitmap) return;
    if (palette_apply_changes()) generic_mark_all_dirty();
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint32_t c = colorram[i];
        int col = i >> 5, row = 31 - (i & 31);
        if (jack_flip) col = 31 - col, row = 31 - row;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + ((c & 0x18u) << 5), c & 7u, jack_flip, jack_flip,
                8 * col, 8 * row, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int32_t offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        int x = s[1], y = s[0];
        int flipx = (s[3] >> 7) & 1, flipy = (s[3] >> 6) & 1;
        if (jack_flip) x = 248 - x, y = 248 - y, flipx ^= 1, flipy ^= 1;
        drawgfx(bitmap, Machine->gfx[0], s[2] + ((s[3] & 0x08u) << 5), s[3] & 7u, flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
