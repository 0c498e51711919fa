// Video of the Nova 2001 board: see the header.
#include "boardvideo/nova2001.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Draws a scrolled background, then sprites, then a fixed foreground, and converts the colour PROM
// into a palette and colour table. The port handlers only record scroll and flip, which
// nova2001_video_update applies on the next frame. Background characters are cached in the generic
// temporary bitmap and redrawn only when flagged dirty, while sprites and foreground are drawn
// anew each time.
int nova2001_scroll_x = 0;
int nova2001_scroll_y = 0;
int nova2001_flip = 0;
uint8_t* nova2001_fg_videoram = nullptr;
int32_t nova2001_fg_videoram_size = 0;
uint8_t* nova2001_fg_colorram = nullptr;

void nova2001_reset_state() { nova2001_scroll_x = nova2001_scroll_y = nova2001_flip = 0; }

void nova2001_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 32; i++) {
        // Bits 0-1 are the low bits of all three guns, and bits 2-3, 4-5 and 6-7 the high bits of
        // red, green and blue. Multiplying by 17 stretches 0-15 to 0-255: 0xE5 gives levels 5, 9
        // and 13, hence 85, 153 and 221.
        const int b = color_prom[i];
        palette[3 * i + 0] = static_cast<uint8_t>((b & 0x0F) * 17);
        palette[3 * i + 1] = static_cast<uint8_t>((((b >> 2) & 0x0C) | (b & 3)) * 17);
        palette[3 * i + 2] = static_cast<uint8_t>((((b >> 4) & 0x0C) | (b & 3)) * 17);
    }
    for (int j = 0; j < 16; j++) {
        for (int k = 0; k < 16; k++) {
            // Code 7 maps pen 1 to colour 7 and leaves the others alone; the second half of the
            // table does the same 16 colours higher, giving 23.
            const int pen = k == 1 ? j : k;
            colortable[16 * j + k] = static_cast<uint16_t>(pen);
            colortable[256 + 16 * j + k] = static_cast<uint16_t>(pen + 16);
        }
    }
}

void nova2001_scroll_x_w(uint32_t, uint32_t data) { nova2001_scroll_x = static_cast<int>(data & 0xFF); }
void nova2001_scroll_y_w(uint32_t, uint32_t data) { nova2001_scroll_y = static_cast<int>(data & 0xFF); }

void nova2001_flipscreen_w(uint32_t, uint32_t data) {
    const int flip = (data & 1) ? 0 : 1;
    if (flip == nova2001_flip) return;
    nova2001_flip = flip;
    // Cached characters were placed and turned for the old orientation, so all of them must be
    // drawn again.
    generic_mark_all_dirty();
}

void nova2001_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram || !nova2001_fg_videoram ||
        !nova2001_fg_colorram)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = nova2001_flip;

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        int column = i % 32, row = (i / 32) % 32;
        // Mirrors the cell within the 32 x 32 grid: cell 33, at column 1 and row 1, moves to
        // column 30 and row 30.
        if (flip) column = 31 - column, row = 31 - row;
        drawgfx(video_temp_bitmap, Machine->gfx[1], videoram[i], colorram[i] & 0x0Fu, flip, flip, 8 * column,
                8 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    int scrollx = -nova2001_scroll_x, scrolly = -nova2001_scroll_y;
    // The cached picture is already turned, so the scroll has to run in the opposite direction.
    if (flip) scrollx = nova2001_scroll_x, scrolly = nova2001_scroll_y;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scrollx, 1, &scrolly, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int32_t offs = 0; offs + 32 <= spriteram_size; offs += 32) {
        const uint8_t* s = spriteram + offs;
        // Bit 6 of the first byte enables the sprite; bit 7 later chooses between graphics sets 2
        // and 3. Only the first four bytes of each 32-byte record are used.
        if (!(s[0] & 0x40)) continue;
        int flipx = (s[3] >> 4) & 1, flipy = (s[3] >> 5) & 1;
        int x = s[1], y = s[2];
        // 240 is 256 less the sprite's 16 pixels, so a sprite at x = 0 lands against the opposite
        // edge.
        if (flip) flipx = !flipx, flipy = !flipy, x = 240 - x, y = 240 - y;
        drawgfx(bitmap, Machine->gfx[(s[0] & 0x80) ? 3 : 2], s[0] & 0x3Fu, s[3] & 0x0Fu, flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }

    // This layer ignores the scroll values and goes last, with pen 0 transparent, so it covers the
    // sprites.
    for (int32_t i = nova2001_fg_videoram_size - 1; i >= 0; i--) {
        int column = i % 32, row = (i / 32) % 32;
        if (flip) column = 31 - column, row = 31 - row;
        drawgfx(bitmap, Machine->gfx[0], nova2001_fg_videoram[i], nova2001_fg_colorram[i] & 0x0Fu, flip, flip,
                8 * column, 8 * row, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
