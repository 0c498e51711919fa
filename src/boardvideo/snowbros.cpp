// The Snow Bros board's video: the records are drawn in order, each at its
// own position or at one relative to the previous record's final position,
// which is carried on whether or not the record was drawn.
#include "boardvideo/snowbros.h"

#include <cstring>

#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Stores a sprite list in host-order words and draws the whole screen from it each frame. The read
// and write handlers and the drawing share one bounds-checked word reader, so a missing or short
// RAM yields zeros.
uint8_t* snowbros_spriteram = nullptr;

namespace {

constexpr uint32_t SPRITE_BYTES = 0x1E00, RECORDS = 480;

// The size is videoram_size when that is positive and smaller than the full list, otherwise 480 x
// 16 = 0x1E00 bytes. Records past a short RAM read as zeros, which gives y 0 and so draws nothing.
uint32_t ram_bytes() {
    return videoram_size > 0 && uint32_t(videoram_size) < SPRITE_BYTES ? uint32_t(videoram_size) : SPRITE_BYTES;
}

uint16_t word_at(uint32_t offset) {
    offset &= ~1u;
    if (!snowbros_spriteram || offset + 2 > ram_bytes()) return 0;
    uint16_t w;
    std::memcpy(&w, snowbros_spriteram + offset, 2);
    return w;
}

}  // namespace

uint32_t snowbros_spriteram_r(uint32_t offset) { return word_at(offset); }

void snowbros_spriteram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!snowbros_spriteram || offset + 2 > ram_bytes()) return;
    // The upper half of data is the mask of old bits to keep.
    const uint16_t w = uint16_t((word_at(offset) & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(snowbros_spriteram + offset, &w, 2);
}

void snowbros_draw_screen(Bitmap* bitmap, int32_t) {
    palette_apply_changes();
    const GraphicsSet* g = Machine->gfx[0];
    const ClipRect* visible = &Machine->drv->visible_area;
    if (!g) return;
    bitmap_paint_rect(bitmap, g->colortable ? g->colortable[0] : 0, visible);
    int x = 0, y = 0;
    for (uint32_t r = 0; r < RECORDS; r++) {
        const uint32_t o = 16 * r;
        const uint16_t attr = word_at(o + 6) & 0xFF, w7 = word_at(o + 14) & 0xFF;
        int sx = word_at(o + 8) & 0xFF, sy = word_at(o + 10) & 0xFF;
        // Attribute bits 0 and 1 act as signs: a low byte of 0xF0 with its bit set means -16.
        if (attr & 1) sx -= 256;
        if (attr & 2) sy -= 256;
        if (attr & 4) {
            sx += x;
            sy += y;
        }
        // Only sums above 511 wrap, so 520 becomes 8 while negative positions stay negative for
        // the records that follow.
        if (sx > 511) sx &= 0x1FF;
        if (sy > 511) sy &= 0x1FF;
        x = sx;
        y = sy;
        if (sx < -15 || sx >= 256 || sy <= 0 || sy >= 240) continue;
        // The low nibble of w7 extends the code: w7 = 0x83 with byte 0x2A gives tile 0x32A,
        // mirrored in x by bit 7.
        const uint32_t tile = ((w7 & 0x0F) << 8) | (word_at(o + 12) & 0xFF);
        drawgfx(bitmap, g, tile, attr >> 4, (w7 >> 7) & 1, (w7 >> 6) & 1, sx, sy, visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
