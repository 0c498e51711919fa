// Video of the Orca Zodiack board.
//
// Column attributes: the even byte scrolls the background column, the odd
// byte colours it (bits 0-2 the background, bits 4-6 the foreground).
// Bullets: 4 bytes each, byte 1 y (inverted except on The Percussor), byte 3
// x. Sprites: bytes y, attribute (bits 0-5 code, bit 6 clear flips in x,
// bit 7 flips in y), colour, x.
#include "boardvideo/zodiack.h"

#include "boardlogic/espial.h"
#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t zodiack_flipscreen = 0;
int32_t zodiack_percuss_hardware = 0;
uint8_t* zodiack_videoram_2 = nullptr;

namespace {

constexpr ClipRect whole_screen{0, 255, 0, 255};

}  // namespace

// A PROM byte packs three bits of red, three of green and two of blue, weighted 33, 71 and 151
// (blue only 71 and 151). Thus 0x07 gives red 33 + 71 + 151 = 255 with green and blue 0, while
// full blue reaches 222. A null PROM gives 48 blacks.
void zodiack_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 48; i++) {
        const uint32_t v = color_prom ? color_prom[i] : 0;
        auto bit = [v](int n) { return (v >> n) & 1; };
        palette[3 * i] = static_cast<uint8_t>(33 * bit(0) + 71 * bit(1) + 151 * bit(2));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * bit(3) + 71 * bit(4) + 151 * bit(5));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * bit(6) + 151 * bit(7));
    }
    // Colour 48, just past those of the PROM, is white; the bullet's pen 1 (entry 49) points to
    // it.
    palette[3 * 48] = palette[3 * 48 + 1] = palette[3 * 48 + 2] = 255;
    // Foreground characters (entries from 32): pen 0 colour 32 + k, pen 1 colour 40 + k.
    for (int k = 0; k < 8; k++) {
        colortable[32 + 2 * k] = static_cast<uint16_t>(32 + k);
        colortable[32 + 2 * k + 1] = static_cast<uint16_t>(40 + k);
    }
    // Background pen 0 of every code, then the bullet's two pens.
    for (int k = 0; k < 8; k++) colortable[4 * k] = 0;
    colortable[48] = 0;
    colortable[49] = 48;
}

void zodiack_machine_init() {
    // Cleared at every init, since the flag outlives a game and would otherwise keep the 1 that
    // percuss_machine_init left.
    zodiack_percuss_hardware = 0;
    espial_machine_init();
}

void percuss_machine_init() {
    zodiack_percuss_hardware = 1;
    espial_machine_init();
}

void zodiack_control_w(uint32_t, uint32_t data) {
    // The bits cross: bit 1 goes to meter 0 and bit 0 to meter 1.
    coin_meter_w(0, data & 2);
    coin_meter_w(1, data & 1);
}

void zodiack_flipscreen_w(uint32_t, uint32_t data) {
    const int32_t flip = data ? 0 : 1;
    if (flip == zodiack_flipscreen) return;
    zodiack_flipscreen = flip;
    // The cached background was drawn in the old orientation, so its cells must be drawn again.
    generic_mark_all_dirty();
}

void zodiack_reset_state() { zodiack_flipscreen = 0; }

void zodiack_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap || !zodiack_videoram_2 || !galaxian_attributesram ||
        !galaxian_bulletsram || !spriteram)
        return;
    const uint8_t* attr = galaxian_attributesram;
    const int f = zodiack_flipscreen, p = zodiack_percuss_hardware;
    const ClipRect& visible = Machine->drv->visible_area;
    // Only flagged cells are redrawn into the cache, so a changed colour attribute shows only if
    // the cells of its column are flagged too.
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int col = i & 31, row = i >> 5;
        drawgfx(video_temp_bitmap, Machine->gfx[3], videoram[i], attr[2 * col + 1] & 7u, f, f,
                8 * (f ? 31 - col : col), 8 * (f ? 31 - row : row), &whole_screen, TRANSPARENCY_OPAQUE, 0);
    }
    // The foreground is not cached: it is drawn opaque every frame, which also covers the bullets
    // and sprites of the last one.
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const int col = i & 31, row = i >> 5;
        drawgfx(bitmap, Machine->gfx[0], zodiack_videoram_2[i], (attr[2 * col + 1] >> 4) & 7u, f, f,
                8 * (f ? 31 - col : col), 8 * (f ? 31 - row : row), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[32];
    for (int k = 0; k < 32; k++) {
        // Attribute 8 on column 3 gives scroll[3] = -8. With the screen flipped the column sits at
        // the other side and moves the other way: scroll[28] = 8.
        if (f)
            scroll[31 - k] = attr[2 * k];
        else
            scroll[k] = -attr[2 * k];
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_ONE_COLOR, 0);
    for (int32_t offs = 0; offs + 3 < galaxian_bulletsram_size; offs += 4) {
        const uint8_t* b = galaxian_bulletsram + offs;
        drawgfx(bitmap, Machine->gfx[2], 0, 0, 0, 0, b[3] + 7, p ? b[1] : b[1] ^ 0xFF, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
    // Runs from the last entry to the first, so entry 0 is drawn on top. The size is rounded down
    // to whole entries: 32 bytes start at offset 28.
    for (int32_t offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        // On The Percussor bit 7 works the other way, clear flipping in y, and y is used as stored
        // instead of being taken from 240.
        const int flipx = !(s[1] & 0x40), flipy = p ? !(s[1] & 0x80) : (s[1] >> 7) & 1;
        drawgfx(bitmap, Machine->gfx[1], s[1] & 0x3Fu, s[2] & 7u, flipx, flipy, 240 - s[3], p ? s[0] : 240 - s[0],
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
