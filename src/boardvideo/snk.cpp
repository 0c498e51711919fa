// SNK tile-board video routines: see the header.
#include "boardvideo/snk.h"

#include "core/machine.h"
#include "video/drawgfx.h"

void snk_draw_text_layer(Bitmap* bitmap, int bank_bit, const uint8_t* source) {
    if (!source || !Machine->gfx[0]) return;
    const uint32_t bank = bank_bit ? 256u : 0u;
    for (int i = 0; i < 1024; i++) {
        const uint8_t v = source[i];
        drawgfx(bitmap, Machine->gfx[0], bank + v, v >> 5u, 0, 0, 8 * (i / 32) + 16, 8 * (i % 32) + 8, nullptr,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

void snk_draw_text_columns(Bitmap* bitmap, int bank_bit, const uint8_t* source) {
    if (!source || !Machine->gfx[0]) return;
    const uint32_t bank = bank_bit ? 256u : 0u;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < 64; i++) {
        const int y = 8 * (i % 32) + 8;
        const uint8_t left = source[0x3C0 + i], right = source[i];
        drawgfx(bitmap, Machine->gfx[0], bank + left, left >> 5u, 0, 0, 8 * (i / 32), y, &visible,
                TRANSPARENCY_OPAQUE, 0);
        drawgfx(bitmap, Machine->gfx[0], bank + right, right >> 5u, 0, 0, 272 + 8 * (i / 32), y, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
}
