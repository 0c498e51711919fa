// Bomb Jack board video: see the header.
#include "boardvideo/bombjack.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t bombjack_background = 0;
int32_t bombjack_flip = 0;
int32_t bombjack_cells_drawn = 0;

void bombjack_background_select_w(uint32_t, uint32_t data) {
    // The comparison uses the narrowed byte, so rewriting the current selection costs no redraw.
    // Any real change redraws all cells because the picture is cached together with the
    // characters.
    if (bombjack_background == uint8_t(data)) return;
    bombjack_background = static_cast<uint8_t>(data);
    generic_mark_all_dirty();
}

void bombjack_flip_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == bombjack_flip) return;
    bombjack_flip = flip;
    generic_mark_all_dirty();
}

void bombjack_draw_screen(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap) return;
    // Cached cells hold resolved pens, so a palette change has to mark them before the loop below
    // tests the flags.
    if (palette_apply_changes()) generic_mark_all_dirty();
    const ClipRect& visible = Machine->drv->visible_area;
    const uint8_t* pictures = memory_region_base(MEMREGION_GFX4);
    const int32_t pictures_size = memory_region_size(MEMREGION_GFX4);
    const int flip = bombjack_flip;

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        bombjack_cells_drawn++;
        int k = i & 31, r = i >> 5;
        int tile = -1, attr = 0;
        if (bombjack_background & 0x10) {
            // Each picture takes 512 bytes: 256 tile codes, then 256 attributes, one per 16 x 16
            // block. With the select byte at 0x12, cell 101 (column 5, row 3) reads its code at
            // 1024 + 16 + 2 = 1042 and its attribute at 1298.
            const int32_t at = 512 * (bombjack_background & 7) + 16 * (r >> 1) + (k >> 1);
            // A code of 0xFF, or one whose attribute would fall outside the region, leaves tile at
            // -1, and the character is then drawn opaque.
            if (pictures && at + 256 < pictures_size && pictures[at] != 0xFF) {
                tile = pictures[at];
                attr = pictures[at + 256];
            }
        }
        // Mirroring waits until the picture lookup is done, since the ROM is indexed by unflipped
        // position.
        if (flip) k = 31 - k, r = 31 - r;
        const int sx = 8 * k, sy = 8 * r;
        const uint8_t c = colorram[i];
        const uint32_t code = videoram[i] + 256u * ((c >> 4) & 1), colour = c & 15u;
        if (tile >= 0) {
            // A picture tile spans four character cells. Clipping it to this one cell repaints
            // only the dirty quarter and keeps the characters already cached in the other three.
            const ClipRect cell{sx, sx + 7, sy, sy + 7};
            drawgfx(video_temp_bitmap, Machine->gfx[1], static_cast<uint32_t>(tile), attr & 15u, flip,
                    ((attr >> 7) & 1) ^ flip, 16 * (k >> 1), 16 * (r >> 1), &cell, TRANSPARENCY_OPAQUE, 0);
            drawgfx(video_temp_bitmap, Machine->gfx[0], code, colour, flip, flip, sx, sy, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        } else {
            drawgfx(video_temp_bitmap, Machine->gfx[0], code, colour, flip, flip, sx, sy, &visible,
                    TRANSPARENCY_OPAQUE, 0);
        }
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    if (!spriteram) return;
    // Starts at the last complete four-byte entry and works down, so sprites at lower addresses
    // are drawn later and end up on top.
    for (int32_t offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const bool large = (s[0] & 0x80) != 0;
        int x = s[3];
        int y = (large ? 225 : 241) - s[2];
        int fx = (s[1] >> 6) & 1, fy = (s[1] >> 7) & 1;
        if (flip) {
            fx = !fx;
            fy = !fy;
            // Both coordinates are mirrored about the same base: with base 240, x 40 becomes 200.
            // The y being mirrored already includes the 225 or 241 adjustment.
            const int base = (s[1] & 0x20) ? 224 : 240;
            x = base - s[3];
            y = base - y;
        }
        drawgfx(bitmap, Machine->gfx[large ? 3 : 2], s[0] & 0x7Fu, s[1] & 15u, fx, fy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

void bombjack_video_reset_state() {
    bombjack_background = 0;
    bombjack_flip = 0;
    bombjack_cells_drawn = 0;
}
