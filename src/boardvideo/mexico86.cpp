// Video of the Kick and Run boards: see the header.
#include "boardvideo/mexico86.h"

#include "boardlogic/mexico86.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"

namespace {

constexpr uint32_t VIDEO_OFFSET = 0x0000, VIDEO_SIZE = 0x1000;  // main 0xC000-0xCFFF
constexpr uint32_t OBJECT_OFFSET = 0x1500, OBJECT_SIZE = 0x300;   // main 0xD500-0xD7FF

void draw(Bitmap* bitmap, bool kikikai) {
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    bitmap_paint_rect(bitmap, g->colortable[0], &visible);
    if (!mexico86_sharedram) return;
    const uint8_t* video = mexico86_sharedram + VIDEO_OFFSET;
    const uint8_t* objects = mexico86_sharedram + OBJECT_OFFSET;

    // Kept across records and across both passes below, because a continuing record takes its x
    // from the record drawn before it.
    uint8_t sx = 0;
    auto record = [&](uint32_t offs) {
        const uint8_t* o = objects + offs;
        // An all-zero record leaves sx alone, so it does not break a chain of adjoining objects.
        if (!o[0] && !o[1] && !o[2] && !o[3]) return;
        const uint8_t n = o[1];
        // With both top bits set the object goes 16 pixels right of the previous one, modulo 256:
        // after x 0xF8 comes 0x08.
        if ((n & 0xC0) == 0xC0)
            sx = static_cast<uint8_t>(sx + 16);
        else
            sx = o[2];
        uint32_t source;
        int height;
        if (n & 0x80) {
            source = (n & 0x3Fu) << 7;
            height = 32;
        } else {
            // A small object is a 2 x 2 block inside a 128-byte column pair: n = 0x25 gives 5 *
            // 128 + 16 + 12 = 668.
            source = ((n & 0x1Fu) << 7) + ((n & 0x60u) >> 1) + 12;
            height = 2;
        }
        // Byte 0 counts upwards: 0x10 puts a small object at 240 - 16 = 224 and a tall one at 240,
        // whose later rows wrap to the top of the screen.
        const uint8_t top = static_cast<uint8_t>(256 - 8 * height - o[0]);
        for (int c = 0; c < 2; c++) {
            for (int r = 0; r < height; r++) {
                const uint32_t at = source + 64 * c + 2 * r;
                // Tall objects with n & 0x3F of 0x20 or more point beyond the 4 KB of video RAM,
                // so their cells are skipped.
                if (at + 1 >= VIDEO_SIZE) continue;
                const uint8_t lo = video[at], hi = video[at + 1];
                uint32_t code, colour;
                int flipx = 0;
                if (kikikai) {
                    code = lo | ((hi & 0x1Fu) << 8);
                    colour = hi >> 5;
                } else {
                    // For example lo 0x34, hi 0x85 and bank 1 give code 0x1D34.
                    code = lo | ((hi & 7u) << 8) | ((hi >> 7u) << 11) | (uint32_t(mexico86_charbank) << 12);
                    colour = (((o[3] >> 1) & 1u) << 3) | ((hi >> 3) & 7u);
                    flipx = (hi >> 6) & 1;
                }
                drawgfx(bitmap, g, code, colour, flipx, 0, (sx + 8 * c) & 0xFF, static_cast<uint8_t>(top + 8 * r),
                        &visible, TRANSPARENCY_ONE_PEN, 0);
            }
        }
    };
    for (uint32_t offs = 0; offs + 4 <= OBJECT_SIZE; offs += 4) record(offs);
    // Sixteen more records beyond the main list, drawn last and so over the others.
    for (uint32_t offs = OBJECT_SIZE + 0x180; offs + 4 <= OBJECT_SIZE + 0x1C0; offs += 4) record(offs);
}

}  // namespace

void mexico86_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    auto gun = [](uint8_t v) {
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = gun(color_prom[i]);
        palette[3 * i + 1] = gun(color_prom[0x100 + i]);
        palette[3 * i + 2] = gun(color_prom[0x200 + i]);
        // Reverses the order within each group of 16: entry 0x10 refers to colour 0x1F, and entry
        // 0 to colour 15.
        colortable[i] = static_cast<uint16_t>(i ^ 0x0F);
    }
}

void mexico86_draw_screen(Bitmap* bitmap, int32_t) { draw(bitmap, false); }
void kikikai_draw_screen(Bitmap* bitmap, int32_t) { draw(bitmap, true); }
