/*
 * Builds each frame from back to front: a fill with pen 0, the ordinary characters drawn opaque,
 * the sprites, then the priority characters with a transparent pen so that sprites show through.
 * The RAM pointers and the two register pointers must be set beforehand; if one is null, the
 * update draws nothing. One flip flag and one colour bank are read per frame and applied to
 * characters and sprites alike.
 */
#include "boardvideo/ambush.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* ambush_scrollram = nullptr;
uint8_t* ambush_colorram = nullptr;
uint8_t* ambush_flip_screen = nullptr;
uint8_t* ambush_colorbank = nullptr;

namespace {

void draw_chars(Bitmap* bitmap, int priority, bool flip, uint32_t bank, const ClipRect* clip) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    for (int i = 0; i < 1024 && i < videoram_size; i++) {
        const int r = i >> 5, m = i & 31;
        // Four rows share an attribute: rows 4-7 of column m all read byte 32 + m.
        const uint8_t attr = ambush_colorram[(r & 0x1C) * 8 + m];
        if ((attr & 0x10) != priority) continue;
        const uint32_t code = videoram[i] | ((attr & 0x60u) << 3);
        const int s = ambush_scrollram[m];
        const int x = flip ? (31 - m) * 8 : m * 8;
        // The scroll wraps within 256 lines: row 2 with scroll 5 lands at 16 - 5 - 1 = 10, and row
        // 0 with scroll 0 at 255.
        const int y = flip ? ((31 - r) * 8 + s - 1) & 0xFF : (r * 8 - s - 1) & 0xFF;
        drawgfx(bitmap, g, code, (attr & 0x0F) | bank, flip, flip, x, y, clip,
                priority ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE, 0);
    }
}

}  // namespace

void ambush_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, (data >> 1) & 1);
}

// Reads 512 PROM bytes. Red and green have three bits each and reach 255; blue has two and stops
// at 222.
void ambush_palette_init(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    for (int i = 0; i < 512; i++) {
        const uint8_t v = prom[i];
        palette[3 * i + 0] = static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((v >> 3) & 1) + 71 * ((v >> 4) & 1) + 151 * ((v >> 5) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((v >> 6) & 1) + 151 * ((v >> 7) & 1));
    }
}

void ambush_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !ambush_scrollram || !ambush_colorram || !spriteram || !ambush_flip_screen || !ambush_colorbank)
        return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const bool flip = *ambush_flip_screen != 0;
    const uint32_t bank = (*ambush_colorbank & 3u) << 4;
    bitmap_paint_rect(bitmap, Machine->pens[0], clip);
    draw_chars(bitmap, 0, flip, bank, clip);

    // Going backwards puts the first entry in front.
    for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* sp = spriteram + offs;
        const uint8_t b0 = sp[0], b1 = sp[1], b2 = sp[2], b3 = sp[3];
        if (b0 == 0 || b0 == 0xFF) continue;
        const bool right = (b2 & 0x10) != 0;  // shown at the right edge, hidden at the left
        if (b3 <= 63 && right) continue;
        // Positions 64-191 show either way; 0-63 need the flag clear and 192-255 need it set.
        if (!(b3 < 192 || right)) continue;
        const bool small = !(b2 & 0x80);
        const uint32_t d = (b1 & 0x3Fu) | ((b2 & 0x60u) << 1);
        const GraphicsSet* g = Machine->gfx[small ? 0 : 1];
        if (!g) continue;
        int fx = (b1 >> 6) & 1, fy = (b1 >> 7) & 1;
        int x = b3, y = small ? 248 - b0 : 240 - b0;
        if (flip) {
            fx = !fx, fy = !fy;
            x = small ? 248 - b3 : 240 - b3;
            y = b0;
        }
        // Small sprites use every fourth character, so d = 5 draws character 20.
        drawgfx(bitmap, g, small ? d * 4 : d, (b2 & 0x0F) | bank, fx, fy, x, y, clip, TRANSPARENCY_ONE_PEN, 0);
    }
    draw_chars(bitmap, 0x10, flip, bank, clip);
}
