/*
 * Keeps the character layer in a temporary bitmap and redraws only the cells marked dirty, then
 * copies that bitmap to the screen and draws all sprites afresh on top. Character colours come
 * from the attribute RAM, one value per column. The two flip flags act independently on both
 * layers, and changing either marks every cell dirty because the kept picture was drawn for the
 * old orientation.
 */
#include "boardvideo/amidar.h"

#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* amidar_attributesram = nullptr;
int32_t amidar_flip_x = 0;
int32_t amidar_flip_y = 0;

namespace {

const ClipRect sprite_clip = {17, 255, 16, 239};
const ClipRect sprite_clip_flipped = {0, 238, 16, 239};

}  // namespace

void amidar_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (color_prom) {
        const int total = Machine->drv ? Machine->drv->total_colors : 0;
        for (int i = 0; i < 32 && i < total; i++) prom_colour_332(palette + 3 * i, color_prom[i], 0x4F, 0xA8);
    }
    if (!colortable) return;
    const int len = Machine->drv ? Machine->drv->color_table_len : 0;
    // The first entry of each group of four points to colour 0, the rest to their own number: 5
    // stays 5, 8 becomes 0.
    for (int i = 0; i < 32 && i < len; i++) colortable[i] = static_cast<uint16_t>((i & 3) ? i : 0);
}

void amidar_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* chars = Machine->gfx[0];
    const uint8_t* attr = amidar_attributesram;
    if (!chars || !attr || !video_temp_bitmap || !videoram) return;

    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const int col = offs & 31, row = offs >> 5;
        const int x = amidar_flip_x ? 31 - col : col, y = amidar_flip_y ? 31 - row : row;
        // The odd byte of each column's attribute pair holds the colour.
        drawgfx(video_temp_bitmap, chars, videoram[offs], attr[2 * col + 1] & 7u, amidar_flip_x, amidar_flip_y, 8 * x,
                8 * y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    const GraphicsSet* sprites = Machine->gfx[1];
    if (!sprites || !spriteram) return;
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        // The position wraps at 256, so 255 becomes 0; 100 gives 101, or 241 - 101 = 140 when
        // flipped.
        int x = (s[3] + 1) & 0xFF;
        int y;
        int fx = (s[1] >> 6) & 1, fy = (s[1] >> 7) & 1;
        if (amidar_flip_x) {
            x = 241 - x;
            fx = !fx;
        }
        if (amidar_flip_y) {
            y = s[0];
            fy = !fy;
        } else {
            y = 240 - s[0];
        }
        if (offs < 9) y++;  // the first three entries are drawn one line lower
        drawgfx(bitmap, sprites, s[1] & 0x3Fu, s[2] & 7u, fx, fy, x, y,
                amidar_flip_x ? &sprite_clip_flipped : &sprite_clip, TRANSPARENCY_ONE_PEN, 0);
    }
}

void amidar_attributes_w(uint32_t offset, uint32_t data) {
    galaxian_column_attr_store(amidar_attributesram, offset, data);
}

void amidar_flip_x_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (v != amidar_flip_x) {
        amidar_flip_x = v;
        generic_mark_all_dirty();
    }
}

void amidar_flip_y_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (v != amidar_flip_y) {
        amidar_flip_y = v;
        generic_mark_all_dirty();
    }
}
