// dec0 video.
#include "boardvideo/dec0.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "boardvideo/decospr.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/word_ram.h"

// Turns tile RAM, control words and sprite records into the picture, keeping each playfield's
// pixels in a cached bitmap. A write to tile RAM flags its cell as dirty, and an update redraws
// the flagged cells. Each draw_screen function first marks the colours, then updates the layers it
// needs, then copies layers and sprites to the screen from back to front. The marking must come
// first, since a palette change there flags all cells for the updates that follow. One set of
// routines serves the three playfields through the pfs table; a video start must precede drawing
// and a stop releases what it made.
uint16_t dec0_pf1_control_0[8], dec0_pf1_control_1[8];
uint16_t dec0_pf2_control_0[8], dec0_pf2_control_1[8];
uint16_t dec0_pf3_control_0[8], dec0_pf3_control_1[8];
uint8_t *dec0_pf1_data = nullptr, *dec0_pf1_rowscroll = nullptr, *dec0_pf1_colscroll = nullptr;
uint8_t *dec0_pf2_data = nullptr, *dec0_pf2_rowscroll = nullptr, *dec0_pf2_colscroll = nullptr;
uint8_t *dec0_pf3_data = nullptr, *dec0_pf3_rowscroll = nullptr, *dec0_pf3_colscroll = nullptr;
uint16_t dec0_priority = 0;
uint8_t* dec0_sprite_buffer = nullptr;

namespace {

// The row table has 512 entries while a tall layer can ask for 1,024 rows, so copy wraps its index
// to stay inside these bytes.
constexpr uint32_t ROWSCROLL_BYTES = 0x400;  // 512 words
constexpr uint32_t COLSCROLL_BYTES = 0x80;   // 64 words
constexpr uint32_t SPRITE_BYTES = 2048;

// Ties one playfield's registers, RAM and cached pixels together. The RAM members point at the
// global pointers, not at the RAM, because those are still null when the table is built. The dirty
// array, the bitmap and the mask are owned here and released by free_all.
struct Playfield {
    uint16_t* control_0;
    uint16_t* control_1;
    uint8_t** data;
    uint8_t** rowscroll;
    uint8_t** colscroll;
    // Must equal four pages of cells_per_row squared words, as update walks exactly that many: 4 *
    // 32 * 32 * 2 = 0x2000 for 8-pixel cells, 4 * 16 * 16 * 2 = 0x800 for 16-pixel ones.
    uint32_t data_bytes;
    int cell;           // pixels
    int cells_per_row;  // in a 256 x 256 page
    int set;            // graphics set
    const char* name;
    // Has one entry per RAM byte, so a byte offset indexes it directly, but just the even entries
    // are tested.
    uint8_t* dirty = nullptr;
    Bitmap* bitmap = nullptr;
    Bitmap* mask = nullptr;  // playfields 2 and 3
    // Index into shapes that describes the present bitmaps. It has to change together with them,
    // because update compares it with the register to decide whether to reshape.
    int shape = 1;
    // The arg of the last pf2_update or pf3_update; a different one forces a full redraw.
    int last_arg = 0;
};

Playfield pfs[3] = {
    {dec0_pf1_control_0, dec0_pf1_control_1, &dec0_pf1_data, &dec0_pf1_rowscroll, &dec0_pf1_colscroll, 0x2000, 8,
     32, 0, "pf1"},
    {dec0_pf2_control_0, dec0_pf2_control_1, &dec0_pf2_data, &dec0_pf2_rowscroll, &dec0_pf2_colscroll, 0x800, 16,
     16, 1, "pf2"},
    {dec0_pf3_control_0, dec0_pf3_control_1, &dec0_pf3_data, &dec0_pf3_rowscroll, &dec0_pf3_colscroll, 0x800, 16,
     16, 2, "pf3"},
};

// True while dec0_sprite_buffer came from new[] here; false when it is null or just points at
// spriteram, which must not be deleted.
bool own_sprite_buffer = false;
// Byte copy of playfield 3's registers for the byte-wide bus: bytes 0-15 make control_0 and bytes
// 16-31 make control_1.
uint8_t hippodrm_control_bytes[32];

// Offsets are in bytes and wrap within the eight words: offset 6 reaches word 3, and so does
// offset 0x16.
void control_w(uint16_t* block, uint32_t offset, uint32_t data) { word_keep_mask(block[(offset / 2) & 7], data); }

void data_w(Playfield& pf, uint32_t offset, uint32_t data) {
    // Flags the cell only when word_ram_put returns true, and does without flags while no video
    // start has made the array. Clearing bit 0 of the offset lands on the even entry that update
    // tests.
    if (word_ram_put(*pf.data, pf.data_bytes, offset, data) && pf.dirty) pf.dirty[offset & ~1u] = 1;
}

void set_all_dirty(Playfield& pf) {
    if (pf.dirty) std::memset(pf.dirty, 1, pf.data_bytes);
}

// Says how the four 256 x 256 pages are laid out: the bitmap size, the factor applied to the
// row-scroll count, and the top left corner of each page.
struct ShapeInfo {
    int width, height, row_factor;
    int origin_x[4], origin_y[4];
};
// Indexed by the low four bits of control word 3. In the square shape the pages run down first, so
// page 1 lies below page 0 and page 2 to its right.
constexpr ShapeInfo shapes[3] = {
    {1024, 256, 1, {0, 256, 512, 768}, {0, 0, 0, 0}},
    {512, 512, 2, {0, 0, 256, 256}, {0, 256, 0, 256}},
    {256, 1024, 4, {0, 0, 0, 0}, {0, 256, 512, 768}},
};

// Falls back on the configured depth, as the start functions may ask before there is a screen
// bitmap.
int screen_depth() { return Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth; }

void free_bitmap(Bitmap*& b) {
    if (b) host_bitmap_free(b);
    b = nullptr;
}

// Makes the bitmaps of a new shape; false (the old ones kept) when that fails.
bool reshape(Playfield& pf, int shape, bool with_mask) {
    const ShapeInfo& s = shapes[shape];
    // Both bitmaps are made before the old ones go, so a failure leaves the playfield as it was.
    // Since pf.shape is then unchanged too, the next update tries again.
    Bitmap* layer = host_bitmap_alloc(s.width, s.height, screen_depth());
    Bitmap* mask = with_mask ? host_bitmap_alloc(s.width, s.height, screen_depth()) : nullptr;
    if (!layer || (with_mask && !mask)) {
        if (layer) host_bitmap_free(layer);
        if (mask) host_bitmap_free(mask);
        logerror("%s_update: no memory for shape %d\n", pf.name, shape);
        return false;
    }
    free_bitmap(pf.bitmap);
    free_bitmap(pf.mask);
    pf.bitmap = layer;
    pf.mask = mask;
    pf.shape = shape;
    // The new bitmaps hold no tiles yet, so each cell has to be drawn at its new place.
    set_all_dirty(pf);
    return true;
}

// Redraws the dirty cells into the layer, or into the mask when mask_pass is set. The mask pass
// leaves the flags standing and the normal pass clears them, so a frame that needs both must run
// the mask pass first; the other way round the mask would find nothing to draw.
void update(Playfield& pf, bool tiles, int mask_pass) {
    const uint16_t word3 = pf.control_0[3];
    const int shape = word3 & 15;
    // Shapes 3 to 15 have no layout. The bitmaps and dirty flags are left as they are, so the
    // pending cells are drawn once a known shape returns.
    if (shape > 2) {
        logerror("error: %s_update with unknown shape %04x\n", pf.name, word3);
        return;
    }
    if (shape != pf.shape && !reshape(pf, shape, tiles)) return;
    const GraphicsSet* gfx = Machine->gfx[pf.set];
    if (!gfx || !pf.dirty || !pf.bitmap) return;
    Bitmap* dest = mask_pass ? pf.mask : pf.bitmap;
    if (!dest) return;
    const GraphicsSet* sprites = Machine->gfx[3];
    const ShapeInfo& s = shapes[shape];
    const int per_page = pf.cells_per_row * pf.cells_per_row;
    for (int p = 0; p < 4; p++) {
        for (int k = 0; k < per_page; k++) {
            // Example for playfield 1: page 1, cell 33 gives offset 2 * (1024 + 33) = 0x842. In
            // the square shape that is column 1, row 1 of the page at (0, 256), so the cell is
            // drawn at (8, 264).
            const uint32_t offset = 2u * static_cast<uint32_t>(p * per_page + k);
            if (!pf.dirty[offset]) continue;
            const uint16_t w = word_ram_get(*pf.data, pf.data_bytes, offset);
            const int x = s.origin_x[p] + (k % pf.cells_per_row) * pf.cell;
            const int y = s.origin_y[p] + (k / pf.cells_per_row) * pf.cell;
            if (mask_pass) {
                // Sprite element 0 in colour 0 clears the square: its pen 0
                // is the shared transparent pen.
                if (sprites) drawgfx(dest, sprites, 0, 0, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
                // The pen mask 0xFF leaves out pens 0-7, so pens 8-15 alone reach the mask bitmap.
                // Cells in colours 0-7 stay cleared.
                if ((w >> 12) >= 8)
                    drawgfx(dest, gfx, w & 0x0FFFu, w >> 12, 0, 0, x, y, nullptr, TRANSPARENCY_PEN_MASK, 0xFF);
            } else {
                // Cleared here and not in the mask pass, which needs the flag to be still set for
                // this pass.
                pf.dirty[offset] = 0;
                drawgfx(dest, gfx, w & 0x0FFFu, w >> 12, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
            }
        }
    }
}

// Row-scroll rows of a count code, before the shape's factor.
int row_count(uint16_t code) {
    // Codes 0 to 8 halve the count each time, from 256 rows down to 1: code 3 gives 32. Larger
    // codes give 1.
    const int n = code & 15;
    return n <= 8 ? 256 >> n : 1;
}

int col_count(uint16_t code) {
    // The largest count, 64, is also the size of the colscroll array in copy and the number of
    // words in the column table, so it can't grow alone.
    static constexpr int counts[8] = {64, 32, 16, 8, 4, 2, 1, 2};
    const int n = code & 15;
    return n < 8 ? counts[n] : 1;
}

enum class Scroll { plain, rows, cols };

// Copies a layer to the screen within the visible area. Scroll values are negated because a larger
// register value moves the view right or down, which shifts the layer left or up.
void copy(const Playfield& pf, Bitmap* screen, Bitmap* src, Scroll mode, int count, int transparency) {
    if (!screen || !src) return;
    const int sx = pf.control_1[0], sy = pf.control_1[1];
    const int shape = pf.control_0[3] & 15;
    // An unknown shape left the earlier bitmap in place, so the table can't be indexed with it;
    // the square shape's factor of 2 stands in.
    const int factor = shape <= 2 ? shapes[shape].row_factor : 2;
    const uint32_t pen = transparency == TRANSPARENCY_OPAQUE ? 0 : transparent_platform_pen;
    const ClipRect* clip = &Machine->drv->visible_area;
    if (mode == Scroll::rows) {
        // Row counts past the table's 512 entries wrap round it.
        const int rows = std::min(count * factor, game_height(Machine->orientation, src));
        // Holds the worst case: 256 rows times the tall shape's factor of 4.
        int rowscroll[1024];
        // Table entries are signed and add to the layer's own scroll: with sx = 16 and an entry of
        // 0xFFFF the row offset is -16 + 1 = -15.
        for (int r = 0; r < rows; r++)
            rowscroll[r] = -sx - static_cast<int16_t>(word_ram_get(*pf.rowscroll, ROWSCROLL_BYTES, 2u * (r & 511)));
        int col = -sy;
        bitmap_blit_scrolled(screen, src, rows, rowscroll, 1, &col, clip, transparency, pen);
    } else if (mode == Scroll::cols) {
        int colscroll[64];
        for (int c = 0; c < count; c++)
            colscroll[c] = -sy - static_cast<int16_t>(word_ram_get(*pf.colscroll, COLSCROLL_BYTES, 2u * c));
        int row = -sx;
        bitmap_blit_scrolled(screen, src, 1, &row, count, colscroll, clip, transparency, pen);
    } else {
        int row = -sx, col = -sy;
        bitmap_blit_scrolled(screen, src, 1, &row, 1, &col, clip, transparency, pen);
    }
}

// Copy of playfield 2 or 3 (kind 0 opaque, 1 transparent, 2 the mask).
void draw_tiles(const Playfield& pf, Bitmap* screen, int kind, bool has_colscroll) {
    Bitmap* src = kind == 2 ? pf.mask : pf.bitmap;
    const int transparency = kind == 0 ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN;
    // Row scroll is tested first, so it wins when both enable bits are set.
    if (pf.control_0[0] & 0x04)
        copy(pf, screen, src, Scroll::rows, row_count(pf.control_1[3]), transparency);
    else if (has_colscroll && (pf.control_0[0] & 0x08))
        copy(pf, screen, src, Scroll::cols, col_count(pf.control_1[2]), transparency);
    else
        copy(pf, screen, src, Scroll::plain, 1, transparency);
}

int first_colour(int set) {
    const GraphicsDecodeEntry* d = Machine->drv->gfxdecodeinfo;
    // The list ends at region -1. A missing list or a set past its end gives colour 0.
    for (int i = 0; d && d[i].region != -1; i++)
        if (i == set) return d[i].color_codes_start;
    return 0;
}

// Returns a bit mask of the pens an element uses. Without a usage table all pens count as used,
// which costs palette entries but loses no colour. The code wraps at the number of elements.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : ~0u;
}

// Marks the pens in use of 16 colour codes' masks: pens 1-15 as used, pen 0
// (of a code in use) with `pen0`.
void mark(int first, int pens, const uint32_t (&masks)[16], uint8_t pen0) {
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++) {
        if (!masks[c]) continue;
        // The limit of 32 keeps the shift below within the mask's width, whatever the granularity.
        for (int p = 0; p < pens && p < 32; p++) {
            const int colour = first + c * pens + p;
            if (colour >= total) break;
            // Marks are ORed in, so layers that share a colour add up. Pen 0 gets its mark for a
            // code in use even if bit 0 of the mask is clear.
            if (p == 0) colors_in_use[colour] |= pen0;
            else if (masks[c] & (1u << p)) colors_in_use[colour] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
    }
}

constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

void mark_layer(const Playfield& pf, uint8_t pen0) {
    const GraphicsSet* g = Machine->gfx[pf.set];
    if (!g) return;
    uint32_t masks[16] = {};
    // Scans the whole RAM, not just the part in view. A word of 0x3012 adds the pens of element
    // 0x012 to colour 3.
    for (uint32_t o = 0; o < pf.data_bytes; o += 2) {
        const uint16_t w = word_ram_get(*pf.data, pf.data_bytes, o);
        masks[w >> 12] |= usage(g, w & 0x0FFFu);
    }
    mark(first_colour(pf.set), g->color_granularity, masks, pen0);
}

void sprites(Bitmap* bitmap, uint32_t mask, uint32_t value) { dec0_draw_sprites(bitmap, mask, value); }

// Accepts a half-finished start, as null members are skipped, and may run twice because each
// pointer is nulled.
void free_all() {
    for (Playfield& pf : pfs) {
        free_bitmap(pf.bitmap);
        free_bitmap(pf.mask);
        delete[] pf.dirty;
        pf.dirty = nullptr;
    }
}

}  // namespace

void dec0_pf1_control_0_w(uint32_t offset, uint32_t data) { control_w(dec0_pf1_control_0, offset, data); }
void dec0_pf1_control_1_w(uint32_t offset, uint32_t data) { control_w(dec0_pf1_control_1, offset, data); }
void dec0_pf2_control_0_w(uint32_t offset, uint32_t data) { control_w(dec0_pf2_control_0, offset, data); }
void dec0_pf2_control_1_w(uint32_t offset, uint32_t data) { control_w(dec0_pf2_control_1, offset, data); }
void dec0_pf3_control_0_w(uint32_t offset, uint32_t data) { control_w(dec0_pf3_control_0, offset, data); }
void dec0_pf3_control_1_w(uint32_t offset, uint32_t data) { control_w(dec0_pf3_control_1, offset, data); }

void dec0_pf1_colscroll_w(uint32_t offset, uint32_t data) {
    word_ram_put(dec0_pf1_colscroll, COLSCROLL_BYTES, offset, data);
}
void dec0_pf1_rowscroll_w(uint32_t offset, uint32_t data) {
    word_ram_put(dec0_pf1_rowscroll, ROWSCROLL_BYTES, offset, data);
}
void dec0_pf2_colscroll_w(uint32_t offset, uint32_t data) {
    word_ram_put(dec0_pf2_colscroll, COLSCROLL_BYTES, offset, data);
}
void dec0_pf2_rowscroll_w(uint32_t offset, uint32_t data) {
    word_ram_put(dec0_pf2_rowscroll, ROWSCROLL_BYTES, offset, data);
}
void dec0_pf3_colscroll_w(uint32_t offset, uint32_t data) {
    word_ram_put(dec0_pf3_colscroll, COLSCROLL_BYTES, offset, data);
}
void dec0_pf3_rowscroll_w(uint32_t offset, uint32_t data) {
    word_ram_put(dec0_pf3_rowscroll, ROWSCROLL_BYTES, offset, data);
}

void dec0_pf1_data_w(uint32_t offset, uint32_t data) { data_w(pfs[0], offset, data); }
void dec0_pf2_data_w(uint32_t offset, uint32_t data) { data_w(pfs[1], offset, data); }
void dec0_pf3_data_w(uint32_t offset, uint32_t data) { data_w(pfs[2], offset, data); }
uint32_t dec0_pf1_data_r(uint32_t offset) { return word_ram_get(dec0_pf1_data, pfs[0].data_bytes, offset); }
uint32_t dec0_pf2_data_r(uint32_t offset) { return word_ram_get(dec0_pf2_data, pfs[1].data_bytes, offset); }
uint32_t dec0_pf3_data_r(uint32_t offset) { return word_ram_get(dec0_pf3_data, pfs[2].data_bytes, offset); }
uint32_t dec0_pf3_colscroll_r(uint32_t offset) { return word_ram_get(dec0_pf3_colscroll, COLSCROLL_BYTES, offset); }

void dec0_priority_w(uint32_t, uint32_t data) { word_keep_mask(dec0_priority, data); }

// Copies just when the buffer is separate; otherwise dec0_sprite_buffer already is spriteram. A
// sprite RAM shorter than 2,048 bytes is not copied, since the copy would run past its end.
void dec0_buffer_sprites() {
    if (!own_sprite_buffer || !dec0_sprite_buffer || !spriteram || spriteram_size < static_cast<int32_t>(SPRITE_BYTES))
        return;
    std::memcpy(dec0_sprite_buffer, spriteram, SPRITE_BYTES);
}

void dec0_palette_rg_w(uint32_t offset, uint32_t data) { split_palette_rg_w(offset, data); }
void dec0_palette_b_w(uint32_t offset, uint32_t data) { split_palette_b_w(offset, data); }

void hippodrm_pf3_control_w(uint32_t offset, uint32_t data) {
    offset &= 31;
    hippodrm_control_bytes[offset] = static_cast<uint8_t>(data);
    const uint32_t j = offset / 2;
    // The even byte is the low half and the odd byte the high half. Offset 17 therefore sets the
    // high byte of word 8, which is control_1[0].
    const uint16_t w = static_cast<uint16_t>(hippodrm_control_bytes[2 * j] | hippodrm_control_bytes[2 * j + 1] << 8);
    if (j < 8) dec0_pf3_control_0[j] = w;
    else dec0_pf3_control_1[j - 8] = w;
}

void hippodrm_pf3_data_w(uint32_t offset, uint32_t data) {
    Playfield& pf = pfs[2];
    // Wraps to playfield 3's 0x800 bytes and drops bit 0, which instead picks the half of the word
    // below.
    const uint32_t at = offset & 0x7FE;
    if (!dec0_pf3_data) return;
    uint16_t w = word_ram_get(dec0_pf3_data, pf.data_bytes, at);
    // With w = 0x1234 and data 0xAB, an odd offset gives 0xAB34 and an even one 0x12AB.
    w = (offset & 1) ? static_cast<uint16_t>((w & 0x00FF) | (data & 0xFF) << 8)
                     : static_cast<uint16_t>((w & 0xFF00) | (data & 0xFF));
    std::memcpy(dec0_pf3_data + at, &w, 2);
    if (pf.dirty) pf.dirty[at] = 1;
}

uint32_t hippodrm_pf3_data_r(uint32_t offset) {
    const uint16_t w = word_ram_get(dec0_pf3_data, pfs[2].data_bytes, offset & 0x7FE);
    return (offset & 1) ? w >> 8 : w & 0xFF;
}

void pf1_update() { update(pfs[0], false, 0); }

// The screens pass arg 0 when the playfield is the back layer and 1 when it is the front one. A
// swap redraws the whole layer, and the mask and normal passes of a frame must pass the same arg.
void pf2_update(int arg, int mask_pass) {
    if (arg != pfs[1].last_arg) {
        pfs[1].last_arg = arg;
        set_all_dirty(pfs[1]);
    }
    update(pfs[1], true, mask_pass);
}

void pf3_update(int arg, int mask_pass) {
    if (arg != pfs[2].last_arg) {
        pfs[2].last_arg = arg;
        set_all_dirty(pfs[2]);
    }
    update(pfs[2], true, mask_pass);
}

void dec0_pf1_draw(Bitmap* bitmap) {
    const Playfield& pf = pfs[0];
    // A non-zero first column entry selects column scroll with a fixed 32 columns, ahead of the
    // row-scroll bit.
    if (word_ram_get(dec0_pf1_colscroll, COLSCROLL_BYTES, 0) != 0)
        copy(pf, bitmap, pf.bitmap, Scroll::cols, 32, TRANSPARENCY_ONE_PEN);
    else if (pf.control_0[0] & 0x04)
        copy(pf, bitmap, pf.bitmap, Scroll::rows, row_count(pf.control_1[3]), TRANSPARENCY_ONE_PEN);
    else
        copy(pf, bitmap, pf.bitmap, Scroll::plain, 1, TRANSPARENCY_ONE_PEN);
}

void dec0_pf2_draw(Bitmap* bitmap, int kind) { draw_tiles(pfs[1], bitmap, kind, true); }
void dec0_pf3_draw(Bitmap* bitmap, int kind) { draw_tiles(pfs[2], bitmap, kind, false); }

// Collects the pens in use and has the palette rebuilt. A set flag treats playfield 2 as the back
// layer, whose pen 0 is a visible colour, and playfield 3 as the see-through one; a clear flag
// does the reverse.
void dec0_mark_colors(int flag) {
    palette_reset_used_colors();
    if (colors_in_use) {
        mark_layer(pfs[0], USED_TRANSPARENT);
        mark_layer(pfs[1], flag ? USED : USED_TRANSPARENT);
        mark_layer(pfs[2], flag ? USED_TRANSPARENT : USED);
        const GraphicsSet* g = Machine->gfx[3];
        const int first = first_colour(3);
        // Marked even when no sprite is present, because the mask pass of update clears its
        // squares with this very pen.
        if (first < Machine->drv->total_colors) colors_in_use[first] |= USED_TRANSPARENT;
        if (g && g->total_elements > 0 && dec0_sprite_buffer) {
            uint32_t masks[16] = {};
            for (int i = 0; i < DECO_SPRITE_RECORDS; i++) {
                const DecoSpriteEntry s = deco_sprite_entry(deco_sprites_dec0, dec0_sprite_buffer, SPRITE_BYTES, i);
                if (!s.present || s.x < -16) continue;
                // A sprite is a column of 1 << height_code elements starting at an aligned code:
                // height code 2 and code 0x106 cover 0x104 to 0x107.
                const uint32_t n = (1u << s.height_code) - 1;
                for (uint32_t k = 0; k <= n; k++) masks[s.colour & 15] |= usage(g, (s.code & ~n) + k);
            }
            for (uint32_t& m : masks) m &= ~1u;  // pen 0 stays as marked above
            mark(first, g->color_granularity, masks, 0);
        }
    }
    // After a palette change the cached bitmaps may hold outdated pens, so the layers must be
    // redrawn completely.
    if (palette_apply_changes())
        for (Playfield& pf : pfs) set_all_dirty(pf);
}

void dec0_draw_sprites(Bitmap* bitmap, uint32_t mask, uint32_t value) {
    deco_draw_sprites(bitmap, Machine->gfx[3], deco_sprites_dec0, dec0_sprite_buffer,
                      dec0_sprite_buffer ? SPRITE_BYTES : 0, DecoSpritePass{DecoSpriteSelect::COLOUR_MASK, mask, value},
                      false);
}

// Splits the sprites by colour bit 3: those with it set pass between the two tile layers, the rest
// go above both.
void hbarrel_draw_screen(Bitmap* bitmap, int32_t) {
    dec0_mark_colors(dec0_priority & 1);
    pf1_update();
    pf3_update(0, 0);
    pf2_update(1, 0);
    dec0_pf3_draw(bitmap, 0);
    sprites(bitmap, 8, 8);
    dec0_pf2_draw(bitmap, 1);
    sprites(bitmap, 8, 0);
    dec0_pf1_draw(bitmap);
}

// Bit 0 picks the back layer, bit 1 shows the back layer's mask over the front layer, and bit 2
// shows the front layer's mask over the sprites. For p = 7 the order is playfield 3, playfield 2,
// mask of 3, sprites, mask of 2, playfield 1.
void baddudes_draw_screen(Bitmap* bitmap, int32_t) {
    const int p = dec0_priority;
    dec0_mark_colors(!(p & 1));
    pf1_update();
    if (p & 1) {
        pf3_update(0, 1);
        pf3_update(0, 0);
        pf2_update(1, 1);
        pf2_update(1, 0);
        dec0_pf3_draw(bitmap, 0);
        dec0_pf2_draw(bitmap, 1);
        if (p & 2) dec0_pf3_draw(bitmap, 2);
        sprites(bitmap, 0, 0);
        if (p & 4) dec0_pf2_draw(bitmap, 2);
    } else {
        pf2_update(0, 1);
        pf2_update(0, 0);
        pf3_update(1, 1);
        pf3_update(1, 0);
        dec0_pf2_draw(bitmap, 0);
        dec0_pf3_draw(bitmap, 1);
        if (p & 2) dec0_pf2_draw(bitmap, 2);
        sprites(bitmap, 0, 0);
        if (p & 4) dec0_pf3_draw(bitmap, 2);
    }
    dec0_pf1_draw(bitmap);
}

namespace {

// Robocop and Midnight Resistance: P bit 1 splits the sprites by colour
// bit 3 around the front tile layer; `behind` is the half drawn behind it.
void split_screen(Bitmap* bitmap, uint32_t behind) {
    const int p = dec0_priority;
    dec0_mark_colors(p & 1);
    pf1_update();
    if (p & 1) {
        pf2_update(0, 0);
        pf3_update(1, 0);
        dec0_pf2_draw(bitmap, 0);
        if (p & 2) sprites(bitmap, 8, behind);
        dec0_pf3_draw(bitmap, 1);
    } else {
        pf3_update(0, 0);
        pf2_update(1, 0);
        dec0_pf3_draw(bitmap, 0);
        if (p & 2) sprites(bitmap, 8, behind);
        dec0_pf2_draw(bitmap, 1);
    }
    // The XOR gives the other half, so the two passes cover both values of colour bit 3. With bit
    // 1 clear, one pass puts the sprites above both layers.
    if (p & 2) sprites(bitmap, 8, behind ^ 8);
    else sprites(bitmap, 0, 0);
    dec0_pf1_draw(bitmap);
}

}  // namespace

// Bit 2 chooses which half goes behind; midres_draw_screen reads the same bit the opposite way.
void robocop_draw_screen(Bitmap* bitmap, int32_t) { split_screen(bitmap, (dec0_priority & 4) ? 8 : 0); }
void midres_draw_screen(Bitmap* bitmap, int32_t) { split_screen(bitmap, (dec0_priority & 4) ? 0 : 8); }

// Playfield 3 is neither updated nor drawn, so its dirty flags simply stay set.
void birdtry_draw_screen(Bitmap* bitmap, int32_t) {
    dec0_mark_colors(dec0_priority & 1);
    pf1_update();
    pf2_update(0, 0);
    dec0_pf2_draw(bitmap, 0);
    sprites(bitmap, 0, 0);
    dec0_pf1_draw(bitmap);
}

void hippodrm_draw_screen(Bitmap* bitmap, int32_t) {
    const int p = dec0_priority;
    dec0_mark_colors(p & 1);
    pf1_update();
    if (p & 1) {
        pf2_update(0, 0);
        pf3_update(1, 0);
        dec0_pf2_draw(bitmap, 0);
        dec0_pf3_draw(bitmap, 1);
    } else {
        pf3_update(0, 0);
        pf2_update(1, 0);
        dec0_pf3_draw(bitmap, 0);
        dec0_pf2_draw(bitmap, 1);
    }
    sprites(bitmap, 0, 0);
    dec0_pf1_draw(bitmap);
}

void slyspy_draw_screen(Bitmap* bitmap, int32_t) {
    dec0_mark_colors(0);
    pf1_update();
    pf3_update(0, 0);
    // The mask is updated whatever bit 7 says, so it is current in a frame where the bit turns on.
    pf2_update(1, 1);
    pf2_update(1, 0);
    dec0_pf3_draw(bitmap, 0);
    dec0_pf2_draw(bitmap, 1);
    sprites(bitmap, 0, 0);
    if (dec0_priority & 0x80) dec0_pf2_draw(bitmap, 2);
    dec0_pf1_draw(bitmap);
}

// Makes square bitmaps, which is why shape is set to 1 below. It returns 0 on success and 1 on
// failure, carrying on through all allocations and releasing whatever succeeded at the end.
// Sprites are then read straight from spriteram.
int32_t slyspy_video_start() {
    const int depth = screen_depth();
    bool ok = true;
    for (int i = 0; i < 3; i++) {
        pfs[i].bitmap = host_bitmap_alloc(512, 512, depth);
        ok = ok && pfs[i].bitmap;
    }
    for (int i = 1; i < 3; i++) {
        pfs[i].mask = host_bitmap_alloc(512, 512, depth);
        ok = ok && pfs[i].mask;
    }
    for (Playfield& pf : pfs) {
        pf.shape = 1;
        pf.dirty = new (std::nothrow) uint8_t[pf.data_bytes];
        ok = ok && pf.dirty;
        set_all_dirty(pf);
    }
    if (!ok) {
        free_all();
        return 1;
    }
    own_sprite_buffer = false;
    dec0_sprite_buffer = spriteram;
    return 0;
}

int32_t dec0_video_start() {
    if (slyspy_video_start()) return 1;
    // Replaces the pointer to spriteram with a zeroed buffer, so no stale records are drawn before
    // the first dec0_buffer_sprites.
    dec0_sprite_buffer = new (std::nothrow) uint8_t[SPRITE_BYTES]();
    if (!dec0_sprite_buffer) {
        free_all();
        return 1;
    }
    own_sprite_buffer = true;
    return 0;
}

void slyspy_video_stop() {
    free_all();
    if (!own_sprite_buffer) dec0_sprite_buffer = nullptr;
}

void dec0_video_stop() {
    // The buffer goes first and the flag is cleared with it, so slyspy_video_stop never sees a
    // buffer it would have to leave alone.
    if (own_sprite_buffer) delete[] dec0_sprite_buffer;
    own_sprite_buffer = false;
    dec0_sprite_buffer = nullptr;
    slyspy_video_stop();
}

const uint8_t* dec0_pf_dirty(int playfield) {
    return playfield >= 1 && playfield <= 3 ? pfs[playfield - 1].dirty : nullptr;
}

const Bitmap* dec0_pf_bitmap(int playfield) {
    return playfield >= 1 && playfield <= 3 ? pfs[playfield - 1].bitmap : nullptr;
}

// Puts back registers and bookkeeping only; bitmaps, dirty flags, RAM pointers and the sprite
// buffer are not touched.
void dec0_video_reset_state() {
    for (Playfield& pf : pfs) {
        std::fill(pf.control_0, pf.control_0 + 8, uint16_t{0});
        std::fill(pf.control_1, pf.control_1 + 8, uint16_t{0});
        pf.last_arg = 0;
        pf.shape = 1;
    }
    std::memset(hippodrm_control_bytes, 0, sizeof hippodrm_control_bytes);
    dec0_priority = 0;
}
