// City Connection board: inputs by cabinet side, the background register,
// line colours, colour marking and the frame.
#include "boardvideo/citycon.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Draws a scrolled background, a character layer and sprites each frame, keeping the first two in
// cached bitmaps four screens wide. Register writes select the image, the flip or a line colour
// and raise redraw flags; citycon_video_update then marks the colours, applies the palette,
// repaints what is flagged and copies the caches to the screen with their scroll. The scroll bytes
// are read at update time, so scrolling alone redraws no tiles. citycon_video_start must succeed
// before the first update, which uses the background bitmap without a null check.
uint8_t* citycon_charlookup = nullptr;
uint8_t* citycon_scroll = nullptr;

namespace {

constexpr int IMAGES = 12;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;

int bg_image = 0;
int flip = 0;
bool bg_dirty = true;
bool line_dirty[32] = {};
Bitmap* bg_bitmap = nullptr;
int cells_redrawn = 0;

// The image's tile map and colour codes in region 0x8C, or null for the
// numbers past the twelfth.
const uint8_t* image_map(int image) {
    if (image >= IMAGES) return nullptr;
    const uint8_t* base = memory_region_base(MEMREGION_GFX4);
    // Twelve maps of 0x1000 bytes fill 0x0000-0xBFFF and the 256-byte colour tables follow, so
    // this one size test covers both. tile_colour has no check of its own: call it only after this
    // function has returned a map.
    if (!base || memory_region_size(MEMREGION_GFX4) < 0xC000 + 256 * IMAGES) return nullptr;
    return base + 0x1000 * image;
}
uint8_t tile_colour(int image, uint8_t tile) { return memory_region_base(MEMREGION_GFX4)[0xC000 + 256 * image + tile] & 15; }

int scroll_value() { return citycon_scroll ? (citycon_scroll[0] << 8 | citycon_scroll[1]) : 0; }

// Flags the colours in use: sprites from 0, backgrounds from 256, characters from 512. It must run
// before palette_apply_changes, which works from these flags.
void mark_colors() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    if (const uint8_t* map = image_map(bg_image)) {
        for (int n = 0; n < 0x1000; n++) {
            const int c = tile_colour(bg_image, map[n]);
            for (int p = 0; p < 16; p++) colors_in_use[256 + 16 * c + p] = USED;
        }
    }
    if (citycon_charlookup) {
        for (int s = 0; s < 256; s++) {
            const int k = citycon_charlookup[s] % 32;
            // Characters are drawn opaque into their cache, so pen 0 has to be flagged transparent
            // for the later copy to drop it and let the background through.
            colors_in_use[512 + 4 * k] = USED | COLOR_USE_TRANSPARENT;
            for (int p = 1; p < 4; p++) colors_in_use[512 + 4 * k + p] = USED;
        }
    }
    for (int offs = 0; spriteram && offs + 4 <= spriteram_size; offs += 4) {
        const int c = spriteram[offs + 2] & 15;
        for (int p = 1; p < 16; p++) colors_in_use[16 * c + p] = USED;
    }
}

}  // namespace

uint32_t citycon_in_r(uint32_t) { return read_input_port(flip ? 1 : 0); }

void citycon_background_w(uint32_t, uint32_t data) {
    const int image = static_cast<int>((data >> 4) & 15);
    if (image != bg_image) {
        bg_image = image;
        bg_dirty = true;
        if (image >= IMAGES) logerror("background image %d does not exist: the backdrop shows\n", image);
    }
    const int f = static_cast<int>(data & 1);
    if (f != flip) {
        flip = f;
        // Flipping mirrors the position of each cached tile, so both caches are stale, not just
        // the screen copy.
        generic_mark_all_dirty();
        bg_dirty = true;
    }
    if (data & 0x0E) logerror("background register = %02x\n", data & 0xFF);
}

void citycon_charlookup_w(uint32_t offset, uint32_t data) {
    if (!citycon_charlookup || offset > 0xFF || citycon_charlookup[offset] == static_cast<uint8_t>(data)) return;
    citycon_charlookup[offset] = static_cast<uint8_t>(data);
    line_dirty[offset >> 3] = true;
}

int32_t citycon_video_start() {
    const int w = 4 * Machine->drv->screen_width, h = Machine->drv->screen_height;
    if (generic_vh_start_sized(w, h)) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = host_bitmap_alloc(w, h, depth);
    if (!bg_bitmap) {
        // Undoes the generic start, so a failed start leaves nothing allocated.
        generic_vh_shutdown();
        return 1;
    }
    bg_dirty = true;
    return 0;
}

void citycon_video_stop() {
    generic_vh_shutdown();
    if (bg_bitmap) host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
}

void citycon_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    mark_colors();
    // The caches hold mapped pens, so a change of mapping makes both of them stale.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        bg_dirty = true;
    }
    const int S = scroll_value();
    const ClipRect whole{0, bg_bitmap->width - 1, 0, bg_bitmap->height - 1};
    // 1. The background image, when it changed.
    if (bg_dirty) {
        bg_dirty = false;
        if (const uint8_t* map = image_map(bg_image)) {
            for (int n = 0; n < 0x1000; n++) {
                // Four pages of 32 x 32 tiles lie side by side: n = 0x425 is on page 1, giving
                // column 37, row 1.
                const int col = (n >> 10) * 32 + (n & 31), row = (n >> 5) & 31;
                drawgfx(bg_bitmap, Machine->gfx[3 + bg_image], map[n], tile_colour(bg_image, map[n]), flip, flip,
                        8 * (flip ? 127 - col : col), 8 * (flip ? 31 - row : row), &whole, TRANSPARENCY_OPAQUE, 0);
            }
        } else {
            bitmap_paint_rect(bg_bitmap, transparent_platform_pen, &whole);
        }
    }
    const int half = S >> 1;
    // The background moves one pixel for two of S. Flipped, page 0 sits at x 768-1023, and the
    // extra 256 carries it round to 0-255.
    const int bgx = flip ? half + 256 : -half;
    bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &bgx, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    // 2. Characters, a line at a time in their line's colour.
    cells_redrawn = 0;
    for (int n = 0; videoram && video_dirty_cells && citycon_charlookup && n < videoram_size; n++) {
        const int col = (n >> 10) * 32 + (n & 31), row = (n >> 5) & 31;
        if (!video_dirty_cells[n] && !line_dirty[row]) continue;
        video_dirty_cells[n] = 0;
        cells_redrawn++;
        const int x = 8 * (flip ? 127 - col : col), y = 8 * (flip ? 31 - row : row);
        for (int j = 0; j < 8; j++) {
            const int s = y + j;
            // The clip is one line high because each line has its own colour, so a cell takes
            // eight draws.
            const ClipRect line{x, x + 7, s, s};
            drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n], citycon_charlookup[flip ? 255 - s : s] % 32,
                    flip, flip, x, y, &line, TRANSPARENCY_OPAQUE, 0);
        }
    }
    int rows[32];
    // The first six of the 32 strips stay fixed as the top band. Flipped, that band is at the
    // bottom, in strips 26-31, and gets only the 256 that brings page 0 into view.
    for (int b = 0; b < 32; b++) rows[b] = flip ? (b < 26 ? S + 256 : 256) : (b < 6 ? 0 : -S);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, rows, 0, nullptr, &visible, TRANSPARENCY_ONE_PEN,
                         transparent_platform_pen);
    // 3. Sprites, the last entry first.
    for (int offs = spriteram_size - 4; spriteram && offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const int set = 1 + (s[1] >> 7);
        const int fx = flip ? (s[2] & 0x10) != 0 : (s[2] & 0x10) == 0;
        drawgfx(bitmap, Machine->gfx[set], s[1] & 0x7F, s[2] & 15, fx, flip, flip ? 240 - s[3] : s[3],
                flip ? s[0] - 1 : 239 - s[0], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // Cleared only after the whole loop, since the cells of a row on all four pages test the same
    // flag.
    std::memset(line_dirty, 0, sizeof line_dirty);
}

void citycon_reset_state() {
    bg_image = 0;
    flip = 0;
    bg_dirty = true;
    std::memset(line_dirty, 0, sizeof line_dirty);
    cells_redrawn = 0;
}

int citycon_cells_redrawn() { return cells_redrawn; }
