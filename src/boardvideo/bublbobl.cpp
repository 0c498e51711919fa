// Video of the Bubble Bobble and Tokio boards: see the header.
#include "boardvideo/bublbobl.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Rebuilds the visible picture on each draw from two memories: object RAM, whose four-byte entries
// place columns 16 pixels wide, and video RAM, which holds the two-byte tile cells those columns
// show. Drawing first marks colours and applies palette changes, then fills the background and
// draws entries in RAM order, so later ones cover earlier ones. The x position carries over from
// entry to entry, which makes their order matter.
uint8_t* bublbobl_objectram = nullptr;
int32_t bublbobl_objectram_size = 0;

// Reverses each group of 16: entry 16 maps to colour 31 and entry 31 to colour 16.
void bublbobl_palette_init(uint8_t*, uint16_t* colortable, const uint8_t*) {
    for (int i = 0; i < 256; i++) colortable[i] = static_cast<uint16_t>(i ^ 0x0F);
}

namespace {

// Pens 1-15 of every colour code (colours 16c + 0-14) and the fill colour:
// 241 colours, so the dynamic pens never run short.
void mark_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    for (int c = 0; c < 16; c++)
        for (int p = 0; p < 15; p++) colors_in_use[16 * c + p] = COLOR_USE_VISIBLE;
    colors_in_use[15] = COLOR_USE_VISIBLE;
}

}  // namespace

void bublbobl_draw_screen(Bitmap* bitmap, int32_t) {
    mark_colours();
    palette_apply_changes();
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    bitmap_paint_rect(bitmap, g->colortable[0], &visible);
    if (!bublbobl_objectram || !videoram) return;

    int sx = 0;
    for (int32_t offs = 0; offs + 3 < bublbobl_objectram_size; offs += 4) {
        const uint8_t* o = bublbobl_objectram + offs;
        if (!o[0] && !o[1] && !o[2] && !o[3]) continue;
        const uint8_t n = o[1], attr = o[3];
        if ((n & 0xC0) == 0xC0) {
            // Continues 16 pixels right of the previous drawn entry; byte 2 is ignored here.
            sx += 16;
        } else {
            sx = o[2];
            if (attr & 0x40) sx -= 256;
        }
        int source, height;
        if (n & 0x80) {
            source = (n & 0x3F) << 7;
            height = 32;
        } else {
            source = ((n & 0x1F) << 7) + ((n & 0x60) >> 1) + 12;
            height = 2;
        }
        // Byte 0 counts upwards: height 2 with o[0] = 16 gives top 224. Rows are later wrapped to
        // 0-255.
        const int top = 256 - 8 * height - o[0];
        for (int c = 0; c < 2; c++) {
            for (int r = 0; r < height; r++) {
                const int at = source + 64 * c + 2 * r;
                if (at + 1 >= videoram_size) continue;
                const uint8_t b0 = videoram[at], b1 = videoram[at + 1];
                const uint32_t code = b0 | ((b1 & 3u) << 8) | ((attr & 0x0Fu) << 10);
                drawgfx(bitmap, g, code, (b1 >> 2) & 0x0Fu, (b1 >> 6) & 1, b1 >> 7, sx + 8 * c, (top + 8 * r) & 0xFF,
                        &visible, TRANSPARENCY_ONE_PEN, 0);
            }
        }
    }
}
