// Video of the Bogey Manor board: see the header.
#include "boardvideo/bogeyman.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"

uint8_t* bogeyman_videoram = nullptr;

// Joins two four-bit PROM halves into one colour: a holds three red bits and the lowest green bit,
// b the two upper green bits and two blue bits. With a = 0x0F and b = 0 the result is 255, 33, 0.
// Blue lacks the 33 weight and so peaks at 222. Entries start at 16 to leave the palette RAM
// colours alone.
void bogeyman_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        const int a = color_prom[i], b = color_prom[i + 256];
        uint8_t* p = palette + 3 * (16 + i);
        p[0] = static_cast<uint8_t>(33 * (a & 1) + 71 * ((a >> 1) & 1) + 151 * ((a >> 2) & 1));
        p[1] = static_cast<uint8_t>(33 * ((a >> 3) & 1) + 71 * (b & 1) + 151 * ((b >> 1) & 1));
        p[2] = static_cast<uint8_t>(71 * ((b >> 2) & 1) + 151 * ((b >> 3) & 1));
    }
    for (int i = 0; i < 272; i++) colortable[i] = static_cast<uint16_t>(i);
}

int32_t bogeyman_vh_start() { return generic_vh_start_sized(256, 256); }
void bogeyman_vh_stop() { generic_vh_shutdown(); }

uint32_t bogeyman_videoram_r(uint32_t offset) {
    return bogeyman_videoram && offset < 0x200 ? bogeyman_videoram[offset] : 0xFF;
}

void bogeyman_videoram_w(uint32_t offset, uint32_t data) {
    if (!bogeyman_videoram || offset >= 0x200) return;
    bogeyman_videoram[offset] = static_cast<uint8_t>(data);
    // Codes and attributes share one dirty map, so a background tile has two flags, at i and i +
    // 256; the update tests both.
    if (video_dirty_cells && static_cast<int32_t>(offset) < videoram_size) video_dirty_cells[offset] = 1;
}

void bogeyman_palette_ram_w(uint32_t offset, uint32_t data) { palette_ram_bgr233_w(offset, ~data & 0xFF); }

// Codes outside the listed ranges get colour 0: 53 gives 1, 54 gives 0, and 895 upwards gives 0.
int bogeyman_fg_colour(int n) {
    const bool one = (n >= 2 && n <= 53) || (n >= 267 && n <= 346) || (n >= 376 && n <= 454) ||
                     (n >= 480 && n <= 498) || (n >= 528 && n <= 894);
    return one ? 1 : 0;
}

void bogeyman_video_update(Bitmap* bitmap, int32_t) {
    // The size test covers the highest byte read below, 0x7FF in the foreground pass, and the 512
    // dirty flags of the background.
    if (!video_temp_bitmap || !video_dirty_cells || videoram_size < 0x800 || !videoram || !spriteram ||
        !bogeyman_videoram)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    // This must come before the tile loop: the cached bitmap holds pens already resolved, so a
    // remapped palette makes every tile stale.
    if (palette_apply_changes()) generic_mark_all_dirty();

    for (int i = 0; i < 256; i++) {
        if (!video_dirty_cells[i] && !video_dirty_cells[i + 256]) continue;
        video_dirty_cells[i] = video_dirty_cells[i + 256] = 0;
        const uint8_t b = bogeyman_videoram[i], a = bogeyman_videoram[i + 256];
        // Attribute bit 0 and code bit 7 choose among sets 3 to 6. With a = 1 and b = 0x85 the set
        // is 3 + 2 + 1 = 6 and the tile within it is 5.
        const int set = 3 + 2 * (a & 1) + (b >> 7);
        drawgfx(video_temp_bitmap, Machine->gfx[set], b & 0x7Fu, (a >> 1) & 7u, 0, 0, 16 * (i & 15), 16 * (i >> 4),
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int32_t offs = 0; offs + 4 <= spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        if (!(s[0] & 1)) continue;
        const bool tall = (s[0] & 0x10) != 0;
        // The wrap to 0-255 happens before the tall sprite's 16 lines are taken off, so its upper
        // half can slide off the top: s[2] = 0xF0 gives 0, then -16, with the lower half at 0.
        const int y = ((240 - s[2]) & 0xFF) - (tall ? 16 : 0);
        const uint32_t code = s[1] + 256u * ((s[0] >> 6) & 1u), colour = (s[0] >> 3) & 1u;
        const int flipx = !(s[0] & 4);
        drawgfx(bitmap, Machine->gfx[2], code, colour, flipx, 0, s[3], y, &visible, TRANSPARENCY_ONE_PEN, 0);
        if (tall) drawgfx(bitmap, Machine->gfx[2], code + 1, colour, flipx, 0, s[3], y + 16, &visible,
                          TRANSPARENCY_ONE_PEN, 0);
    }

    for (int i = 0; i < 0x400; i++) {
        // The ten-bit code selects both set and tile. Bytes 0x2C and 2 make 556, which is tile 44
        // of set 1 in colour 1. Code 0 is treated as blank and skipped.
        const int n = (videoram[i + 0x400] & 3) * 256 + videoram[i];
        if (n == 0) continue;
        drawgfx(bitmap, Machine->gfx[n >> 9], n & 0x1FFu, static_cast<uint32_t>(bogeyman_fg_colour(n)), 0, 0,
                8 * (i & 31), 8 * (i >> 5), &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
