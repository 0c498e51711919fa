// Video of the 1942 board: see the header.
//
// The background RAM is column-major: 32 bytes per column, the 16 tile codes
// first, then their 16 attributes. Its bitmap is redrawn only where a code or
// attribute changed, or everywhere after a palette-bank or flip change.
#include "boardvideo/1942.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Draws the screen in three layers: a scrolled background, sprites over it and characters on top.
// Writes to the background RAM, palette bank and flip set marks in bg_dirty; c1942_draw_screen
// repaints the marked tiles in an off-screen bitmap, then copies that to the screen at the scroll
// position. c1942_video_start must have allocated the bitmap and the marks, or the draw returns
// without touching the screen.
uint8_t* c1942_scroll = nullptr;
uint8_t* c1942_bgvideoram = nullptr;
int32_t c1942_bgvideoram_size = 0;
uint8_t c1942_palette_bank = 0;
uint8_t c1942_flipscreen = 0;
int32_t c1942_tiles_drawn = 0;

namespace {

Bitmap* background = nullptr;
uint8_t* bg_dirty = nullptr;

void mark_background_dirty() {
    if (bg_dirty && c1942_bgvideoram_size > 0) std::memset(bg_dirty, 1, static_cast<size_t>(c1942_bgvideoram_size));
}

}  // namespace

void c1942_reset_state() {
    c1942_palette_bank = 0;
    c1942_flipscreen = 0;
    c1942_tiles_drawn = 0;
}

void c1942_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
    for (int i = 0; i < 256; i++) colortable[i] = static_cast<uint16_t>(color_prom[0x300 + i] + 128);
    // The four banks repeat the same 256 PROM entries, each 16 palette colours further on: PROM
    // value 5 is colour 5 in bank 0 and 37 in bank 2.
    for (int bank = 0; bank < 4; bank++)
        for (int i = 0; i < 256; i++)
            colortable[256 + 256 * bank + i] = static_cast<uint16_t>(color_prom[0x400 + i] + 16 * bank);
    for (int i = 0; i < 256; i++) colortable[1280 + i] = static_cast<uint16_t>(color_prom[0x500 + i] + 64);
}

int32_t c1942_video_start() {
    if (generic_vh_start() != 0) return 1;
    if (c1942_bgvideoram_size <= 0) {
        generic_vh_shutdown();
        return 1;
    }
    bg_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(c1942_bgvideoram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    // The 32 columns of 16 pixels need a width of 512, twice that of a 256-pixel screen. If the
    // marks could not be allocated the bitmap is not tried, so one exit below handles both
    // failures.
    background = bg_dirty ? host_bitmap_alloc(2 * Machine->drv->screen_width, Machine->drv->screen_height, depth)
                          : nullptr;
    if (!background) {
        std::free(bg_dirty);
        bg_dirty = nullptr;
        generic_vh_shutdown();
        return 1;
    }
    // The new bitmap holds no tiles yet, so the first draw has to paint them all.
    mark_background_dirty();
    c1942_tiles_drawn = 0;
    return 0;
}

void c1942_video_stop() {
    host_bitmap_free(background);
    background = nullptr;
    std::free(bg_dirty);
    bg_dirty = nullptr;
    generic_vh_shutdown();
}

void c1942_bgvideoram_w(uint32_t offset, uint32_t data) {
    if (offset >= static_cast<uint32_t>(c1942_bgvideoram_size) || c1942_bgvideoram[offset] == uint8_t(data)) return;
    c1942_bgvideoram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty) bg_dirty[offset] = 1;
}

void c1942_palette_bank_w(uint32_t, uint32_t data) {
    if (c1942_palette_bank == uint8_t(data)) return;
    c1942_palette_bank = static_cast<uint8_t>(data);
    // The bank is already part of the pixels drawn, so a change means painting each tile again.
    mark_background_dirty();
}

void c1942_flipscreen_w(uint32_t, uint32_t data) {
    const uint8_t flip = data & 0x80;
    if (flip == c1942_flipscreen) return;
    c1942_flipscreen = flip;
    mark_background_dirty();
}

void c1942_draw_screen(Bitmap* bitmap, int32_t) {
    if (!background || !bg_dirty || !videoram || !colorram || !spriteram || !c1942_scroll) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = c1942_flipscreen != 0;

    for (int32_t a = c1942_bgvideoram_size - 1; a >= 0; a--) {
        // Testing bit 4 first skips the attribute bytes and keeps a + 16 inside the RAM. Offset
        // 0x45 is column 2, row 5, with its attribute at 0x55, and is drawn at x 32, y 80.
        if ((a & 0x10) || !(bg_dirty[a] || bg_dirty[a + 16])) continue;
        bg_dirty[a] = bg_dirty[a + 16] = 0;
        const uint8_t v = c1942_bgvideoram[a + 16];
        const uint32_t code = c1942_bgvideoram[a] + 256u * (v >> 7);
        const uint32_t colour = (v & 0x1Fu) | (static_cast<uint32_t>(c1942_palette_bank) << 5);
        int flipx = (v >> 5) & 1, flipy = (v >> 6) & 1;
        int column = a / 32, row = a & 0x0F;
        if (flip) {
            flipx = !flipx, flipy = !flipy;
            column = 31 - column, row = 15 - row;
        }
        drawgfx(background, Machine->gfx[1], code, colour, flipx, flipy, 16 * column, 16 * row, nullptr,
                TRANSPARENCY_OPAQUE, 0);
        c1942_tiles_drawn++;
    }

    // At scroll 32 the screen shows background pixels 32-287. Flipped, the offset is 288, which in
    // a 512-pixel wrap shows 224-479, the mirror image of the same strip.
    int scroll = -(c1942_scroll[0] + 256 * c1942_scroll[1]);
    if (flip) scroll = 256 - scroll;
    bitmap_blit_scrolled(bitmap, background, 1, &scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    // Runs from the end down, so the sprite at offset 0 is drawn last and lies on top.
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        // The code is put together from two bytes: s[0] = 0x85 with bit 5 of a set gives 5 + 128 +
        // 256 = 389.
        const uint32_t code = (s[0] & 0x7Fu) + 128u * ((a >> 5) & 1) + 256u * (s[0] >> 7);
        // Bit 4 lets a sprite slide off the left edge: 0xF8 becomes -8.
        int x = s[3] - 256 * ((a >> 4) & 1);
        int y = s[2];
        // Tiles in the stack minus one: the values 0, 1, 2, 3 give 1, 2, 4 and 4 tiles with
        // consecutive codes.
        int n = a >> 6;
        if (n == 2) n = 3;
        int step = 16;
        if (flip) {
            x = 240 - x;
            y = 240 - y;
            step = -16;
        }
        for (int i = n; i >= 0; i--)
            drawgfx(bitmap, Machine->gfx[2], code + static_cast<uint32_t>(i), a & 0x0Fu, flip, flip, x, y + i * step,
                    &visible, TRANSPARENCY_ONE_PEN, 15);
    }

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        // Code 0x30 is not drawn, so the layers below show through; in other characters pen 0 does
        // the same.
        if (videoram[i] == 0x30) continue;
        const uint8_t c = colorram[i];
        int column = i & 31, row = i / 32;
        if (flip) column = 31 - column, row = 31 - row;
        drawgfx(bitmap, Machine->gfx[0], videoram[i] + 256u * (c >> 7), c & 0x3Fu, flip, flip, 8 * column, 8 * row,
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
