// Video of the Orca Espial board.
//
// Attribute byte of a cell: bits 0-1 code bits 8-9, bit 2 flip x, bit 3
// flip y; the colour RAM byte is the colour. Sprite i (0-15): code byte
// spriteram[i] (bit 0 double height, bits 1-7 the code), x spriteram[i + 16],
// y 240 - spriteram_2[i], colour spriteram_2[i + 16], flips in
// spriteram_3[i] bits 2 and 3. A double-height sprite draws its code above
// and code + 1 at its place.
#include "boardvideo/espial.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* espial_attributeram = nullptr;
uint8_t* espial_column_scroll = nullptr;
uint8_t* espial_spriteram_2 = nullptr;
uint8_t* espial_spriteram_3 = nullptr;

namespace {

constexpr ClipRect whole_screen{0, 255, 0, 255};

}  // namespace

void espial_attributeram_w(uint32_t offset, uint32_t data) {
    if (!espial_attributeram || offset >= 0x400 || espial_attributeram[offset] == data) return;
    espial_attributeram[offset] = static_cast<uint8_t>(data);
    generic_mark_all_dirty();
}

void espial_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !espial_attributeram ||
        !espial_column_scroll || !spriteram || !espial_spriteram_2 || !espial_spriteram_3)
        return;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint32_t a = espial_attributeram[i];
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + 256 * (a & 3), colorram[i], (a >> 2) & 1,
                (a >> 3) & 1, 8 * (i & 31), 8 * (i >> 5), &whole_screen, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    for (int k = 0; k < 32; k++) scroll[k] = -espial_column_scroll[k];
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int i = 0; i < 16; i++) {
        const uint8_t s = spriteram[i];
        const int x = spriteram[i + 16], y = 240 - espial_spriteram_2[i];
        const uint32_t colour = espial_spriteram_2[i + 16], code = s >> 1u;
        const int flipx = (espial_spriteram_3[i] >> 2) & 1, flipy = (espial_spriteram_3[i] >> 3) & 1;
        if (s & 1) {
            drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, x, y - 16, &visible, TRANSPARENCY_ONE_PEN, 0);
            drawgfx(bitmap, Machine->gfx[1], code + 1, colour, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        } else {
            drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}
