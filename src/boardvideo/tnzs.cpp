// Video of The NewZealand Story boards: see the header.
//
// Object RAM: sprite s has its code at s, x at 0x200 + s, attribute at
// 0x1000 + s, colour and x bit 8 at 0x1200 + s; background entry e its code
// at 0x400 + e, attribute at 0x1400 + e, colour at 0x1600 + e. Entry e lies
// in column e / 32, row (e mod 32) / 2, half e mod 2.
#include "boardvideo/tnzs.h"

#include <algorithm>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// The background lives in sixteen column bitmaps of 32 x 256, where an entry is redrawn when its
// three bytes differ from the cached ones; the columns are then placed by the scroll RAM and the
// sprites drawn over them afresh. Whatever makes the painted pixels stale, such as a flip, a
// colour change or new bitmaps, has to empty the cache. tnzs_draw_screen_dynamic settles the
// palette first and then runs the plain draw. Nothing is drawn while one of the RAM pointers is
// null.
uint8_t* tnzs_objram = nullptr;
uint8_t* tnzs_vdesc_ram = nullptr;
uint8_t* tnzs_scrollram = nullptr;

namespace {

constexpr int COLUMNS = 16;
Bitmap* column[COLUMNS] = {};
int32_t cache[512];
// -1 equals neither flip state, so the first frame after a start empties the cache.
int last_flip = -1;
int32_t redraws = 0;

void empty_cache() {
    // Keys are 24-bit and never negative, so -1 matches none and forces a redraw.
    for (int32_t& k : cache) k = -1;
}

void free_columns() {
    for (Bitmap*& b : column) {
        host_bitmap_free(b);
        // The draw functions test column[0] to tell whether the video is running.
        b = nullptr;
    }
}

void draw_background(bool flip) {
    const GraphicsSet* gfx = Machine->gfx[0];
    for (int j = 0; j < COLUMNS; j++)
        for (int r = 0; r < 16; r++)
            for (int h = 0; h < 2; h++) {
                const int e = j * 32 + r * 2 + h;
                const uint8_t code = tnzs_objram[0x400 + e], attr = tnzs_objram[0x1400 + e],
                              colour = tnzs_objram[0x1600 + e];
                const int32_t key = colour << 16 | attr << 8 | code;
                if (cache[e] == key) continue;
                cache[e] = key;
                redraws++;
                // Flip reverses the rows and both mirrors, but the two halves keep their x. Column
                // 2, row 3, half 1 is entry 71, drawn at 16, 48, or at 16, 192 when flipped.
                int flipx = attr >> 7, flipy = (attr >> 6) & 1;
                if (flip) flipx ^= 1, flipy ^= 1;
                drawgfx(column[j], gfx, code + 256u * (attr & 0x1Fu), colour >> 3u, flipx, flipy, 16 * h,
                        flip ? 240 - 16 * r : 16 * r, nullptr, TRANSPARENCY_OPAQUE, 0);
            }
}

void place_columns(Bitmap* bitmap, bool flip) {
    const ClipRect& visible = Machine->drv->visible_area;
    const uint8_t* s = tnzs_scrollram;
    // A count of 1 stands for all 16 columns, and 0 for none.
    const auto count = [](uint8_t b) { return (b & 0x0F) == 1 ? 16 : b & 0x0F; };
    const int n = std::max(count(s[0x101]), count(s[0x181]));
    // Bit j is bit 8 of column j's x, gathered from two register pairs: x 0xF0 with its bit set
    // lies at -16.
    const int high = (s[0x102] | s[0x103] << 8) | (s[0x182] | s[0x183] << 8);
    for (int j = 0; j < n && j < COLUMNS; j++) {
        const int x = s[16 * j + 4] - 256 * ((high >> j) & 1);
        const int y = flip ? s[16 * j] - 255 : 1 - s[16 * j];
        // y lies between -255 and 1, so a second copy 256 lower fills the rest of the screen.
        // Scroll slot j shows column j ^ 8, which swaps the two halves of the map.
        for (int dy = 0; dy <= 256; dy += 256)
            bitmap_blit(bitmap, column[j ^ 8], 0, 0, x, y + dy, &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
}

void draw_sprites(Bitmap* bitmap, bool flip) {
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* gfx = Machine->gfx[0];
    // Sprite 0 is drawn last and so lies on top.
    for (int s = 511; s >= 0; s--) {
        const uint8_t attr = tnzs_objram[0x1000 + s], colour = tnzs_objram[0x1200 + s];
        const uint32_t code = tnzs_objram[s] + 256u * (attr & 0x1Fu);
        const int x = tnzs_objram[0x200 + s] - 256 * (colour & 1);
        int y = 240 - tnzs_vdesc_ram[s] + 2;
        int flipx = attr >> 7, flipy = (attr >> 6) & 1;
        if (flip) {
            // An unused sprite, with position and code both 0, goes to 242 as it does unflipped;
            // the plain formula would bring it to 2.
            y = tnzs_vdesc_ram[s] == 0 && code == 0 ? 242 : tnzs_vdesc_ram[s] + 2;
            flipx ^= 1, flipy ^= 1;
        }
        drawgfx(bitmap, gfx, code, colour >> 3u, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void mark_colours() {
    // Without a usage table there is nothing to mark.
    if (!colors_in_use) return;
    const GraphicsSet* gfx = Machine->gfx[0];
    uint32_t masks[32] = {};
    const auto use = [&](uint32_t code, int colour) {
        code %= uint32_t(gfx->total_elements);
        // Without pen usage data, all 16 pens count as used.
        masks[colour & 31] |= gfx->pen_usage ? gfx->pen_usage[code] : 0xFFFFu;
    };
    // Unchanged entries count as well, since their pixels in the column bitmaps still need their
    // colours.
    for (int e = 0; e < 512; e++)
        use(tnzs_objram[0x400 + e] + 256u * (tnzs_objram[0x1400 + e] & 0x1Fu), tnzs_objram[0x1600 + e] >> 3);
    for (int s = 0; s < 512; s++)
        use(tnzs_objram[s] + 256u * (tnzs_objram[0x1000 + s] & 0x1Fu), tnzs_objram[0x1200 + s] >> 3);
    for (int c = 0; c < 32; c++) {
        if (!masks[c]) continue;
        if (masks[c] & 1) colors_in_use[c * 16] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
        for (int p = 1; p < 16; p++)
            if (masks[c] & (1u << p)) colors_in_use[c * 16 + p] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    }
}

}  // namespace

void tnzs_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    for (int i = 0; i < 512; i++) {
        // The first 512 bytes are the high halves. 0x7C with 0x00 gives red 31, stored as 248, and
        // no green or blue.
        const int word = prom[i] << 8 | prom[i + 512];
        palette[3 * i] = uint8_t(((word >> 10) & 0x1F) << 3);
        palette[3 * i + 1] = uint8_t(((word >> 5) & 0x1F) << 3);
        palette[3 * i + 2] = uint8_t((word & 0x1F) << 3);
    }
}

int32_t tnzs_video_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    for (Bitmap*& b : column) {
        b = host_bitmap_alloc(32, 256, depth);
        if (!b) {
            // A start that fails halfway gives back the columns it already made, so either all 16
            // exist or none.
            free_columns();
            return 1;
        }
    }
    empty_cache();
    last_flip = -1;
    return 0;
}

void tnzs_video_stop() { free_columns(); }

void tnzs_draw_screen(Bitmap* bitmap, int32_t) {
    if (!column[0] || !tnzs_objram || !tnzs_vdesc_ram || !tnzs_scrollram) return;
    const int flip = (tnzs_scrollram[0x100] >> 6) & 1;
    // Flip changes where and how each entry is painted, which the cache keys don't show.
    if (flip != last_flip) empty_cache();
    last_flip = flip;
    bitmap_paint_rect(bitmap, Machine->pens[0], &Machine->drv->visible_area);
    draw_background(flip != 0);
    place_columns(bitmap, flip != 0);
    draw_sprites(bitmap, flip != 0);
}

void tnzs_draw_screen_dynamic(Bitmap* bitmap, int32_t full_refresh) {
    if (!column[0] || !tnzs_objram || !tnzs_vdesc_ram || !tnzs_scrollram) return;
    palette_reset_used_colors();
    // Colours are marked before the palette is applied, and if that reports a change, the cached
    // columns are repainted in full.
    mark_colours();
    if (palette_apply_changes()) empty_cache();
    tnzs_draw_screen(bitmap, full_refresh);
}

int32_t tnzs_background_redraws() {
    const int32_t n = redraws;
    // Each call starts a new count, so the result covers the time since the previous call.
    redraws = 0;
    return n;
}

bool tnzs_background_cache_empty() {
    for (int32_t k : cache)
        if (k != -1) return false;
    return true;
}
