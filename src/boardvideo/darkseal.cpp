// Dark Seal video.
#include "boardvideo/darkseal.h"

#include <cstdlib>
#include <cstring>

#include "boardvideo/deco68k.h"
#include "boardvideo/decospr.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Writes to playfield RAM pass through store(), which flags the cell that changed. Each frame
// darkseal_draw_screen marks the colours in use, redraws the flagged cells into the layer bitmaps
// and blits them back to front: playfield 3, playfield 2, sprites, playfield 1. The colour pass
// has to come before the cell redraws, because a palette change flags all cells again.
// darkseal_video_start allocates the bitmaps, RAM and flags; without them writes are dropped and
// nothing is drawn.
uint16_t darkseal_control_0[8];
uint16_t darkseal_control_1[8];
uint8_t* darkseal_pf3_rowscroll = nullptr;
int32_t darkseal_pf3_rowscroll_size = 0;
uint8_t* darkseal_pf_data[3] = {};
Bitmap* darkseal_pf_bitmap[3] = {};
const int darkseal_pf_page_x[4] = {0, 512, 0, 512};
const int darkseal_pf_page_y[4] = {0, 0, 512, 512};

namespace {

// 4,096 words per playfield: 64 x 64 characters for the text layer, or four pages of 32 x 32 tiles
// for the other two.
constexpr int CELLS = DARKSEAL_PF_BYTES / 2;
// Only the flags at even offsets are read, as store() clears the low offset bit and refresh()
// steps by two.
uint8_t* dirty[3] = {};  // one flag per byte offset
// Set when a layer has flagged cells, so refresh() can skip the scan of 4,096 flags in a quiet
// frame.
bool redraw[3] = {};

// Also cleans up after a start that failed half way: null bitmaps are skipped and free() accepts
// null. Clearing the pointers makes a second call harmless and lets store() drop later writes.
void free_all() {
    for (int i = 0; i < 3; i++) {
        if (darkseal_pf_bitmap[i]) host_bitmap_free(darkseal_pf_bitmap[i]);
        darkseal_pf_bitmap[i] = nullptr;
        std::free(darkseal_pf_data[i]);
        darkseal_pf_data[i] = nullptr;
        std::free(dirty[i]);
        dirty[i] = nullptr;
    }
}

void store(int pf, uint32_t offset, uint32_t data) {
    if (!darkseal_pf_data[pf] || !dirty[pf]) return;
    offset &= DARKSEAL_PF_BYTES - 2;
    // The word is compared before and after the store, so a write that leaves it as it was costs
    // no redraw.
    const uint16_t old = deco_ram_word(darkseal_pf_data[pf], DARKSEAL_PF_BYTES, offset);
    deco_ram_store(darkseal_pf_data[pf], DARKSEAL_PF_BYTES, offset, data);
    if (deco_ram_word(darkseal_pf_data[pf], DARKSEAL_PF_BYTES, offset) == old) return;
    dirty[pf][offset] = 1;
    redraw[pf] = true;
}

uint16_t cell(int pf, int n) { return deco_ram_word(darkseal_pf_data[pf], DARKSEAL_PF_BYTES, 2u * n); }

// Redraws the layer's dirty cells into its bitmap when any changed.
void refresh(int pf, int set) {
    if (!redraw[pf] || !darkseal_pf_bitmap[pf] || !darkseal_pf_data[pf]) return;
    redraw[pf] = false;
    const GraphicsSet* g = Machine->gfx[set];
    if (!g) return;
    for (int n = 0; n < CELLS; n++) {
        if (!dirty[pf][2 * n]) continue;
        dirty[pf][2 * n] = 0;
        const uint16_t w = cell(pf, n);
        int x, y;
        if (pf == 0) {
            x = 8 * (n % 64), y = 8 * (n / 64);
        } else {
            // Cells run row by row within a page. Cell 1061 is page 1, k = 37, so it lands at x =
            // 512 + 16 * 5 = 592, y = 16.
            const int page = n / 1024, k = n % 1024;
            x = darkseal_pf_page_x[page] + 16 * (k % 32), y = darkseal_pf_page_y[page] + 16 * (k / 32);
        }
        // Drawn opaque so that the new tile wipes out the old one completely; see-through pixels
        // are left to the blit, which skips transparent_platform_pen.
        drawgfx(darkseal_pf_bitmap[pf], g, w & 0x0FFFu, w >> 12, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

// A layer's colours in use: pen 0 of each (seen through), pens by usage.
void mark_layer(int pf, const GraphicsSet* g, int first_colour) {
    if (!g || !darkseal_pf_data[pf] || g->total_elements <= 0) return;
    uint32_t masks[16] = {};
    const uint32_t elements = static_cast<uint32_t>(g->total_elements);
    for (int n = 0; n < CELLS; n++) {
        const uint16_t w = cell(pf, n);
        // The tile number is wrapped to the size of the set before it indexes pen_usage. Without a
        // usage table all pens count as used.
        masks[w >> 12] |= g->pen_usage ? g->pen_usage[(w & 0x0FFFu) % elements] : ~0u;
    }
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++) {
        if (!masks[c]) continue;
        for (int p = 0; p < 16; p++) {
            // For playfield 2 (first colour 768), colour 3 and pen 5 give 768 + 48 + 5 = 821.
            const int colour = first_colour + 16 * c + p;
            if (colour >= total) break;
            if (p == 0) colors_in_use[colour] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
            else if (masks[c] & (1u << p)) colors_in_use[colour] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
    }
}

void mark_colours() {
    palette_reset_used_colors();
    if (colors_in_use) {
        mark_layer(0, Machine->gfx[0], 0);
        mark_layer(1, Machine->gfx[1], 768);
        mark_layer(2, Machine->gfx[2], 1024);
    }
    const size_t sprite_bytes = spriteram_size > 0 ? static_cast<size_t>(spriteram_size) : 0;
    deco_mark_sprite_colours(Machine->gfx[3], deco_sprites_darkseal, spriteram_buffered, sprite_bytes, 256, true, 0);
    // A true result means pens may have moved. The layer bitmaps hold finished pens, so all their
    // cells must be drawn again; sprites are drawn afresh each frame and need nothing.
    if (palette_apply_changes()) {
        for (int i = 0; i < 3; i++) {
            if (dirty[i]) std::memset(dirty[i], 1, DARKSEAL_PF_BYTES);
            redraw[i] = true;
        }
    }
}

}  // namespace

void darkseal_pf1_data_w(uint32_t offset, uint32_t data) { store(0, offset, data); }
void darkseal_pf2_data_w(uint32_t offset, uint32_t data) { store(1, offset, data); }
void darkseal_pf3_data_w(uint32_t offset, uint32_t data) { store(2, offset, data); }
// Window offset 0x010 becomes 0x1010, which is cell 2056 in page 2, so this window reaches the two
// lower pages.
void darkseal_pf3_upper_w(uint32_t offset, uint32_t data) { store(2, (offset & 0xFFF) + 0x1000, data); }

// Byte offsets become register numbers 0 to 7 and wrap beyond that: offset 6 is register 3.
void darkseal_control_0_w(uint32_t offset, uint32_t data) { deco_keep_store(darkseal_control_0[(offset / 2) & 7], data); }
void darkseal_control_1_w(uint32_t offset, uint32_t data) { deco_keep_store(darkseal_control_1[(offset / 2) & 7], data); }

uint32_t darkseal_palette_rg_r(uint32_t offset) { return deco_palette_word(palette_ram, offset); }
uint32_t darkseal_palette_b_r(uint32_t offset) { return deco_palette_word(palette_ram_upper, offset); }

int32_t darkseal_video_start() {
    // The layers take the screen bitmap's depth when there is one, so that both hold the same kind
    // of pixel.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    darkseal_pf_bitmap[0] = host_bitmap_alloc(512, 512, depth);
    darkseal_pf_bitmap[1] = host_bitmap_alloc(1024, 1024, depth);
    darkseal_pf_bitmap[2] = host_bitmap_alloc(1024, 1024, depth);
    bool ok = true;
    for (int i = 0; i < 3; i++) {
        darkseal_pf_data[i] = static_cast<uint8_t*>(std::calloc(DARKSEAL_PF_BYTES, 1));
        dirty[i] = static_cast<uint8_t*>(std::malloc(DARKSEAL_PF_BYTES));
        ok = ok && darkseal_pf_bitmap[i] && darkseal_pf_data[i] && dirty[i];
    }
    if (!ok) {
        free_all();
        return 1;
    }
    for (int i = 0; i < 3; i++) {
        // malloc leaves the flags undefined; setting them all makes the first frame paint each
        // layer in full.
        std::memset(dirty[i], 1, DARKSEAL_PF_BYTES);
        redraw[i] = true;
    }
    return 0;
}

void darkseal_video_stop() { free_all(); }

void darkseal_draw_screen(Bitmap* bitmap, int32_t) {
    if (!darkseal_pf_bitmap[0] || !darkseal_pf_bitmap[1] || !darkseal_pf_bitmap[2]) return;
    const ClipRect* visible = &Machine->drv->visible_area;
    mark_colours();
    refresh(1, 1);
    refresh(2, 2);

    // The registers give the position of the view over the layer, so the bitmap is shifted by
    // their negative.
    const int sx = darkseal_control_0[3], sy = darkseal_control_0[4];
    int rows[512];
    int nrows = 1;
    // Bit 0x4000 turns on row scroll: 512 entries for a bitmap 1,024 lines high, read from word 64
    // of the table on. Each is added to the common scroll: 0x10 with a row word of 8 shifts by
    // -24.
    if (darkseal_control_0[6] & 0x4000) {
        nrows = 512;
        for (int i = 0; i < 512; i++)
            rows[i] = -sx - deco_ram_word(darkseal_pf3_rowscroll, darkseal_pf3_rowscroll_size, 2u * (64 + i));
    } else {
        rows[0] = -sx;
    }
    int col = -sy;
    bitmap_blit_scrolled(bitmap, darkseal_pf_bitmap[2], nrows, rows, 1, &col, visible, TRANSPARENCY_OPAQUE, 0);

    int x = -darkseal_control_1[1], y = -darkseal_control_1[2];
    bitmap_blit_scrolled(bitmap, darkseal_pf_bitmap[1], 1, &x, 1, &y, visible, TRANSPARENCY_ONE_PEN,
                         transparent_platform_pen);

    const size_t sprite_bytes = spriteram_size > 0 ? static_cast<size_t>(spriteram_size) : 0;
    deco_draw_sprites(bitmap, Machine->gfx[3], deco_sprites_darkseal, spriteram_buffered, sprite_bytes,
                      DecoSpritePass{}, false);

    refresh(0, 0);
    x = -darkseal_control_1[3], y = -darkseal_control_1[4];
    bitmap_blit_scrolled(bitmap, darkseal_pf_bitmap[0], 1, &x, 1, &y, visible, TRANSPARENCY_ONE_PEN,
                         transparent_platform_pen);
}

// Clears the registers only; the playfield RAM and bitmaps live from start to stop.
void darkseal_video_reset_state() {
    std::memset(darkseal_control_0, 0, sizeof darkseal_control_0);
    std::memset(darkseal_control_1, 0, sizeof darkseal_control_1);
}
