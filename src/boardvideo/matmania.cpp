// Video of the Mat Mania and Mania Challenge boards: see the header.
#include "boardvideo/matmania.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Builds each frame from a cached background page, then sprites, then text on top. Page 0 lives in
// the shared videoram and colorram and tracks changes in video_dirty_cells; page 1 has its own RAM
// here, and its write handlers flag cells in page1_dirty. The update redraws flagged cells into
// both page bitmaps, shown or not, and then copies the selected one to the screen.
// matmania_vh_start has to succeed first, since it allocates the flags and bitmaps, and
// matmania_vh_stop releases them.
uint8_t* matmania_videoram2 = nullptr;
int32_t matmania_videoram2_size = 0;
uint8_t* matmania_colorram2 = nullptr;
uint8_t* matmania_videoram3 = nullptr;
int32_t matmania_videoram3_size = 0;
uint8_t* matmania_colorram3 = nullptr;
uint8_t* matmania_scroll = nullptr;
uint8_t* matmania_pageselect = nullptr;

namespace {

uint8_t* page1_dirty = nullptr;
Bitmap* page_bitmap[2] = {nullptr, nullptr};

// Weights of a 4-bit colour value: 14, 31, 67 and 143 (sum 255).
uint8_t weigh(int v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

// Cells run down each column, and columns run from right to left: cell 33 is column 1, row 1, so
// it lands at x = 224, y = 16. Rows 16-31 are drawn flipped vertically. The flag is cleared as the
// cell is drawn, so an untouched cell costs only the test.
void draw_page(Bitmap* dest, const uint8_t* codes, const uint8_t* attrs, uint8_t* dirty, int32_t size, bool maniach) {
    if (!dest || !codes || !attrs || !dirty) return;
    const GraphicsSet* gfx = Machine->gfx[1];
    for (int32_t i = size - 1; i >= 0; i--) {
        if (!dirty[i]) continue;
        dirty[i] = 0;
        const uint8_t a = attrs[i];
        // Mania Challenge takes two bank bits from attribute bits 0-1 (1024 codes), Mat Mania one
        // from bit 3 (512 codes).
        const uint32_t code = codes[i] + 256u * (maniach ? (a & 3) : ((a >> 3) & 1));
        const int x = (15 - (i >> 5)) * 16, y = (i & 31) * 16;
        drawgfx(dest, gfx, code, (a >> 4) & 3u, 0, (i & 31) >= 16, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

void update(Bitmap* bitmap, bool maniach) {
    palette_reset_used_colors();
    if (colors_in_use)
        for (int i = 0; i < Machine->drv->total_colors; i++) colors_in_use[i] = COLOR_USE_VISIBLE;
    // The page bitmaps hold pens already drawn, so a palette change makes both pages stale, not
    // just the cells written since.
    if (palette_apply_changes()) {
        if (video_dirty_cells && videoram_size > 0) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
        if (page1_dirty && matmania_videoram3_size > 0)
            std::memset(page1_dirty, 1, static_cast<size_t>(matmania_videoram3_size));
    }
    // A page is 16 columns of 32 cells; index 0x200 would already give x = -16.
    const int32_t size0 = videoram_size < 0x200 ? videoram_size : 0x200;
    const int32_t size1 = matmania_videoram3_size < 0x200 ? matmania_videoram3_size : 0x200;
    draw_page(page_bitmap[0], videoram, colorram, video_dirty_cells, size0, maniach);
    draw_page(page_bitmap[1], matmania_videoram3, matmania_colorram3, page1_dirty, size1, maniach);

    const ClipRect& visible = Machine->drv->visible_area;
    const Bitmap* page = page_bitmap[matmania_pageselect && *matmania_pageselect ? 1 : 0];
    if (page) {
        const int scroll = -(matmania_scroll ? *matmania_scroll : 0);
        bitmap_blit_scrolled(bitmap, page, 0, nullptr, 1, &scroll, &visible, TRANSPARENCY_OPAQUE, 0);
    }

    if (spriteram)
        for (int32_t n = 0; n + 3 < spriteram_size; n += 4) {
            const uint8_t* s = spriteram + n;
            if (!(s[0] & 1)) continue;
            // Only y wraps at 256: s[2] = 248 gives -8, which becomes 248. With s[3] = 250, x
            // stays at -11, so the sprite hangs over the left edge.
            drawgfx(bitmap, Machine->gfx[2], s[1] + 256u * (s[0] >> 4), (s[0] >> 3) & 1u, (s[0] >> 2) & 1,
                    (s[0] >> 1) & 1, 239 - s[3], (240 - s[2]) & 0xFF, &visible, TRANSPARENCY_ONE_PEN, 0);
        }

    if (matmania_videoram2 && matmania_colorram2)
        for (int32_t i = matmania_videoram2_size - 1; i >= 0; i--) {
            const uint8_t a = matmania_colorram2[i];
            drawgfx(bitmap, Machine->gfx[0], (a & 7u) * 256 + matmania_videoram2[i], (a >> 4) & 3u, 0, 0,
                    (31 - (i >> 5)) * 8, (i & 31) * 8, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
}

}  // namespace

void matmania_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (palette && prom)
        for (int i = 0; i < 64; i++) {
            // The first 64 PROM bytes carry two components, low and high nibble; the third is in
            // the low nibbles of the next 64. Colours 64-79 are left to matmania_palette_ram_w.
            palette[3 * i + 0] = weigh(prom[i] & 15);
            palette[3 * i + 1] = weigh(prom[i] >> 4);
            palette[3 * i + 2] = weigh(prom[i + 64] & 15);
        }
    if (colortable)
        for (int i = 0; i < 80; i++) colortable[i] = static_cast<uint16_t>(i);
}

void matmania_palette_ram_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset >= 48) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    const uint32_t n = offset & 15;
    // Each component has its own bank of 16 bytes, so a write to any bank rebuilds the whole
    // colour from all three. Offset 37 is entry 5 of the third bank and updates colour 69.
    palette_change_color(64 + static_cast<int>(n), weigh(palette_ram[n]), weigh(palette_ram[n + 16]),
                         weigh(palette_ram[n + 32]));
}

void matmania_videoram3_w(uint32_t offset, uint32_t data) {
    if (!matmania_videoram3 || static_cast<int32_t>(offset) >= matmania_videoram3_size) return;
    if (matmania_videoram3[offset] == (data & 0xFF)) return;
    matmania_videoram3[offset] = static_cast<uint8_t>(data);
    if (page1_dirty) page1_dirty[offset] = 1;
}

void matmania_colorram3_w(uint32_t offset, uint32_t data) {
    // Colour RAM pairs with page 1's video RAM cell for cell, so that size bounds both handlers
    // and either write flags the same cell.
    if (!matmania_colorram3 || static_cast<int32_t>(offset) >= matmania_videoram3_size) return;
    if (matmania_colorram3[offset] == (data & 0xFF)) return;
    matmania_colorram3[offset] = static_cast<uint8_t>(data);
    if (page1_dirty) page1_dirty[offset] = 1;
}

int32_t matmania_vh_start() {
    video_dirty_cells = nullptr;
    page1_dirty = nullptr;
    if (videoram_size <= 0 || matmania_videoram3_size <= 0) return 1;
    video_dirty_cells = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    page1_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(matmania_videoram3_size)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    for (Bitmap*& b : page_bitmap) b = host_bitmap_alloc(Machine->drv->screen_width, 2 * Machine->drv->screen_height, depth);
    if (!video_dirty_cells || !page1_dirty || !page_bitmap[0] || !page_bitmap[1]) {
        matmania_vh_stop();
        return 1;
    }
    // The new bitmaps hold no tiles yet, so every cell starts flagged and the first update draws
    // both pages.
    std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
    std::memset(page1_dirty, 1, static_cast<size_t>(matmania_videoram3_size));
    return 0;
}

// Also the cleanup for a start that got only some of its buffers. Clearing the pointers makes
// draw_page and the page 1 handlers skip their work until the next start.
void matmania_vh_stop() {
    std::free(video_dirty_cells);
    video_dirty_cells = nullptr;
    std::free(page1_dirty);
    page1_dirty = nullptr;
    for (Bitmap*& b : page_bitmap) {
        host_bitmap_free(b);
        b = nullptr;
    }
}

void matmania_video_update(Bitmap* bitmap, int32_t) { update(bitmap, false); }
void maniach_video_update(Bitmap* bitmap, int32_t) { update(bitmap, true); }
