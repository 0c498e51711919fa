// Video of the Zaccaria board: see the header.
#include "boardvideo/zaccaria.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Turns two PROMs into a palette and lookup table, caches the characters in an off-screen bitmap,
// and lays two sprite lists over them. The attribute RAM holds a scroll and a colour byte for each
// column; a colour change marks that column's cells dirty through the write handler, while scroll
// is applied when the cache is copied. The refresh does nothing until the RAM pointers and generic
// buffers exist.
uint8_t* zaccaria_attributesram = nullptr;

void zaccaria_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    const uint8_t* a = color_prom;
    const uint8_t* b = color_prom + 0x200;
    for (int i = 0; i < 512; i++) {
        uint8_t* p = palette + 3 * i;
        // The first eight colours of each 64 are black. They are the ones the lookup table below
        // gives to pen 0 (m = 0) of all its entries.
        if ((i & 63) < 8) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        // The PROMs hold a nibble each: red is bits 3-1 of the first, green its bit 0 with bits
        // 3-2 of the second, blue the last two bits.
        p[0] = static_cast<uint8_t>(70 * ((a[i] >> 3) & 1) + 83 * ((a[i] >> 2) & 1) + 102 * ((a[i] >> 1) & 1));
        p[1] = static_cast<uint8_t>(70 * (a[i] & 1) + 83 * ((b[i] >> 3) & 1) + 102 * ((b[i] >> 2) & 1));
        p[2] = static_cast<uint8_t>(83 * ((b[i] >> 1) & 1) + 123 * (b[i] & 1));
    }
    for (int g = 0; g < 8; g++)
        for (int s = 0; s < 4; s++)
            for (int m = 0; m < 8; m++) {
                // For g 1, s 2, m 3, entry 51 gets colour 64 + 4 + 24 = 92, and entry 307 in the
                // second half gets its neighbour 93.
                colortable[32 * g + 8 * s + m] = static_cast<uint16_t>(64 * g + 2 * s + 8 * m);
                colortable[256 + 32 * g + 8 * s + m] = static_cast<uint16_t>(64 * g + 2 * s + 1 + 8 * m);
            }
}

void zaccaria_attributes_w(uint32_t offset, uint32_t data) {
    if (!zaccaria_attributesram || offset >= 0x40) return;
    // The comparison must come before the store, or no change would be seen. Offset 5 belongs to
    // column 2 and marks cells 2, 34, 66 and so on.
    if ((offset & 1) && zaccaria_attributesram[offset] != (data & 0xFF) && video_dirty_cells)
        for (int32_t i = static_cast<int32_t>(offset / 2); i < videoram_size; i += 32) video_dirty_cells[i] = 1;
    zaccaria_attributesram[offset] = static_cast<uint8_t>(data);
}

namespace {

// The two lists keep code and attribute bytes in opposite order, hence the index parameters. Later
// records cover earlier ones.
void draw_sprites(Bitmap* bitmap, const uint8_t* list, int32_t size, int code_at, int attr_at, const ClipRect& clip) {
    if (!list) return;
    for (int32_t offs = 0; offs + 4 <= size; offs += 4) {
        const uint8_t* s = list + offs;
        const uint8_t code = s[code_at], attr = s[attr_at];
        // The tile number joins the code's low six bits to the attribute's top two; the code's own
        // top two bits are the flips.
        drawgfx(bitmap, Machine->gfx[1], (code & 0x3Fu) | (attr & 0xC0u), (attr & 7u) * 4u, (code >> 6) & 1,
                (code >> 7) & 1, s[3] + 1, 242 - s[0], &clip, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void zaccaria_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !zaccaria_attributesram) return;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int k = i & 31;
        // The column supplies the upper three bits and the cell the lower two: column byte 3 with
        // colour RAM 0x08 gives 12 + 2 = 14.
        const uint32_t colour = ((zaccaria_attributesram[2 * k + 1] * 4u) & 0x1Fu) | ((colorram[i] >> 2) & 3u);
        drawgfx(video_temp_bitmap, Machine->gfx[0], (colorram[i] & 3u) * 256u + videoram[i], colour, 0, 0, 8 * k,
                8 * (i >> 5), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    for (int k = 0; k < 32; k++) scroll[k] = -zaccaria_attributesram[2 * k];
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);

    const ClipRect clip{17, 231, 16, 239};
    draw_sprites(bitmap, spriteram2, spriteram2_size, 2, 1, clip);
    // Drawn second, so sprites of this list cover those of the other.
    draw_sprites(bitmap, spriteram, spriteram_size, 1, 2, clip);
}
