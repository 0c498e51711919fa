// Pinball Action board video: see the header.
//
// Pen 0 of every character colour is the shared see-through pen, so the
// character bitmap is copied over the sprites with that pen left out.
#include "boardvideo/pbaction.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Draws a background, sprites and a character layer on top, all moved by one horizontal scroll.
// Each layer has its own bitmap and one dirty flag per cell; a background write that changes a
// byte sets the flag, and pbaction_draw_screen redraws just the flagged cells before copying the
// bitmaps. A flip or a palette change flags every cell of both layers. pbaction_video_start must
// have allocated the background bitmap and flags, or nothing is drawn.
uint8_t* pbaction_bg_codes = nullptr;
uint8_t* pbaction_bg_attrs = nullptr;
int32_t pbaction_hscroll = 0;
int32_t pbaction_flip = 0;

namespace {

uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;

void mark_bg_dirty() {
    if (bg_dirty && videoram_size > 0) std::memset(bg_dirty, 1, static_cast<size_t>(videoram_size));
}

void store(uint8_t* ram, uint32_t offset, uint32_t data) {
    // Both background RAMs are taken to be videoram_size bytes long, and one flag serves the code
    // and the attribute of a cell.
    if (!ram || offset >= static_cast<uint32_t>(videoram_size) || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty) bg_dirty[offset] = 1;
}

}  // namespace

void pbaction_bg_code_w(uint32_t offset, uint32_t data) { store(pbaction_bg_codes, offset, data); }
void pbaction_bg_attr_w(uint32_t offset, uint32_t data) { store(pbaction_bg_attrs, offset, data); }

// The scroll runs from 3 for a written 0 down to -252 for 255.
void pbaction_hscroll_w(uint32_t, uint32_t data) { pbaction_hscroll = 3 - static_cast<int32_t>(data & 0xFF); }

void pbaction_flip_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == pbaction_flip) return;
    pbaction_flip = flip;
    // The stored bitmaps hold cells at their flipped places, so both layers must be drawn again.
    generic_mark_all_dirty();
    mark_bg_dirty();
}

int32_t pbaction_video_start() {
    if (generic_vh_start() != 0) return 1;
    if (videoram_size > 0) bg_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = bg_dirty ? host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth) : nullptr;
    if (!bg_bitmap) {
        // Stop also cleans up a half-finished start, since it frees whatever was allocated and
        // clears the pointers.
        pbaction_video_stop();
        return 1;
    }
    // The malloc leaves the flags undefined; setting them all makes the first frame draw the whole
    // background.
    mark_bg_dirty();
    if (colors_in_use)
        for (int c = 0; c < 128; c += 8)
            colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    return 0;
}

void pbaction_video_stop() {
    host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    std::free(bg_dirty);
    bg_dirty = nullptr;
    generic_vh_shutdown();
}

void pbaction_draw_screen(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !bg_bitmap || !pbaction_bg_codes ||
        !pbaction_bg_attrs)
        return;
    // Done before the cell loop, because the bitmaps hold pixels made with the old pens.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        mark_bg_dirty();
    }
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = pbaction_flip;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        int k = i & 31, r = i >> 5;
        // Cell 65 is column 1, row 2, drawn at (8, 16); flipped it goes to column 30, row 29, at
        // (240, 232).
        if (flip) k = 31 - k, r = 31 - r;
        if (video_dirty_cells[i]) {
            video_dirty_cells[i] = 0;
            const uint8_t a = colorram[i];
            drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] + 256u * ((a >> 4) & 3), a & 15u,
                    ((a >> 6) & 1) ^ flip, ((a >> 7) & 1) ^ flip, 8 * k, 8 * r, &visible, TRANSPARENCY_OPAQUE, 0);
        }
        if (bg_dirty[i]) {
            bg_dirty[i] = 0;
            const uint8_t a = pbaction_bg_attrs[i];
            // Attribute bits 4-6 all extend the code here, so unlike a character a background tile
            // has no x flip of its own.
            drawgfx(bg_bitmap, Machine->gfx[1], pbaction_bg_codes[i] + 256u * ((a >> 4) & 7), a & 15u, flip,
                    ((a >> 7) & 1) ^ flip, 8 * k, 8 * r, &visible, TRANSPARENCY_OPAQUE, 0);
        }
    }
    int scroll = pbaction_hscroll;
    bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    // A large sprite takes two entries: the one after it is not drawn.
    if (spriteram) {
        // Rounds the size down to whole entries and goes backwards, so lower entries are drawn
        // later and end up in front.
        for (int32_t offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
            if (offs > 0 && (spriteram[offs - 4] & 0x80)) continue;
            const uint8_t* s = spriteram + offs;
            const bool large = (s[0] & 0x80) != 0;
            int x = s[3];
            int y = (large ? 225 : 241) - s[2];
            int fx = (s[1] >> 6) & 1, fy = (s[1] >> 7) & 1;
            if (flip) {
                fx = !fx;
                fy = !fy;
                x = (large ? 224 : 240) - s[3];
                // y already holds the unflipped position, so this returns s[2] itself: for a large
                // sprite 225 - (225 - 100) = 100.
                y = (large ? 225 : 241) - y;
            }
            drawgfx(bitmap, Machine->gfx[large ? 3 : 2], s[0], s[1] & 15u, fx, fy, x + pbaction_hscroll, y, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll, 0, nullptr, &visible, TRANSPARENCY_ONE_PEN,
                         transparent_platform_pen);
}

// Sets the variables directly and flags no cells, unlike pbaction_flip_w.
void pbaction_video_reset_state() {
    pbaction_hscroll = 0;
    pbaction_flip = 0;
}
