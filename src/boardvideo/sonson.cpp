// Video of the Son Son board: see the header.
#include "boardvideo/sonson.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Draws changed characters into an unscrolled off-screen bitmap, copies that to the screen with a
// per-row shift, and puts sprites on top. Because the scroll is applied only in the copy, changing
// it needs no character redraw. The palette and lookup tables come from one run of PROM data.
uint8_t* sonson_scroll_x = nullptr;

void sonson_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 32; i++) {
        // Red comes from the second 32 bytes; green and blue share the first 32, green in the high
        // nibble.
        palette[3 * i + 0] = prom_level4(color_prom[0x20 + i]);
        palette[3 * i + 1] = prom_level4(color_prom[i] >> 4);
        palette[3 * i + 2] = prom_level4(color_prom[i]);
    }
    for (int i = 0; i < 256; i++) {
        colortable[i] = color_prom[0x40 + i] & 0x0F;
        // The second 256 entries use colours 16-31: a PROM value of 5 becomes 21.
        colortable[256 + i] = static_cast<uint16_t>((color_prom[0x140 + i] & 0x0F) | 0x10);
    }
}

void sonson_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram || !sonson_scroll_x) return;
    const ClipRect& visible = Machine->drv->visible_area;

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t a = colorram[i];
        // Attribute 0x0E adds 512 to the code and selects colour 3.
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + 256u * (a & 3), a >> 2, 0, 0, 8 * (i % 32),
                8 * (i / 32), nullptr, TRANSPARENCY_OPAQUE, 0);
    }

    // The top five rows hold the score and never scroll.
    int rows[32];
    for (int r = 0; r < 32; r++) rows[r] = r < 5 ? 0 : -*sonson_scroll_x;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, rows, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    // Runs backwards so that earlier records cover later ones.
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        // The mirror bits are active low. Attribute 0x65 adds 256 to the code, selects colour 5
        // and mirrors y only, since bit 6 is set and bit 7 clear.
        drawgfx(bitmap, Machine->gfx[1], s[2] + 256u * ((a >> 5) & 1), a & 0x1Fu, !(a & 0x40), !(a & 0x80), s[3],
                s[0], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
