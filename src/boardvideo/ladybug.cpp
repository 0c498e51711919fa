// Video of the Lady Bug board.
//
// Dirty character cells are redrawn into the background bitmap, which is
// copied with one horizontal scroll value per band of eight lines. Sprite RAM
// holds sixteen blocks of 64 bytes, one per sixteen lines of the screen; only
// blocks 2-14 are shown, and within a block only the entries before the first
// zero control byte. Sprites ignore the flip.
#include "boardvideo/ladybug.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t ladybug_flipscreen = 0;

void ladybug_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    // Inverted resistor bits: a term counts when its bit is 0.
    for (int i = 0; i < 32; i++) {
        const int p = color_prom[i];
        const auto term = [p](int bit, int weight) { return ((p >> bit) & 1) ? 0 : weight; };
        *palette++ = static_cast<uint8_t>(term(0, 0x47) + term(5, 0x97));
        *palette++ = static_cast<uint8_t>(term(2, 0x47) + term(6, 0x97));
        *palette++ = static_cast<uint8_t>(term(4, 0x47) + term(7, 0x97));
    }
    for (int j = 0; j < 8; j++)
        for (int pen = 0; pen < 4; pen++) colortable[4 * j + pen] = static_cast<uint16_t>(pen == 0 ? 0 : 8 * pen + j);
    const auto reversed = [](int n) { return ((n & 1) << 3) | ((n & 2) << 1) | ((n & 4) >> 1) | ((n & 8) >> 3); };
    for (int k = 0; k < 32; k++) {
        colortable[32 + k] = static_cast<uint16_t>(reversed(color_prom[0x20 + k] & 0x0F));
        colortable[64 + k] = static_cast<uint16_t>(reversed(color_prom[0x20 + k] >> 4));
    }
}

void ladybug_flip_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == ladybug_flipscreen) return;
    ladybug_flipscreen = flip;
    generic_mark_all_dirty();
}

void ladybug_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& clip = Machine->drv->visible_area;
    const int flip = ladybug_flipscreen;
    for (int n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        int sx = n & 31, sy = n >> 5;
        if (flip) sx = 31 - sx, sy = 31 - sy;
        const uint8_t c = colorram[n];
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] + 32u * (c & 8), c, flip, flip, 8 * sx, 8 * sy,
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }

    int scroll[32];
    for (int i = 0; i < 32; i++) {
        const int v = -videoram[32 * (i & 3) + (i >> 2)];
        scroll[flip ? 31 - i : i] = v;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, scroll, 0, nullptr, &clip, TRANSPARENCY_OPAQUE, 0);

    for (int base = spriteram_size - 0x80; base >= 0x80; base -= 0x40) {
        int count = 0;
        while (count < 16 && spriteram[base + 4 * count] != 0) count++;
        for (int j = count - 1; j >= 0; j--) {
            const uint8_t* e = spriteram + base + 4 * j;
            if (!(e[0] & 0x80)) continue;
            const int y = base / 4 + (e[0] & 0x0F);
            const uint32_t bank = 64u * ((e[2] >> 4) & 1);
            if (e[0] & 0x40)
                drawgfx(bitmap, Machine->gfx[1], (e[1] >> 2) + bank, e[2] & 0x0Fu, e[0] & 0x20, e[0] & 0x10, e[3],
                        y - 8, &clip, TRANSPARENCY_ONE_PEN, 0);
            else
                drawgfx(bitmap, Machine->gfx[2], e[1] + bank, e[2] & 0x0Fu, e[0] & 0x20, e[0] & 0x10, e[3], y, &clip,
                        TRANSPARENCY_ONE_PEN, 0);
        }
    }
}
