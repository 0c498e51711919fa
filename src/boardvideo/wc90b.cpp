// Euro League board video: see the header.
//
// Pen 15 of the layer colours is the shared see-through pen: the fore and
// text bitmaps are copied with it left out. Sprites leave pen 15 undrawn.
#include "boardvideo/wc90b.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Two tile layers and a text layer are cached in bitmaps and repainted where their dirty flags are
// set. The draw routine marks the colours in use, applies the palette, and then alternates layers
// and sprite classes from back to front, so the order of its calls decides what covers what.
// Graphics set 0 holds the text, sets 1-8 the fore banks, 9-16 the back banks and 17 the sprites.
// Layer sizes must be set before the start routine and not change until the stop.
uint8_t* wc90b_fore_attrs = nullptr;
uint8_t* wc90b_fore_codes = nullptr;
int32_t wc90b_fore_size = 0;
uint8_t* wc90b_back_attrs = nullptr;
uint8_t* wc90b_back_codes = nullptr;
int32_t wc90b_back_size = 0;
uint8_t* wc90b_scroll[8] = {};

namespace {

uint8_t* fore_dirty = nullptr;
uint8_t* back_dirty = nullptr;
Bitmap* fore_bitmap = nullptr;
Bitmap* back_bitmap = nullptr;

// Attribute and code RAM of a layer pass the same flag array, as either byte changes the cell.
// Equal data is dropped before the flag is set, and a null flag array still lets the byte be
// stored.
void store(uint8_t* ram, uint8_t* dirty, int32_t size, uint32_t offset, uint32_t data) {
    if (!ram || offset >= static_cast<uint32_t>(size) || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (dirty) dirty[offset] = 1;
}

// Reads outside the layer, or with no RAM attached, give 0.
uint32_t fetch(const uint8_t* ram, int32_t size, uint32_t offset) {
    return ram && offset < static_cast<uint32_t>(size) ? ram[offset] : 0;
}

// The tile bank of a layer attribute: bits 0-1 and bit 3.
int bank(uint8_t attr) { return (attr & 3) | ((attr >> 1) & 4); }

// The mask has one bit per pen. With no pen table all 16 are assumed in use, and an absent or
// empty set contributes none.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : 0xFFFFu;
}

// This has to run before the palette is applied. The bank selects the graphics set here exactly as
// in the redraw; if the two differed, the marks would describe the wrong tiles.
void mark_colours() {
    if (!colors_in_use) return;
    uint32_t groups[64] = {};
    for (int32_t j = 0; j < wc90b_back_size; j++)
        groups[48 + (wc90b_back_attrs[j] >> 4)] |= usage(Machine->gfx[9 + bank(wc90b_back_attrs[j])], wc90b_back_codes[j]);
    for (int32_t j = 0; j < wc90b_fore_size; j++)
        groups[32 + (wc90b_fore_attrs[j] >> 4)] |= usage(Machine->gfx[1 + bank(wc90b_fore_attrs[j])], wc90b_fore_codes[j]);
    for (int32_t j = 0; j < videoram_size; j++)
        groups[16 + (colorram[j] >> 4)] |= usage(Machine->gfx[0], ((colorram[j] << 8) & 0x7FFu) | videoram[j]);
    // Entries with a y byte of 16 or less are passed over, as they are when sprites are drawn.
    if (spriteram)
        for (int32_t o = 0; o + 7 < spriteram_size; o += 8)
            if (spriteram[o + 1] > 16) groups[spriteram[o + 4] >> 4] |= 0xFFFE;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    const int total = Machine->drv->total_colors;
    for (int g = 0; g < 64 && 16 * g + 15 < total; g++) {
        const int see_through = g < 16 ? 0 : 15;
        for (int p = 0; p < 16; p++) {
            uint8_t m = 0;
            // The see-through pen is marked for any group in use, even if none of its tiles
            // contains that pen. A group with an empty mask gets 0 for all its pens.
            if (groups[g] && p == see_through)
                m = USED | COLOR_USE_TRANSPARENT;
            else if (groups[g] >> p & 1)
                m = USED;
            colors_in_use[16 * g + p] = m;
        }
    }
}

// The bank chooses a graphics set and is not added to the code: attribute 0x0A is bank 6, so a
// back cell uses set 15 and its code stays within 0-255. All flags are scanned on each call,
// whatever was written.
void redraw(const uint8_t* attrs, const uint8_t* codes, uint8_t* dirty, int32_t size, Bitmap* bitmap, int first_set) {
    for (int32_t j = size - 1; j >= 0; j--) {
        if (!dirty[j]) continue;
        dirty[j] = 0;
        drawgfx(bitmap, Machine->gfx[first_set + bank(attrs[j])], codes[j], attrs[j] >> 4u, 0, 0, 16 * (j & 63),
                16 * (j >> 6), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

// Takes the byte pair at lo and lo + 1, low byte first. Pairs 0 and 2 are the fore layer's x and
// y, 4 and 6 the back layer's.
int scroll(int lo, int mask) {
    const uint8_t* a = wc90b_scroll[lo];
    const uint8_t* b = wc90b_scroll[lo + 1];
    return (a ? *a : 0) + 256 * ((b ? *b : 0) & mask);
}

void draw_sprites(Bitmap* bitmap, int cls) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Rounding down to 8 ignores an incomplete last entry: with 20 bytes the walk starts at offset
    // 8. Going backwards leaves the lower entries on top.
    for (int32_t o = (spriteram_size & ~7) - 8; o >= 0; o -= 8) {
        const uint8_t* s = spriteram + o;
        // The top two bits of byte 3 count against the class: 3 is class 0, in front of the text,
        // and 1 is class 2, behind the fore layer. Value 0 gives class 3, which no pass asks for.
        if (3 - (s[3] >> 6) != cls || s[1] <= 16) continue;
        // The code joins six bits of byte 3 with the upper six of byte 0, whose low two bits are
        // the flips: bytes 0x45 and 0x0B give tile 322, flipped both ways. The y byte counts
        // upwards, so 100 puts the sprite at 140.
        drawgfx(bitmap, Machine->gfx[17], (s[3] & 0x3Fu) * 64 + (s[0] >> 2), s[4] >> 4u, s[0] & 1, (s[0] >> 1) & 1, s[2],
                240 - s[1], &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

uint32_t wc90b_fore_attr_r(uint32_t offset) { return fetch(wc90b_fore_attrs, wc90b_fore_size, offset); }
uint32_t wc90b_fore_code_r(uint32_t offset) { return fetch(wc90b_fore_codes, wc90b_fore_size, offset); }
uint32_t wc90b_back_attr_r(uint32_t offset) { return fetch(wc90b_back_attrs, wc90b_back_size, offset); }
uint32_t wc90b_back_code_r(uint32_t offset) { return fetch(wc90b_back_codes, wc90b_back_size, offset); }
void wc90b_fore_attr_w(uint32_t offset, uint32_t data) {
    store(wc90b_fore_attrs, fore_dirty, wc90b_fore_size, offset, data);
}
void wc90b_fore_code_w(uint32_t offset, uint32_t data) {
    store(wc90b_fore_codes, fore_dirty, wc90b_fore_size, offset, data);
}
void wc90b_back_attr_w(uint32_t offset, uint32_t data) {
    store(wc90b_back_attrs, back_dirty, wc90b_back_size, offset, data);
}
void wc90b_back_code_w(uint32_t offset, uint32_t data) {
    store(wc90b_back_codes, back_dirty, wc90b_back_size, offset, data);
}

int32_t wc90b_video_start() {
    if (generic_vh_start() != 0) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    if (wc90b_fore_size > 0) fore_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(wc90b_fore_size)));
    if (wc90b_back_size > 0) back_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(wc90b_back_size)));
    // Without flags no bitmap is requested, so the test below also catches a layer of size 0 or a
    // failed flag allocation.
    fore_bitmap = fore_dirty ? host_bitmap_alloc(4 * w, 2 * h, depth) : nullptr;
    back_bitmap = back_dirty ? host_bitmap_alloc(4 * w, 2 * h, depth) : nullptr;
    // The bitmap held so far is released first; the text map is 64 characters, or 512 pixels, wide
    // and needs the larger one.
    host_bitmap_free(video_temp_bitmap);
    video_temp_bitmap = host_bitmap_alloc(2 * w, h, depth);
    if (!fore_bitmap || !back_bitmap || !video_temp_bitmap) {
        wc90b_video_stop();
        return 1;
    }
    // Nothing has been painted into the new bitmaps, so each cell must be drawn on the first
    // frame.
    std::memset(fore_dirty, 1, static_cast<size_t>(wc90b_fore_size));
    std::memset(back_dirty, 1, static_cast<size_t>(wc90b_back_size));
    return 0;
}

// Also serves as the clean-up of a failed start, when some of these may not have been allocated.
void wc90b_video_stop() {
    host_bitmap_free(fore_bitmap);
    fore_bitmap = nullptr;
    host_bitmap_free(back_bitmap);
    back_bitmap = nullptr;
    std::free(fore_dirty);
    fore_dirty = nullptr;
    std::free(back_dirty);
    back_dirty = nullptr;
    generic_vh_shutdown();
}

void wc90b_draw_screen(Bitmap* bitmap, int32_t) {
    if (!fore_bitmap || !back_bitmap || !video_temp_bitmap || !video_dirty_cells || !videoram || !colorram ||
        !wc90b_fore_attrs || !wc90b_fore_codes || !wc90b_back_attrs || !wc90b_back_codes)
        return;
    mark_colours();
    // Painted cells keep their old pens after a palette change, so the text and both layers are
    // flagged in full.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        std::memset(fore_dirty, 1, static_cast<size_t>(wc90b_fore_size));
        std::memset(back_dirty, 1, static_cast<size_t>(wc90b_back_size));
    }
    const ClipRect& visible = Machine->drv->visible_area;
    // Each layer is repainted just before its copy, so writes made since the last frame show at
    // once.
    redraw(wc90b_back_attrs, wc90b_back_codes, back_dirty, wc90b_back_size, back_bitmap, 9);
    int sx = -scroll(4, 3), sy = -scroll(6, 1);
    bitmap_blit_scrolled(bitmap, back_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);
    draw_sprites(bitmap, 2);
    redraw(wc90b_fore_attrs, wc90b_fore_codes, fore_dirty, wc90b_fore_size, fore_bitmap, 1);
    sx = -scroll(0, 3), sy = -scroll(2, 1);
    bitmap_blit_scrolled(bitmap, fore_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_ONE_PEN, transparent_platform_pen);
    draw_sprites(bitmap, 1);
    for (int32_t j = videoram_size - 1; j >= 0; j--) {
        if (!video_dirty_cells[j]) continue;
        video_dirty_cells[j] = 0;
        drawgfx(video_temp_bitmap, Machine->gfx[0], ((colorram[j] << 8) & 0x7FFu) | videoram[j], colorram[j] >> 4u, 0, 0,
                8 * (j & 63), 8 * (j >> 6), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    // The text is copied without scroll, so just the part of its wide bitmap that lies under the
    // visible area appears.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_PEN, transparent_platform_pen);
    draw_sprites(bitmap, 0);
}
