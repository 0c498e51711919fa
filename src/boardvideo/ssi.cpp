// Super Space Invaders '91 video: colour marking and the chained sprites.
#include "boardvideo/ssi.h"

#include <cstring>

#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Draws a list of sprite records in which a record either starts an object or continues the one
// before. Each frame walks the list twice: mark_colors first tells the palette which pens the
// tiles use, then ssi_draw_screen clears the bitmap and draws. Both walks carry the colour from
// record to record in the same way, so a change to the chaining rule must be made in both.
uint8_t* ssi_videoram = nullptr;
int32_t ssi_videoram_size = 0;

namespace {

constexpr int RECORDS = 832;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;

uint16_t word(uint32_t offset) {
    offset &= ~1u;
    // Reads outside the RAM give 0, so a short or absent RAM yields zero records.
    if (!ssi_videoram || offset + 2 > static_cast<uint32_t>(ssi_videoram_size)) return 0;
    uint16_t w;
    std::memcpy(&w, ssi_videoram + offset, 2);
    return w;
}
uint16_t record_word(int record, int n) { return word(16 * uint32_t(record) + 2 * uint32_t(n)); }

// 12-bit signed.
int position(uint16_t w) {
    // 0x7FF stays 2047, while 0xFFF becomes -1, letting objects hang off the left or top edge.
    const int v = w & 0xFFF;
    return v >= 0x800 ? v - 0x1000 : v;
}

void mark_colors() {
    uint32_t masks[256] = {};
    const GraphicsSet* set = Machine->gfx[0];
    uint32_t colour = 0;
    for (int i = 0; i < RECORDS; i++) {
        const uint16_t flags = record_word(i, 4);
        if (!(flags & 0x400)) colour = flags & 0xFF;
        // Collects a bit for each pen the tile contains. The modulo keeps the index inside
        // pen_usage.
        if (set && set->pen_usage && set->total_elements > 0)
            masks[colour] |= set->pen_usage[(record_word(i, 0) & 0x1FFFu) % uint32_t(set->total_elements)];
    }
    if (colors_in_use) {
        for (int c = 0; c < 256; c++) {
            uint8_t* pens = colors_in_use + 16 * c;
            if (!masks[c]) {
                std::memset(pens, 0, 16);
                continue;
            }
            pens[0] = USED | COLOR_USE_TRANSPARENT;
            // A mask of 0x0005 marks pen 2 as used; pen 0 is set as transparent above, whatever
            // its bit says.
            for (int p = 1; p < 16; p++) pens[p] = (masks[c] & (1u << p)) ? USED : 0;
        }
    }
    palette_apply_changes();
}

}  // namespace

uint32_t ssi_videoram_r(uint32_t offset) { return word(offset); }

void ssi_videoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!ssi_videoram || offset + 2 > static_cast<uint32_t>(ssi_videoram_size)) return;
    // The high half of data masks the bits to keep. Old word 0x1234 with data 0xFF000056 becomes
    // 0x1256.
    const uint16_t now = static_cast<uint16_t>((word(offset) & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(ssi_videoram + offset, &now, 2);
}

int32_t ssi_video_start() { return 0; }
void ssi_video_stop() {}

void ssi_draw_screen(Bitmap* bitmap, int32_t) {
    mark_colors();
    host_bitmap_clear(bitmap);
    const GraphicsSet* set = Machine->gfx[0];
    const ClipRect& clip = Machine->drv->visible_area;
    int object_x = 0, object_y = 0, x = 0, y = 0;
    uint32_t colour = 0;
    for (int i = 0; i < RECORDS; i++) {
        const uint16_t flags = record_word(i, 4);
        if (!(flags & 0x400)) {
            object_x = x = position(record_word(i, 2));
            object_y = y = position(record_word(i, 3));
            colour = flags & 0xFF;
        } else {
            // Bits 12 and 14 continue from the previous tile, with bits 13 and 15 adding 16;
            // otherwise the axis returns to the object's start. After a start at (100, 50), flags
            // 0xD400 draw at (116, 50), and then 0x3400 at (100, 66).
            y = (flags & 0x1000) ? y + ((flags & 0x2000) ? 16 : 0) : object_y;
            x = (flags & 0x4000) ? x + ((flags & 0x8000) ? 16 : 0) : object_x;
        }
        drawgfx(bitmap, set, record_word(i, 0) & 0x1FFFu, colour, (flags >> 8) & 1, (flags >> 9) & 1, x, y, &clip,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
