// Vigilante board: I/O and video.
#include "boardvideo/vigilant.h"

#include "boardsound/m72.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

// Composes the screen from a wide rear picture, a scrolled character layer and sprites, with a
// plainer update for the second board. Port handlers only record scroll, colour and enable values,
// which vigilant_vh_update reads on its next run. Both the rear picture and the characters are
// cached in bitmaps and redrawn when flagged or when the palette reports a change. The palette
// must therefore be settled before the layers are drawn, which fixes the order of steps in both
// updates. vigilant_vh_start has to come first, as it allocates the rear bitmap after the generic
// buffers.
uint8_t* vigilant_paletteram = nullptr;
int32_t vigilant_horiz_scroll = 0;
int32_t vigilant_rear_horiz_scroll = 0;
int32_t vigilant_rear_color = 0;
int32_t vigilant_rear_disable = 1;

namespace {

// Two banks of 0x400 bytes, each with red, green and blue pages of 0x100 bytes.
constexpr uint32_t PALETTE_SIZE = 0x800;
Bitmap* rear_bitmap = nullptr;
// Stays set while the rear picture is hidden, so the costly redraw waits until the picture is next
// shown.
bool rear_refresh = true;

// Moves a five-bit level to the top of the byte: 0x1F becomes 0xF8, and the upper three bits of
// the input fall away.
uint8_t gun8(uint8_t v) { return static_cast<uint8_t>(v << 3); }

// The rear picture: three pages of 256 lines of sixteen 32-pixel strips,
// colour 0 above line 128 and 1 below.
void draw_rear() {
    const GraphicsSet* g = Machine->gfx[2];
    if (!g || !rear_bitmap) return;
    // Strip numbers run on without a gap: sixteen per line and 4,096 per page, so the second page
    // starts at strip 4,096.
    uint32_t k = 0;
    for (int page = 0; page < 3; page++)
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < 512; x += 32)
                drawgfx(rear_bitmap, g, k++, y < 128 ? 0 : 1, 0, 0, 512 * page + x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
}

void rear_colours() {
    if (!vigilant_paletteram) return;
    const int c = vigilant_rear_color;
    for (int i = 0; i < 16; i++) {
        // The base colour selects a row of 16 in the second bank, and the lower half of the
        // picture uses the row 0x20 further on. With colour 0x0D the red bytes start at 0x4D0 for
        // colour 512 and at 0x4F0 for colour 528.
        const uint32_t o = 0x400 + 16u * static_cast<uint32_t>(c) + static_cast<uint32_t>(i);
        palette_change_color(512 + i, gun8(vigilant_paletteram[o]), gun8(vigilant_paletteram[o + 0x100]),
                             gun8(vigilant_paletteram[o + 0x200]));
        palette_change_color(528 + i, gun8(vigilant_paletteram[o + 0x20]), gun8(vigilant_paletteram[o + 0x120]),
                             gun8(vigilant_paletteram[o + 0x220]));
    }
}

// Dirty characters into the character bitmap; `kikcubic` picks that board's
// code and colour bits.
void draw_characters(bool kikcubic) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || !videoram || !video_dirty_cells || !video_temp_bitmap) return;
    const int cells = videoram_size / 2;
    for (int n = cells - 1; n >= 0; n--) {
        // A cell is two bytes, each with its own flag; either one triggers the redraw and both are
        // cleared together.
        if (!video_dirty_cells[2 * n] && !video_dirty_cells[2 * n + 1]) continue;
        video_dirty_cells[2 * n] = video_dirty_cells[2 * n + 1] = 0;
        const uint8_t b0 = videoram[2 * n], b1 = videoram[2 * n + 1];
        // The two boards swap the halves of the second byte. Bytes 0x34, 0x2C mean code 0x234 in
        // colour 12 here, but code 0xC34 in colour 2 for `kikcubic`.
        const uint32_t code = kikcubic ? b0 + 256u * (b1 & 15u) : b0 + 256u * (b1 >> 4);
        const uint32_t colour = kikcubic ? b1 >> 4 : b1 & 15u;
        drawgfx(video_temp_bitmap, g, code, colour, 0, 0, 8 * (n & 63), 8 * (n >> 6), nullptr, TRANSPARENCY_OPAQUE,
                0);
    }
}

void draw_sprites(Bitmap* bitmap, const ClipRect& clip) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g || !spriteram) return;
    for (int offs = 0; offs + 8 <= spriteram_size; offs += 8) {
        const uint8_t* s = spriteram + offs;
        const uint32_t code = s[4] + 256u * (s[5] & 15u);
        const int colour = s[0] & 15;
        const int sy = s[2] + 256 * (s[3] & 1), sx = s[6] + 256 * (s[7] & 1);
        // Two bits give a height of 1, 2, 4 or 8 elements with consecutive codes.
        const int h = 1 << ((s[5] >> 4) & 3);
        const int flipx = s[5] & 0x40, flipy = s[5] & 0x80;
        for (int i = 0; i < h; i++) {
            // A vertical flip must also reverse the order of the elements, since drawgfx turns
            // over only each one by itself.
            const uint32_t c = code + static_cast<uint32_t>(flipy ? h - 1 - i : i);
            drawgfx(bitmap, g, c, static_cast<uint32_t>(colour), flipx, flipy, sx, 384 - sy - 16 * h + 16 * i, &clip,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

}  // namespace

void irem_z80_select_bank(uint32_t bank) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    const uint32_t at = 0x10000 + bank * 0x4000;
    // The whole 0x4000 bytes must fit: bank 2 starts at 0x18000 and needs a region of at least
    // 0x1C000. A negative size is tested first because the cast would turn it into a huge one.
    if (!rom || size < 0 || at + 0x4000 > static_cast<uint32_t>(size)) {
        logerror("bank %u past the program region\n", bank);
        set_memory_bank(1, memory_ff_page(0x4000));
        return;
    }
    set_memory_bank(1, rom + at);
}

void vigilant_out2_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 2);
    coin_meter_w(1, data & 4);
}
void kikcubic_coin_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 0x10);
    coin_meter_w(1, data & 0x20);
}
void vigilant_bank_select_w(uint32_t, uint32_t data) { irem_z80_select_bank(data & 7); }

void vigilant_palette_w(uint32_t offset, uint32_t data) {
    if (!vigilant_paletteram || offset >= PALETTE_SIZE) return;
    vigilant_paletteram[offset] = static_cast<uint8_t>(data);
    // A write to any of the three pages rebuilds the full colour from its three bytes. Offset
    // 0x5D3 updates colour 0x1D3 from bytes 0x4D3, 0x5D3 and 0x6D3.
    const uint32_t bank = offset & 0x400, n = offset & 0xFF;
    palette_change_color(static_cast<int>((bank / 4) | n), gun8(vigilant_paletteram[bank + n]),
                         gun8(vigilant_paletteram[bank + n + 0x100]), gun8(vigilant_paletteram[bank + n + 0x200]));
}

void vigilant_horiz_scroll_w(uint32_t offset, uint32_t data) {
    // The nine-bit scroll arrives in two writes, and each keeps the part the other one set.
    if (offset == 0) vigilant_horiz_scroll = (vigilant_horiz_scroll & 0x100) | static_cast<int32_t>(data & 0xFF);
    else vigilant_horiz_scroll = (vigilant_horiz_scroll & 0xFF) | static_cast<int32_t>((data & 1) << 8);
}
void vigilant_rear_horiz_scroll_w(uint32_t offset, uint32_t data) {
    if (offset == 0)
        vigilant_rear_horiz_scroll = (vigilant_rear_horiz_scroll & 0x700) | static_cast<int32_t>(data & 0xFF);
    else
        vigilant_rear_horiz_scroll = (vigilant_rear_horiz_scroll & 0xFF) | static_cast<int32_t>((data & 7) << 8);
}
void vigilant_rear_color_w(uint32_t, uint32_t data) {
    // Holds 0 or 0x40, so test it for zero and not against 1.
    vigilant_rear_disable = static_cast<int32_t>(data & 0x40);
    vigilant_rear_color = static_cast<int32_t>(data & 0x0D);
}

int32_t vigilant_vh_start() {
    if (generic_vh_start()) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    rear_bitmap = host_bitmap_alloc(1536, 256, depth);
    // The generic buffers already exist here and must be released before reporting failure.
    if (!rear_bitmap) {
        generic_vh_shutdown();
        return 1;
    }
    rear_refresh = true;
    return 0;
}

void vigilant_vh_stop() {
    if (rear_bitmap) host_bitmap_free(rear_bitmap);
    rear_bitmap = nullptr;
    generic_vh_shutdown();
}

void vigilant_vh_update(Bitmap* bitmap, int32_t) {
    const bool rear_shown = !vigilant_rear_disable;
    // While the rear picture shows, the first pen of each of the eight colour groups from 256 on
    // is made transparent so that it can show through the characters. This has to precede
    // palette_apply_changes, which works from these marks.
    if (colors_in_use)
        for (int j = 0; j < 8; j++)
            colors_in_use[256 + 16 * j] =
                rear_shown ? COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT : COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    rear_colours();
    // After a palette change the cached bitmaps may hold outdated pens, so both are drawn anew.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        rear_refresh = true;
    }
    // The top 48 lines stay still; only the area below them scrolls.
    const ClipRect top{128, 383, 0, 47}, bottom{128, 383, 48, 255};
    if (rear_shown && rear_bitmap) {
        if (rear_refresh) {
            draw_rear();
            rear_refresh = false;
        }
        const int scroll = 506 - vigilant_rear_horiz_scroll;
        bitmap_blit_scrolled(bitmap, rear_bitmap, 1, &scroll, 0, nullptr, &bottom, TRANSPARENCY_OPAQUE, 0);
    }
    draw_characters(false);
    if (video_temp_bitmap) {
        const int zero = 0, scroll = -vigilant_horiz_scroll;
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &zero, 0, nullptr, &top, TRANSPARENCY_OPAQUE, 0);
        // Without a rear picture nothing has been drawn underneath, so the copy must be opaque to
        // cover the last frame.
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll, 0, nullptr, &bottom,
                             rear_shown ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE, transparent_platform_pen);
    }
    draw_sprites(bitmap, bottom);
    // Characters of colours 12-15 below line 40 again, over the sprites, pens 8-15 only.
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || !videoram) return;
    for (int n = 0; 2 * n + 1 < videoram_size; n++) {
        const uint8_t b0 = videoram[2 * n], b1 = videoram[2 * n + 1];
        const int colour = b1 & 15, row = n >> 6;
        if ((colour & 0x0C) != 0x0C || 8 * row <= 40) continue;
        // Positions wrap at the layer's width of 512. The lower limit of 121 keeps a character
        // whose last pixel column just reaches the clip edge at 128.
        const int x = (8 * (n & 63) - vigilant_horiz_scroll) & 0x1FF;
        if (x < 121 || x > 383) continue;
        drawgfx(bitmap, g, b0 + 256u * (b1 >> 4), static_cast<uint32_t>(colour), 0, 0, x, 8 * row, &bottom,
                TRANSPARENCY_PEN_MASK, 0xFF);
    }
}

// No rear picture, scroll or second character pass here, so the sprites stay on top of everything.
void kikcubic_vh_update(Bitmap* bitmap, int32_t) {
    if (palette_apply_changes()) generic_mark_all_dirty();
    draw_characters(true);
    const ClipRect& visible = Machine->drv->visible_area;
    if (video_temp_bitmap) {
        const int zero = 0;
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &zero, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    draw_sprites(bitmap, visible);
}

// Clears registers only; the bitmap and its refresh flag belong to the start and stop routines.
void vigilant_reset_state() {
    vigilant_horiz_scroll = vigilant_rear_horiz_scroll = vigilant_rear_color = 0;
    vigilant_rear_disable = 1;
}
