// Solomon's Key board video: see the header.
//
// Pen 0 of every foreground colour is the shared see-through pen, so the
// foreground bitmap is copied over the background with that pen left out.
#include "boardvideo/solomon.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Keeps two tile layers in off-screen bitmaps and redraws only cells whose dirty flag is set, then
// composes background, foreground and sprites. Background writes set flags in bg_dirty, while the
// foreground relies on the generic video code's flags and bitmap. A flip or palette change marks
// both layers whole. solomon_video_start must succeed before anything is drawn, and
// solomon_video_stop releases what it allocated.
uint8_t* solomon_bg_codes = nullptr;
uint8_t* solomon_bg_attrs = nullptr;
int32_t solomon_flip = 0;
int32_t solomon_bg_cells_drawn = 0;

namespace {

uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;

void mark_bg_dirty() {
    if (bg_dirty && videoram_size > 0) std::memset(bg_dirty, 1, static_cast<size_t>(videoram_size));
}

void store(uint8_t* ram, uint32_t offset, uint32_t data) {
    // An unchanged byte costs no redraw. The bound matches the length of bg_dirty, which has one
    // flag per cell.
    if (!ram || offset >= static_cast<uint32_t>(videoram_size) || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty) bg_dirty[offset] = 1;
}

}  // namespace

void solomon_bg_code_w(uint32_t offset, uint32_t data) { store(solomon_bg_codes, offset, data); }
void solomon_bg_attr_w(uint32_t offset, uint32_t data) { store(solomon_bg_attrs, offset, data); }

void solomon_flip_w(uint32_t, uint32_t data) {
    const int32_t flip = static_cast<int32_t>(data & 1);
    if (flip == solomon_flip) return;
    solomon_flip = flip;
    // Flip is baked into the cached pixels, so both layers must be redrawn in full.
    generic_mark_all_dirty();
    mark_bg_dirty();
}

int32_t solomon_video_start() {
    if (generic_vh_start() != 0) return 1;
    if (videoram_size > 0) bg_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = bg_dirty ? host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth) : nullptr;
    if (!bg_bitmap) {
        // Also releases the generic video state and the flags if only the bitmap allocation
        // failed.
        solomon_video_stop();
        return 1;
    }
    // The new flags are uninitialised memory; setting them all makes the first frame draw every
    // cell.
    mark_bg_dirty();
    if (colors_in_use)
        for (int c = 0; c < 128; c += 16)
            colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    return 0;
}

void solomon_video_stop() {
    host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    std::free(bg_dirty);
    bg_dirty = nullptr;
    generic_vh_shutdown();
}

void solomon_draw_screen(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !bg_bitmap || !solomon_bg_codes ||
        !solomon_bg_attrs)
        return;
    // Cached cells hold pixels made with the old palette, so this comes before the redraw loops.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        mark_bg_dirty();
    }
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = solomon_flip;
    // Cell 33 is column 1, row 1 and lands at (8, 8); flipped, it lands at (240, 240).
    auto place = [flip](int32_t i, int& x, int& y) {
        int k = i & 31, r = i >> 5;
        if (flip) k = 31 - k, r = 31 - r;
        x = 8 * k, y = 8 * r;
    };
    for (int32_t i = 0; i < videoram_size; i++) {
        if (!bg_dirty[i]) continue;
        bg_dirty[i] = 0;
        solomon_bg_cells_drawn++;
        const uint8_t a = solomon_bg_attrs[i];
        int x, y;
        place(i, x, y);
        // Attribute bits 0-2 extend the code, bits 4-6 are the colour, bit 7 mirrors x and bit 3
        // mirrors y. Attribute 0x92 with code 0x34 is tile 0x234, colour 1, mirrored in x. The
        // screen flip inverts both mirrors.
        drawgfx(bg_bitmap, Machine->gfx[1], ((a << 8) & 0x7FFu) | solomon_bg_codes[i], (a >> 4) & 7u,
                ((a >> 7) & 1) ^ flip, ((a >> 3) & 1) ^ flip, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t c = colorram[i];
        int x, y;
        place(i, x, y);
        // The code and colour bits are laid out as in the background, but tiles have no mirror
        // bits of their own: 0x35 adds 0x500 and selects colour 3.
        drawgfx(video_temp_bitmap, Machine->gfx[0], ((c << 8) & 0x7FFu) | videoram[i], (c >> 4) & 7u, flip, flip, x,
                y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_PEN, transparent_platform_pen);

    if (!spriteram) return;
    // The size is rounded down to whole four-byte records. Going backwards leaves the lowest
    // record on top.
    for (int32_t offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        int x = s[3], y = 241 - s[2];
        int fx = (s[1] >> 6) & 1, fy = (s[1] >> 7) & 1;
        // Flipping mirrors y about 240: a stored 100 is drawn at 141 normally and at 99 when
        // flipped.
        if (flip) {
            x = 240 - s[3];
            y = s[2] - 1;
            fx = !fx;
            fy = !fy;
        }
        drawgfx(bitmap, Machine->gfx[2], s[0] + 256u * ((s[1] >> 4) & 1), (s[1] >> 1) & 7u, fx, fy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

void solomon_video_reset_state() {
    solomon_flip = 0;
    solomon_bg_cells_drawn = 0;
}
