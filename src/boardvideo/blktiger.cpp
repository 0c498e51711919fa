// Black Tiger board video. The background RAM holds 8,192 two-byte cells
// (code byte, then attribute: element bits 8-10, colour bits 3-6, flip x bit
// 7); the layout value picks a 128 x 64 or a 64 x 128 cell arrangement, each
// with a bitmap of its own that keeps its pixels while the other is shown.
// One dirty flag per byte, set by every write, serves both bitmaps.
#include "boardvideo/blktiger.h"

#include <cstring>
#include <new>

#include "boardlogic/capbank.h"
#include "core/cpuint.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Takes the main CPU's port writes into a few latches and turns them into a picture once a frame.
// Background bytes pass through a 4 KB window into a 16 KB buffer and raise dirty flags.
// blktiger_draw_screen then marks the colours in use, redraws the flagged cells it needs into the
// cached bitmap of the current layout, and lays the scrolled bitmap, sprites and characters on the
// screen in that order. blktiger_video_start must succeed first: until then background reads give
// 0xFF, and background writes and frames are ignored.
uint8_t* blktiger_window_base = nullptr;
int32_t blktiger_window_size = 0;

namespace {

constexpr uint32_t WINDOW = 0x1000;       // the window the memory map gives
constexpr uint32_t BG_SIZE = 4 * WINDOW;  // 16 KB

uint8_t* bgram = nullptr;
uint8_t* dirty = nullptr;
Bitmap* bitmap_a = nullptr;  // 2,048 x 1,024: 128 cells across, 64 down
Bitmap* bitmap_b = nullptr;  // 1,024 x 2,048: 64 across, 128 down
uint32_t window_offset = 0;
uint8_t scroll[4] = {0, 0, 0, 0};
uint8_t layout = 0;
uint8_t chars_on = 0, bg_on = 0, sprites_on = 0;
int drawn = 0;

// The RAM is made of blocks of 16 x 16 cells, 512 bytes each: the low four bits of row d and
// column e place a cell in its block, the high bits pick the block. Layout A sets eight blocks
// side by side, the other four, hence the factors 256 and 128. Row 17, column 18 is at 32 + 4096 +
// 512 + 4 = 0x1224 in layout A and at 32 + 2048 + 512 + 4 = 0xA24 in the other. The masks wrap d
// and e, so the result stays below BG_SIZE.
uint32_t cell_offset(bool layout_a, uint32_t d, uint32_t e) {
    if (layout_a) {
        d &= 63, e &= 127;
        return (d & 0x0F) * 32 + (d & 0xF0) * 256 + (e & 0xF0) * 32 + (e & 0x0F) * 2;
    }
    d &= 127, e &= 63;
    return (d & 0x0F) * 32 + (d & 0xF0) * 128 + (e & 0xF0) * 32 + (e & 0x0F) * 2;
}

// Bit n is set when the element uses pen n. Without usage data the answer has all bits set, so
// colours are marked too freely rather than missed. Codes past the end of the set wrap.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : ~0u;
}

void mark(int first, uint32_t pens, int count, uint8_t value) {
    const int total = Machine->drv->total_colors;
    for (int p = 0; p < count; p++)
        if ((pens >> p & 1) && first + p < total) colors_in_use[first + p] = value;
}

// Gathers the background pens per colour code first and marks them afterwards. The marks must be
// complete before palette_apply_changes runs at the end.
void mark_colours() {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    uint32_t bg[16] = {};
    for (uint32_t p = 0; p < BG_SIZE; p += 2) {
        const uint8_t a = bgram[p + 1];
        bg[(a >> 3) & 15] |= usage(Machine->gfx[1], bgram[p] + 256u * (a & 7));
    }
    for (int c = 0; c < 16; c++) {
        // Marks pens 0-14 only; pen 15 gets its own transparent mark below.
        mark(16 * c, bg[c], 15, USED);
        if (bg[c] & 0x8000) colors_in_use[16 * c + 15] = USED | COLOR_USE_TRANSPARENT;
    }
    const ClipRect& v = Machine->drv->visible_area;
    if (spriteram) {
        for (int offs = 0; offs + 4 <= spriteram_size; offs += 4) {
            const uint8_t* s = spriteram + offs;
            const int x = s[3] - ((s[1] & 0x10) ? 256 : 0), y = s[2];
            // Sprites wholly outside the visible area claim no colours. One with x byte 250 and
            // bit 4 set sits at -6, so its last ten columns can still show.
            if (x + 15 < v.min_x || x > v.max_x || y + 15 < v.min_y || y > v.max_y) continue;
            mark(512 + 16 * (s[1] & 7), usage(Machine->gfx[2], s[0] + 256u * (s[1] >> 5)), 15, USED);
        }
    }
    if (videoram && colorram) {
        for (int i = 0; i < videoram_size; i++) {
            const uint8_t b = colorram[i];
            mark(768 + 4 * (b & 0x1F), usage(Machine->gfx[0], videoram[i] + 256u * (b >> 5)), 3, USED);
        }
    }
    // Once pens have moved, the cached pixels no longer match them, so the whole background is
    // flagged for redrawing.
    if (palette_apply_changes()) std::memset(dirty, 1, BG_SIZE);
}

}  // namespace

void blktiger_bankswitch_w(uint32_t, uint32_t data) {
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data & 0x0F), 0x4000);
}

void blktiger_ym2203_irq(int32_t level) { drive_irq_line(1, 0, level ? LINE_ASSERT : LINE_CLEAR); }

void blktiger_bgvideoram_bank_w(uint32_t, uint32_t data) { window_offset = (data & 3) * WINDOW; }

void blktiger_bgvideoram_w(uint32_t offset, uint32_t data) {
    if (!bgram || offset >= WINDOW) return;
    bgram[window_offset + offset] = static_cast<uint8_t>(data);
    dirty[window_offset + offset] = 1;
}

uint32_t blktiger_bgvideoram_r(uint32_t offset) {
    if (!bgram || offset >= WINDOW) return 0xFF;
    return bgram[window_offset + offset];
}

void blktiger_scrolly_w(uint32_t offset, uint32_t data) { scroll[offset & 1] = static_cast<uint8_t>(data); }
void blktiger_scrollx_w(uint32_t offset, uint32_t data) { scroll[2 + (offset & 1)] = static_cast<uint8_t>(data); }

void blktiger_video_control_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    // Active low: writing 0x80 hides the characters.
    chars_on = (data & 0x80) == 0;
}

void blktiger_video_enable_w(uint32_t, uint32_t data) {
    bg_on = (data & 2) == 0;
    sprites_on = (data & 4) == 0;
}

void blktiger_screen_layout_w(uint32_t, uint32_t data) { layout = static_cast<uint8_t>(data); }

int32_t blktiger_video_start() {
    if (generic_vh_start()) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    dirty = new (std::nothrow) uint8_t[BG_SIZE];
    bgram = new (std::nothrow) uint8_t[BG_SIZE];
    bitmap_a = host_bitmap_alloc(2048, 1024, depth);
    bitmap_b = host_bitmap_alloc(1024, 2048, depth);
    if (!dirty || !bgram || !bitmap_a || !bitmap_b) {
        // The stop routine copes with a partial start: it frees what was obtained and nulls the
        // pointers.
        blktiger_video_stop();
        return 1;
    }
    std::memset(dirty, 1, BG_SIZE);
    std::memset(bgram, 0, BG_SIZE);
    return 0;
}

void blktiger_video_stop() {
    if (bitmap_a) host_bitmap_free(bitmap_a);
    if (bitmap_b) host_bitmap_free(bitmap_b);
    bitmap_a = bitmap_b = nullptr;
    delete[] dirty;
    delete[] bgram;
    dirty = bgram = nullptr;
    generic_vh_shutdown();
}

void blktiger_draw_screen(Bitmap* bitmap, int32_t) {
    if (!bgram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    drawn = 0;
    mark_colours();

    if (bg_on) {
        const bool a_layout = layout != 0;
        Bitmap* bg = a_layout ? bitmap_a : bitmap_b;
        const int y = scroll[0] | scroll[1] << 8, x = scroll[2] | scroll[3] << 8;
        const uint32_t rows = a_layout ? 64 : 128, cols = a_layout ? 128 : 64;
        // 18 cells cover 288 pixels, enough for a 256 pixel screen that starts inside a cell. Rows
        // and columns wrap at the bitmap's edges. Cells outside this window keep their flags until
        // they scroll into view.
        for (int i = 0; i < 18; i++)
            for (int j = 0; j < 18; j++) {
                const uint32_t d = ((y >> 4) + i) % rows, e = ((x >> 4) + j) % cols;
                const uint32_t p = cell_offset(a_layout, d, e);
                if (!dirty[p] && !dirty[p + 1]) continue;
                dirty[p] = dirty[p + 1] = 0;
                drawn++;
                const uint8_t attr = bgram[p + 1];
                drawgfx(bg, Machine->gfx[1], bgram[p] + 256u * (attr & 7), (attr >> 3) & 0x0F, attr & 0x80, 0,
                        16 * static_cast<int>(e), 16 * static_cast<int>(d), nullptr, TRANSPARENCY_OPAQUE, 0);
            }
        // Negated so that background pixel (x, y) lands at screen position 0, 0.
        const int sx = -x, sy = -y;
        bitmap_blit_scrolled(bitmap, bg, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);
    } else {
        bitmap_paint_rect(bitmap, transparent_platform_pen, &visible);
    }

    if (sprites_on && spriteram) {
        // Last entry first, so that lower entries cover higher ones.
        for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            const uint8_t b = s[1];
            drawgfx(bitmap, Machine->gfx[2], s[0] + 256u * (b >> 5), b & 7, b & 8, 0, s[3] - ((b & 0x10) ? 256 : 0),
                    s[2], &visible, TRANSPARENCY_ONE_PEN, 15);
        }
    }

    if (chars_on && videoram && colorram) {
        for (int i = videoram_size - 1; i >= 0; i--) {
            const uint8_t b = colorram[i];
            drawgfx(bitmap, Machine->gfx[0], videoram[i] + 256u * (b >> 5), b & 0x1F, 0, 0, 8 * (i % 32), 8 * (i / 32),
                    &visible, TRANSPARENCY_ONE_PEN, 3);
        }
    }
}

void blktiger_reset_state() {
    window_offset = 0;
    std::memset(scroll, 0, sizeof scroll);
    layout = 0;
    chars_on = bg_on = sprites_on = 0;
}

int blktiger_cells_drawn() { return drawn; }
