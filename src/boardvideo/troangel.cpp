// Tropical Angel video.
//
// The playfield is copied with one scroll value per line: lines 0-63 stay,
// lines 64-127 move together by scroll RAM byte 64, and each of lines
// 128-255 has its own byte (128-255).
#include "boardvideo/troangel.h"

#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t troangel_flip_screen = 0;
uint8_t* troangel_scroll = nullptr;

// Port 4 bit 0 clear inverts the flip bit. Cached characters are drawn at flipped positions, so a
// real change must redraw them all, while the coin meters are updated on every write.
void troangel_flipscreen_w(uint32_t, uint32_t data) {
    uint32_t v = data;
    if ((read_input_port(4) & 1) == 0) v ^= 1;
    const uint8_t flip = static_cast<uint8_t>(v & 1);
    if (flip != troangel_flip_screen) {
        troangel_flip_screen = flip;
        generic_mark_all_dirty();
    }
    coin_meter_w(0, data & 0x02);
    coin_meter_w(1, data & 0x20);
}

void troangel_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // 0x320 is 800 bytes, exactly enough for the last read at prom[544 + 255].
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x320) return;
    for (int i = 0; i < 256; i++) {
        // Each playfield colour is spread over two PROMs, with green straddling them: lo = 0x08
        // and hi = 0x01 give green 33 + 71 = 104 and red 0.
        const uint8_t lo = prom[i], hi = prom[256 + i];
        uint8_t* c = palette + 3 * i;
        c[0] = static_cast<uint8_t>(71 * ((hi >> 2) & 1) + 151 * ((hi >> 3) & 1));
        c[1] = static_cast<uint8_t>(33 * ((lo >> 3) & 1) + 71 * (hi & 1) + 151 * ((hi >> 1) & 1));
        c[2] = prom_gun3(lo, 0);
        colortable[i] = static_cast<uint16_t>(i);
    }
    for (int i = 0; i < 16; i++) {
        const uint8_t b = prom[512 + i];
        uint8_t* c = palette + 3 * (256 + i);
        c[0] = static_cast<uint8_t>(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1));
        c[1] = prom_gun3(b, 3);
        c[2] = prom_gun3(b, 0);
    }
    // The lookup is inverted before use: 0x03 becomes 0x0C and selects colour 268, within the 16
    // sprite colours at 256-271.
    for (int k = 0; k < 256; k++) colortable[256 + k] = static_cast<uint16_t>(256 + ((~prom[544 + k]) & 0x0F));
}

void troangel_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = troangel_flip_screen;
    if (videoram && video_dirty_cells && video_temp_bitmap) {
        for (int n = videoram_size / 2 - 1; n >= 0; n--) {
            // Flags are kept per byte but a cell spans two, so either one triggers the redraw and
            // both are cleared together.
            if (!video_dirty_cells[2 * n] && !video_dirty_cells[2 * n + 1]) continue;
            video_dirty_cells[2 * n] = video_dirty_cells[2 * n + 1] = 0;
            const uint8_t attr = videoram[2 * n], code = videoram[2 * n + 1];
            int sx = n & 31, sy = n >> 5;
            if (flip) sx = 31 - sx, sy = 31 - sy;
            // Characters have no vertical flip bit of their own; only the screen flip turns them
            // over.
            drawgfx(video_temp_bitmap, Machine->gfx[0], code + 256u * (attr >> 6), attr & 0x1Fu,
                    ((attr >> 5) & 1) ^ flip, flip, 8 * sx, 8 * sy, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
    // Lines not written below keep a shift of 0: these are 0-63 normally and 192-255 when flipped.
    int lines[256] = {};
    const uint8_t* s = troangel_scroll;
    if (s) {
        for (int j = 0; j < 64; j++) {
            if (!flip) lines[64 + j] = -s[64];
            else lines[128 + j] = s[64];
        }
        for (int j = 0; j < 128; j++) {
            if (!flip) lines[128 + j] = -s[128 + j];
            else lines[127 - j] = s[128 + j];
        }
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 256, lines, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    if (!spriteram) return;
    for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* sp = spriteram + offs;
        const uint8_t attr = sp[1], code = sp[2];
        // Attribute bit 5 and code bit 7 choose among graphics sets 1-4; with both set the result
        // is 1 + 2 + 1 = 4.
        const int set = 1 + (2 * ((attr >> 5) & 1) + ((code >> 7) & 1));
        int fx = (attr >> 6) & 1, fy = (attr >> 7) & 1;
        // The mask wraps y into 32-287: a byte of 100 gives 124, and 200 gives 248 + 32 = 280.
        int x = sp[3], y = ((192 - sp[0]) & 0xFF) + 32;
        if (flip) {
            fx = !fx, fy = !fy;
            // Sprites are 16 wide and 32 high, hence 240 for x but 224 for y.
            x = 240 - x, y = 224 - y;
        }
        drawgfx(bitmap, Machine->gfx[set], code & 0x3Fu, attr & 0x1Fu, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void troangel_reset_state() { troangel_flip_screen = 0; }
