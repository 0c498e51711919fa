/*
 * Redraws changed character cells into a kept bitmap, copies that bitmap with a separate scroll
 * for each column, and puts the sprites on top. Both draw entry points share one routine and
 * differ only in whether the scroll and sprite y bytes have their nibbles swapped. Video RAM,
 * dirty flags and the kept bitmap are shared with the generic video code, and a flip change marks
 * all cells there. The palette set-up and the cell loop work together to give columns 0-15 a blue
 * background.
 */
#include "boardvideo/frogger.h"

#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* frogger_attributesram = nullptr;
int32_t frogger_flip_screen = 0;

namespace {

void set_colour(uint8_t* palette, int i, int r, int g, int b) {
    if (i < 0 || !Machine->drv || i >= Machine->drv->total_colors) return;
    palette[3 * i + 0] = static_cast<uint8_t>(r);
    palette[3 * i + 1] = static_cast<uint8_t>(g);
    palette[3 * i + 2] = static_cast<uint8_t>(b);
}

// 0x1F becomes 0xF1; only the low byte of v counts.
int swap_nibbles(int v) { return ((v << 4) & 0xF0) | ((v >> 4) & 0x0F); }

void draw(Bitmap* bitmap, bool swapped) {
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* chars = Machine->gfx[0];
    const uint8_t* attr = frogger_attributesram;
    if (!chars || !attr || !video_temp_bitmap || !videoram) return;

    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const int col = offs & 31, row = offs >> 5;
        // Bits 1-2 become colour bits 0-1 and bit 0 becomes bit 2: 6 gives colour 3 and 1 gives
        // colour 4, or 12 in the river half.
        const int b = attr[2 * col + 1];
        // The river half takes the colour codes whose pen 0 is the river blue.
        const uint32_t colour = static_cast<uint32_t>(((b >> 1) & 3) | ((b << 2) & 4)) + (col < 16 ? 8 : 0);
        if (frogger_flip_screen)
            drawgfx(video_temp_bitmap, chars, videoram[offs], colour, 1, 1, 8 * (31 - col), 8 * (31 - row), nullptr,
                    TRANSPARENCY_OPAQUE, 0);
        else
            drawgfx(video_temp_bitmap, chars, videoram[offs], colour, 0, 0, 8 * col, 8 * row, nullptr,
                    TRANSPARENCY_OPAQUE, 0);
    }

    int scroll[32];
    for (int col = 0; col < 32; col++) {
        // With swapping, a scroll byte of 0x12 counts as 0x21, so the column is copied with an
        // offset of -33.
        const int s = swapped ? swap_nibbles(attr[2 * col]) : attr[2 * col];
        if (frogger_flip_screen)
            scroll[31 - col] = s;
        else
            scroll[col] = -s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    const GraphicsSet* sprites = Machine->gfx[1];
    // Tested only after the copy, so the character layer still appears without sprite graphics or
    // RAM.
    if (!sprites || !spriteram) return;
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        // An x byte of 0 marks an entry that is not drawn.
        if (s[3] == 0) continue;
        const int y = swapped ? swap_nibbles(s[0]) : s[0];
        const uint32_t colour = static_cast<uint32_t>(((s[2] >> 1) & 3) | ((s[2] << 2) & 4));
        const uint32_t code = s[1] & 0x3F;
        const int fx = (s[1] >> 6) & 1, fy = (s[1] >> 7) & 1;
        // Flipping mirrors x as 242 - x and uses y as it stands, where the normal picture uses 240
        // - y.
        if (frogger_flip_screen)
            drawgfx(bitmap, sprites, code, colour, !fx, !fy, 242 - s[3], y, &visible, TRANSPARENCY_ONE_PEN, 0);
        else
            drawgfx(bitmap, sprites, code, colour, fx, fy, s[3], 240 - y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void frogger_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (color_prom) {
        const int total = Machine->drv ? Machine->drv->total_colors : 0;
        for (int i = 0; i < 32 && i < total; i++) prom_colour_332(palette + 3 * i, color_prom[i]);
    }
    // Must follow the PROM loop, which also writes entry 4 and would otherwise overwrite the blue.
    set_colour(palette, 4, 0, 0, 0x47);  // the river blue
    if (!colortable) return;
    const int len = Machine->drv ? Machine->drv->color_table_len : 0;
    // The upper 32 entries repeat the lower ones except for pen 0: j = 37 gives 5 like j = 5, but
    // j = 36 gives the blue entry 4 where j = 4 gives 0.
    for (int j = 0; j < 64 && j < len; j++)
        colortable[j] = static_cast<uint16_t>(j < 32 ? ((j & 3) ? j : 0) : ((j & 3) ? j - 32 : 4));
}

void frogger_draw_screen(Bitmap* bitmap, int32_t) { draw(bitmap, true); }
void froggrmc_draw_screen(Bitmap* bitmap, int32_t) { draw(bitmap, false); }

void frogger_attributes_w(uint32_t offset, uint32_t data) {
    galaxian_column_attr_store(frogger_attributesram, offset, data);
}

void frogger_flip_screen_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (v != frogger_flip_screen) {
        frogger_flip_screen = v;
        generic_mark_all_dirty();
    }
}
