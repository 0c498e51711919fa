// Popeye board video: see the header.
#include "boardvideo/popeye.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Builds each frame from a block background, a character layer and sprites. Writes to the
// background RAM set one flag per changed byte, and popeye_video_update turns flagged bytes into
// blocks in a private bitmap. Horizontal scroll chooses the picture: at zero the characters are
// the opaque base and the sprites lie on them, otherwise the background is the base and the
// characters go on top of the sprites. popeye_background_size must be set before
// popeye_video_start, which sizes the flags from it.
uint8_t* popeye_scroll = nullptr;
uint8_t* popeye_palette_register = nullptr;
uint8_t* popeye_background_ram = nullptr;
int32_t popeye_background_size = 0;
uint8_t* popeye_background_dirty = nullptr;

namespace {

Bitmap* background = nullptr;
// The scroll registers are bytes, so -1 matches neither and the first update marks the whole
// visible area for the host.
int32_t last_scroll_x = -1, last_scroll_y = -1;  // outlive games

int bit(uint8_t v, int n) { return (v >> n) & 1; }

uint8_t palette_register() { return popeye_palette_register ? *popeye_palette_register : 0; }

// A palette bank change alters how cells look without altering their bytes, so the flags have to
// be set by hand.
void mark_everything_dirty() {
    generic_mark_all_dirty();
    if (popeye_background_dirty) std::memset(popeye_background_dirty, 1, static_cast<size_t>(popeye_background_size));
}

void free_background() {
    if (background) host_bitmap_free(background);
    background = nullptr;
    std::free(popeye_background_dirty);
    popeye_background_dirty = nullptr;
}

// Dirty cells only into the temporary bitmap (their flags cleared), or every
// cell straight onto the screen (the flags kept for the temporary bitmap).
void draw_characters(Bitmap* dest, bool dirty_only, int transparency) {
    const ClipRect& visible = Machine->drv->visible_area;
    // Rows start 16 pixels up, which puts cells 0-31 above the bitmap: cell 32 lands at (0, 0) and
    // cell 65 at (16, 16).
    for (int cell = videoram_size - 1; cell >= 0; cell--) {
        if (dirty_only) {
            if (!video_dirty_cells[cell]) continue;
            video_dirty_cells[cell] = 0;
        }
        drawgfx(dest, Machine->gfx[0], videoram[cell], colorram[cell], 0, 0, 16 * (cell & 31),
                16 * ((cell >> 5) & 31) - 16, &visible, transparency, 0);
    }
}

}  // namespace

void popeye_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // The weights add up to 0x94 for red and green and 0x78 for blue, so these 32 background
    // colours stay darker than the character and sprite colours below.
    for (int i = 0; i < 32; i++) {
        const uint8_t p = color_prom[i];
        *palette++ = static_cast<uint8_t>(0x1C * bit(p, 0) + 0x31 * bit(p, 1) + 0x47 * bit(p, 2));
        *palette++ = static_cast<uint8_t>(0x1C * bit(p, 3) + 0x31 * bit(p, 4) + 0x47 * bit(p, 5));
        *palette++ = static_cast<uint8_t>(0x31 * bit(p, 6) + 0x47 * bit(p, 7));
    }
    for (int i = 0; i < 16; i++) {
        const uint8_t p = color_prom[0x20 + i];
        *palette++ = static_cast<uint8_t>(0x21 * bit(p, 0) + 0x47 * bit(p, 1) + 0x97 * bit(p, 2));
        *palette++ = static_cast<uint8_t>(0x21 * bit(p, 3) + 0x47 * bit(p, 4) + 0x97 * bit(p, 5));
        *palette++ = static_cast<uint8_t>(0x47 * bit(p, 6) + 0x97 * bit(p, 7));
    }
    // Each sprite colour is split over two PROM halves 0x100 apart, and green straddles them: its
    // lowest bit is bit 3 of the first, its upper two are bits 0 and 1 of the second.
    for (int k = 0; k < 256; k++) {
        const uint8_t a = color_prom[0x40 + k], b = color_prom[0x140 + k];
        *palette++ = static_cast<uint8_t>(0x21 * bit(a, 0) + 0x47 * bit(a, 1) + 0x97 * bit(a, 2));
        *palette++ = static_cast<uint8_t>(0x21 * bit(a, 3) + 0x47 * bit(b, 0) + 0x97 * bit(b, 1));
        *palette++ = static_cast<uint8_t>(0x47 * bit(b, 2) + 0x97 * bit(b, 3));
    }
    // Pen 0 of every character colour maps to palette entry 0 and pen 1 to entry 32 plus the
    // colour, just after the 32 background colours.
    for (int l = 0; l < 16; l++) {
        colortable[2 * l] = 0;
        colortable[2 * l + 1] = static_cast<uint16_t>(32 + l);
    }
    for (int m = 0; m < 256; m++) colortable[32 + m] = static_cast<uint16_t>(48 + m);
}

int32_t popeye_video_start() {
    if (generic_vh_start() != 0) return 1;
    if (popeye_background_size > 0)
        popeye_background_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(popeye_background_size)));
    background = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height,
                                   Machine->scrbitmap ? Machine->scrbitmap->depth : 8);
    // Either allocation may have failed alone. free_background copes with null pointers, so one
    // path undoes both, and the generic video is shut down as well.
    if (!popeye_background_dirty || !background) {
        free_background();
        generic_vh_shutdown();
        return 1;
    }
    std::memset(popeye_background_dirty, 1, static_cast<size_t>(popeye_background_size));
    return 0;
}

void popeye_video_stop() {
    free_background();
    generic_vh_shutdown();
}

// Bit 7 picks the nibble: set, the high one (the block's bottom rows).
void popeye_background_w(uint32_t offset, uint32_t data) {
    if (!popeye_background_ram || offset >= static_cast<uint32_t>(popeye_background_size)) return;
    // The other nibble is kept: with 0x35 stored, data 0x87 gives 0x75 and data 0x07 gives 0x37.
    uint8_t& b = popeye_background_ram[offset];
    const uint8_t v = (data & 0x80) ? static_cast<uint8_t>((b & 0x0F) | (data & 0x0F) << 4)
                                    : static_cast<uint8_t>((b & 0xF0) | (data & 0x0F));
    if (v == b) return;
    b = v;
    if (popeye_background_dirty) popeye_background_dirty[offset] = 1;
}

void popeye_palette_reg_w(uint32_t, uint32_t data) {
    if (!popeye_palette_register) return;
    // Bit 3 alone selects the background bank. The sprite bits are read afresh each frame and need
    // no redraw. The test compares with the old value, so it must come before the store.
    if ((data ^ *popeye_palette_register) & 0x08) mark_everything_dirty();
    *popeye_palette_register = static_cast<uint8_t>(data);
}

void popeye_video_update(Bitmap* bitmap, int32_t) {
    if (!background || !popeye_background_ram || !popeye_background_dirty || !video_temp_bitmap || !videoram ||
        !colorram || !popeye_scroll)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint32_t bank = (palette_register() & 0x08) ? 16 : 0;
    // The first and last two rows of 64 blocks are left out; block 128 is the first one drawn, at
    // y = 0.
    for (int n = popeye_background_size - 129; n >= 128; n--) {
        if (!popeye_background_dirty[n]) continue;
        popeye_background_dirty[n] = 0;
        const int x = (n & 63) * 8, y = (n >> 6) * 8 - 16;
        // Blocks that are not wholly inside the visible area are dropped, so the pixel loop needs
        // no clipping.
        if (x < visible.min_x || x + 7 > visible.max_x || y < visible.min_y || y + 7 > visible.max_y) continue;
        const uint32_t top = Machine->pens[(popeye_background_ram[n] & 0x0F) + bank];
        const uint32_t bottom = Machine->pens[(popeye_background_ram[n] >> 4) + bank];
        for (int row = 0; row < 8; row++)
            for (int col = 0; col < 8; col++) pixel_plot_current(background, x + col, y + row, row < 4 ? top : bottom);
    }
    const int sx = popeye_scroll[0], sy = popeye_scroll[1];
    if (sx != last_scroll_x || sy != last_scroll_y) {
        host_dirty_mark(visible.min_x, visible.min_y, visible.max_x, visible.max_y, 0);
        last_scroll_x = sx;
        last_scroll_y = sy;
    }
    if (sx != 0) {
        // One scroll step moves the picture two pixels: x = 200 and y = 250 place it at (0, 12).
        bitmap_blit(bitmap, background, 0, 0, 400 - 2 * sx, 512 - 2 * sy, &visible, TRANSPARENCY_OPAQUE, 0);
    } else {
        draw_characters(video_temp_bitmap, true, TRANSPARENCY_OPAQUE);
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    if (spriteram) {
        const uint8_t pal = palette_register();
        for (int offs = 0; offs + 3 < spriteram_size; offs += 4) {
            const uint8_t* s = spriteram + offs;
            if (s[0] == 0) continue;
            // The nine code bits are gathered from two bytes and then inverted: s[2] = 0x05 with
            // s[3] = 0x10 gives 0x085, and so code 0x17A.
            const uint32_t code = ((s[2] & 0x7Fu) + bit(s[3], 4) * 0x80u + bit(s[3], 2) * 0x100u) ^ 0x1FFu;
            const uint32_t colour = static_cast<uint32_t>(((pal << 3) & 0x38) + (s[3] & 7));
            drawgfx(bitmap, Machine->gfx[1], code, colour, bit(s[2], 7), bit(s[3], 3), 2 * s[0] - 7, 496 - 2 * s[1],
                    &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }
    // Drawing straight to the screen leaves the dirty flags set, so the temporary bitmap catches
    // up once the scroll returns to zero.
    if (sx != 0) draw_characters(bitmap, false, TRANSPARENCY_ONE_PEN);
}

void popeye_video_reset_for_test() { last_scroll_x = last_scroll_y = -1; }
