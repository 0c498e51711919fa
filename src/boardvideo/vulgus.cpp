// Video of the Vulgus board: see the header.
//
// The background map is column-major: 32 cells per column of 16 x 16 tiles.
#include "boardvideo/vulgus.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Writes to the background RAMs store a byte and flag its cell; the frame draw repaints just the
// flagged cells into an off-screen bitmap, copies that bitmap to the screen at the scroll
// position, then puts sprites and finally characters on top. The start routine allocates the
// bitmap and the flags, so it has to succeed before anything is drawn. The map size must be set
// before the start and stay the same until the stop, because it sizes the flag array and bounds
// every loop over it.
uint8_t* vulgus_scroll_low = nullptr;
uint8_t* vulgus_scroll_high = nullptr;
uint8_t* vulgus_bgvideoram = nullptr;
uint8_t* vulgus_bgcolorram = nullptr;
int32_t vulgus_bgvideoram_size = 0;
uint8_t vulgus_palette_bank = 0;
int32_t vulgus_tiles_drawn = 0;

namespace {

Bitmap* background = nullptr;
uint8_t* bg_dirty = nullptr;

// The code and colour RAMs share one flag array, since a change to either byte alters the same
// cell. Rewriting the value already held sets no flag and so costs no redraw. Before video start
// the byte is still stored.
void bg_write(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || offset >= static_cast<uint32_t>(vulgus_bgvideoram_size) || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty) bg_dirty[offset] = 1;
}

}  // namespace

void vulgus_reset_state() {
    vulgus_palette_bank = 0;
    vulgus_tiles_drawn = 0;
}

void vulgus_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
    for (int i = 0; i < 256; i++) {
        // PROM value 15 becomes colour 47 here, the colour that the character pass leaves undrawn.
        colortable[i] = static_cast<uint16_t>(color_prom[0x300 + i] + 32);
        colortable[256 + i] = static_cast<uint16_t>(color_prom[0x400 + i] + 16);
        // The background lookup is repeated once per bank, 64 colours apart: PROM value 5 gives 5
        // in bank 0 and 133 in bank 2.
        for (int bank = 0; bank < 4; bank++)
            colortable[512 + 256 * bank + i] = static_cast<uint16_t>(color_prom[0x500 + i] + 64 * bank);
    }
}

int32_t vulgus_video_start() {
    if (generic_vh_start() != 0) return 1;
    if (vulgus_bgvideoram_size > 0)
        bg_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(vulgus_bgvideoram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    background = bg_dirty ? host_bitmap_alloc(2 * Machine->drv->screen_width, 2 * Machine->drv->screen_height, depth)
                          : nullptr;
    // A failed flag allocation also leaves the bitmap null, so this one test covers both failures
    // and undoes the generic start.
    if (!background) {
        std::free(bg_dirty);
        bg_dirty = nullptr;
        generic_vh_shutdown();
        return 1;
    }
    std::memset(bg_dirty, 1, static_cast<size_t>(vulgus_bgvideoram_size));
    vulgus_tiles_drawn = 0;
    return 0;
}

void vulgus_video_stop() {
    host_bitmap_free(background);
    background = nullptr;
    std::free(bg_dirty);
    bg_dirty = nullptr;
    generic_vh_shutdown();
}

void vulgus_bgvideoram_w(uint32_t offset, uint32_t data) { bg_write(vulgus_bgvideoram, offset, data); }
void vulgus_bgcolorram_w(uint32_t offset, uint32_t data) { bg_write(vulgus_bgcolorram, offset, data); }

void vulgus_palette_bank_w(uint32_t, uint32_t data) {
    if (vulgus_palette_bank == uint8_t(data)) return;
    vulgus_palette_bank = static_cast<uint8_t>(data);
    // The bank is part of the colour of each painted cell, so the whole cached map is out of date.
    if (bg_dirty) std::memset(bg_dirty, 1, static_cast<size_t>(vulgus_bgvideoram_size));
}

void vulgus_draw_screen(Bitmap* bitmap, int32_t) {
    if (!background || !bg_dirty || !videoram || !colorram || !spriteram || !vulgus_scroll_low ||
        !vulgus_scroll_high || !vulgus_bgcolorram)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int scroll_y = vulgus_scroll_low[0] + 256 * vulgus_scroll_high[0];
    const int scroll_x = vulgus_scroll_low[1] + 256 * vulgus_scroll_high[1];

    for (int32_t d = vulgus_bgvideoram_size - 1; d >= 0; d--) {
        if (!bg_dirty[d]) continue;
        bg_dirty[d] = 0;
        const uint8_t a = vulgus_bgcolorram[d];
        // Attribute bits 0-4 are the colour, 5 and 6 the flips, and 7 adds 256 to the tile code.
        // Cell 70 lies in column 2, row 6, so it goes to x 32, y 96. No clip is given because
        // scrolling can bring any part of the map into view.
        drawgfx(background, Machine->gfx[1], vulgus_bgvideoram[d] + 256u * (a >> 7),
                (a & 0x1Fu) | (static_cast<uint32_t>(vulgus_palette_bank) << 5), (a >> 5) & 1, (a >> 6) & 1,
                16 * (d / 32), 16 * (d % 32), nullptr, TRANSPARENCY_OPAQUE, 0);
        vulgus_tiles_drawn++;
    }

    const int sx = -scroll_x, sy = -scroll_y;
    bitmap_blit_scrolled(bitmap, background, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);

    // The table is walked backwards so that lower entries end up on top.
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        int n = s[1] >> 6;
        // Size values 0, 1, 2 and 3 give 1, 2, 4 and 4 tiles.
        if (n == 2) n = 3;
        for (int i = n; i >= 0; i--) {
            const uint32_t code = s[0] + static_cast<uint32_t>(i);
            const int y = s[2] + 16 * i;
            drawgfx(bitmap, Machine->gfx[2], code, s[1] & 0x0Fu, 0, 0, s[3], y, &visible, TRANSPARENCY_ONE_PEN, 15);
            // The second copy makes the wrap: a tile at y 250 is also drawn at -6, which shows its
            // lower rows at the top.
            drawgfx(bitmap, Machine->gfx[2], code, s[1] & 0x0Fu, 0, 0, s[3], y - 256, &visible, TRANSPARENCY_ONE_PEN,
                    15);
        }
    }

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const uint8_t c = colorram[i];
        drawgfx(bitmap, Machine->gfx[0], videoram[i] + 256u * (c >> 7), c & 0x3Fu, 0, 0, 8 * (i % 32), 8 * (i / 32),
                &visible, TRANSPARENCY_ONE_COLOR, 47);
    }
}
