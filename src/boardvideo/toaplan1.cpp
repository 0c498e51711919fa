// The first-generation Toaplan boards' video. Each frame the sprites and the
// visible window of each tile layer are collected into draw lists by
// priority (0-15 tiles, 16 sprite cells), the colours in use marked, then the
// lists drawn in order. On every game but Rally Bike each 8 x 8 sprite cell
// is drawn into a work bitmap, the tiles of equal or higher priority under it
// into a second one, and the cell's pixels under tile pixels removed before
// the cell is copied onto the screen.
#include "boardvideo/toaplan1.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Pointer and size are both set from outside. Until a size is positive, the colorram1_bytes and
// colorram2_bytes helpers stand in 0x800.
uint8_t* toaplan1_colorram1 = nullptr;
uint8_t* toaplan1_colorram2 = nullptr;
int32_t toaplan1_colorram1_size = 0;
int32_t toaplan1_colorram2_size = 0;

// Registers go in pairs: entry 2 * n is layer n's x scroll, entry 2 * n + 1 its y scroll. The
// position sits in bits 7-15, so the collectors shift right by 7.
uint16_t toaplan1_scroll_regs[8] = {};
int32_t toaplan1_tiles_offsetx = 0, toaplan1_tiles_offsety = 0;
int32_t toaplan1_flipscreen = 0;
uint32_t toaplan1_layers_offset[4] = {};
int32_t toaplan1_video_toggle = 0;
uint32_t toaplan1_videoram_offs = 0, toaplan1_spriteram_offs = 0;

namespace {

// Counted in entries. Four layers of 41 x 32 cells give 5248 tiles, which fit one list of 8192
// even at a single priority; 256 sprites of at most 15 x 15 cells give 57600, which fit 65536.
constexpr uint32_t LIST_START = 8192, SPRITE_LIST_START = 65536, GROWTH = 512;
constexpr int GRID_CELLS = TOAPLAN1_GRID_COLUMNS * TOAPLAN1_GRID_ROWS;
constexpr int SPRITE_LIST = 16;

// Four layers of 0x2000 words, each a map of 64 x 64 tiles with two words a tile: the attribute
// first, then the code.
uint16_t* tile_ram = nullptr;
// The ports write sprite_ram and size_ram, while collection reads the two buffers, which
// toaplan1_end_of_frame refreshes. Rally Bike leaves all four null.
uint16_t* sprite_ram = nullptr;
uint16_t* sprite_buffer = nullptr;
uint16_t* size_ram = nullptr;
uint16_t* size_buffer = nullptr;
int32_t colorram_size = 0;

// Owns its array through a plain pointer, so the array has to be deleted before the struct is
// overwritten with an empty one.
struct DrawList {
    Toaplan1DrawEntry* entries = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;  // max_list_size
};
DrawList lists[TOAPLAN1_LISTS];
// One entry for each visible cell of each layer, so that the renderer can find the tiles under a
// sprite cell without searching the draw lists. fine_x and fine_y must come from the same
// collection as the grid.
Toaplan1GridEntry* grids[4] = {};
int32_t fine_x[4] = {}, fine_y[4] = {};
Bitmap* cell_bitmap = nullptr;
Bitmap* mask_bitmap = nullptr;

// The upper half of DATA says which old bits to keep, the lower half brings the new ones. Old
// 0x1234 with data 0xFF000056 gives 0x1200 | 0x0056 = 0x1256; a full word write has an upper half
// of 0 and replaces everything.
uint16_t apply_mask(uint16_t old, uint32_t data) { return uint16_t((old & (data >> 16)) | (data & 0xFFFF)); }

// An odd offset is rounded down to its word; a missing memory or an offset past the end reads as
// 0. The copy keeps the host's byte order and needs no alignment of BASE.
uint16_t host_word(const uint8_t* base, int32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || size <= 0 || offset + 2 > uint32_t(size)) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}
// The counterpart of host_word with the same bounds; a write outside them is dropped.
void put_host_word(uint8_t* base, int32_t size, uint32_t offset, uint16_t w) {
    offset &= ~1u;
    if (!base || size <= 0 || offset + 2 > uint32_t(size)) return;
    std::memcpy(base + offset, &w, 2);
}

// This size also fixes where the second colour RAM begins inside palette_ram, so allocation and
// writes must both take it from here.
int32_t colorram1_bytes() { return toaplan1_colorram1_size > 0 ? toaplan1_colorram1_size : 0x800; }
int32_t colorram2_bytes() { return toaplan1_colorram2_size > 0 ? toaplan1_colorram2_size : 0x800; }

// On failure the capacity stays 0, so the list counts as full and a later append tries to allocate
// instead of writing through null.
bool alloc_list(DrawList& l, uint32_t capacity) {
    l.entries = new (std::nothrow) Toaplan1DrawEntry[capacity];
    l.count = 0;
    l.capacity = l.entries ? capacity : 0;
    return l.entries != nullptr;
}

// Arrays and capacities are kept for the next frame. With 16 as the argument the sprite cell list
// is left alone.
void clear_counts(int lists_to_clear) {
    for (int i = 0; i < lists_to_clear; i++) lists[i].count = 0;
}

// Frees what rallybik_video_start allocates, logging the list sizes reached.
void free_common(bool log_sizes) {
    // Works on a partly finished start as well, since deleting or freeing a null pointer does
    // nothing.
    for (int i = TOAPLAN1_LISTS - 1; i >= 0; i--) {
        if (log_sizes) logerror("max_list_size[%d]=%08x\n", i, lists[i].capacity);
        delete[] lists[i].entries;
        lists[i] = DrawList{};
    }
    for (Toaplan1GridEntry*& g : grids) {
        delete[] g;
        g = nullptr;
    }
    // palette_ram is a global of the video core, but rallybik_video_start allocates it with
    // calloc, so it is released here. Null afterwards tells the colour RAM writers to skip the
    // palette.
    std::free(palette_ram);
    palette_ram = nullptr;
    std::free(tile_ram);
    tile_ram = nullptr;
}

void free_sprite_memories() {
    for (uint16_t** p : {&sprite_ram, &sprite_buffer, &size_ram, &size_buffer}) {
        std::free(*p);
        *p = nullptr;
    }
    // The bitmaps are tested one by one because a failed start can leave just one of them
    // allocated.
    if (cell_bitmap) host_bitmap_free(cell_bitmap);
    if (mask_bitmap) host_bitmap_free(mask_bitmap);
    cell_bitmap = mask_bitmap = nullptr;
}

const GraphicsSet* gfx_set(int n) { return Machine->gfx[n]; }

// Bit n of the result says that the element uses pen n. A missing set uses no pens; a set without
// usage data counts as using all 16.
uint32_t pen_mask(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    // Wraps the code into the set, which needs an element count that is a power of two: with
    // 0x1000 elements, code 0x9004 becomes 0x0004.
    code &= uint32_t(g->total_elements - 1);
    return g->pen_usage ? g->pen_usage[code] : 0xFFFFu;
}

// The cell rectangle turned to the bitmap's storage orientation.
ClipRect oriented(const ClipRect& r, const Bitmap* b) {
    ClipRect o = r;
    const uint32_t orientation = Machine->orientation;
    // The swap has to come before the flips, because the flips mirror within the stored bitmap's
    // width and height.
    if (orientation & ORIENTATION_SWAP_XY) o = ClipRect{r.min_y, r.max_y, r.min_x, r.max_x};
    // The old maximum yields the new minimum, which keeps the rectangle in order: in a width of
    // 256, columns 8-15 become 240-247.
    if (orientation & ORIENTATION_FLIP_X) o = ClipRect{b->width - 1 - o.max_x, b->width - 1 - o.min_x, o.min_y, o.max_y};
    if (orientation & ORIENTATION_FLIP_Y) o = ClipRect{o.min_x, o.max_x, b->height - 1 - o.max_y, b->height - 1 - o.min_y};
    // A rectangle wholly outside the bitmap ends with a minimum above its maximum, which the
    // caller tests for.
    if (o.min_x < 0) o.min_x = 0;
    if (o.min_y < 0) o.min_y = 0;
    if (o.max_x > b->width - 1) o.max_x = b->width - 1;
    if (o.max_y > b->height - 1) o.max_y = b->height - 1;
    return o;
}

// T is the type of one stored pixel. The pen is narrowed to T for the comparison, so that it
// matches what the bitmap can hold.
template <typename T>
void mask_pixels(const ClipRect& o, uint32_t pen) {
    for (int y = o.min_y; y <= o.max_y; y++) {
        T* cell = reinterpret_cast<T*>(cell_bitmap->line[y]);
        const T* mask = reinterpret_cast<const T*>(mask_bitmap->line[y]);
        for (int x = o.min_x; x <= o.max_x; x++)
            if (mask[x] != T(pen)) cell[x] = T(pen);
    }
}

// Every pixel of the cell bitmap inside R that has a tile pixel under it in
// the mask bitmap becomes transparent.
void toaplan1_mask_sprite_cell(const ClipRect& r) {
    // Both work bitmaps are allocated with the same size and depth, so one turned rectangle and
    // one pixel type serve for the two.
    const ClipRect o = oriented(r, cell_bitmap);
    if (o.min_x > o.max_x || o.min_y > o.max_y) return;
    if (cell_bitmap->depth == 8) mask_pixels<uint8_t>(o, transparent_platform_pen);
    else mask_pixels<uint16_t>(o, transparent_platform_pen);
}

void toaplan1_mark_used_colors() {
    // Indexed by graphics set and 6-bit colour code; each word gathers the pens used by the
    // entries of that code.
    uint32_t masks[2][64] = {};
    for (int l = 0; l < TOAPLAN1_LISTS; l++) {
        for (uint32_t i = 0; i < lists[l].count; i++) {
            const Toaplan1DrawEntry& e = lists[l].entries[i];
            const int set = (e.flags & 0x80) ? 1 : 0;
            masks[set][e.flags & 0x3F] |= pen_mask(gfx_set(set), e.code);
        }
    }
    if (colors_in_use) {
        const int total = Machine->drv->total_colors;
        // The 2048 colours are two sets of 64 codes of 16 pens, the sprites from 1024 on. Colour
        // 1043 is code 65, pen 3, and so tests bit 3 of masks[1][1]. Colours not in use are
        // written back to 0, so no mark survives from the frame before.
        for (int c = 0; c < 2048 && c < total; c++) {
            const int code = c / 16, pen = c % 16;
            colors_in_use[c] = (masks[code / 64][code % 64] >> pen) & 1 ? 3 : 0;
        }
    }
    // Must follow the marking and precede the drawing, which is why both screen routines mark
    // between collecting and rendering.
    palette_apply_changes();
}

void toaplan1_render(Bitmap* bitmap) {
    const ClipRect* visible = &Machine->drv->visible_area;
    const uint32_t transparent = transparent_platform_pen;
    bitmap_paint_rect(bitmap, transparent, visible);
    const GraphicsSet* tiles = gfx_set(0);
    const GraphicsSet* sprites = gfx_set(1);
    if (!tiles || !sprites) return;
    for (int l = 0; l < 16; l++) {
        const DrawList& list = lists[l];
        if (!list.count) continue;
        // Collection runs from layer 3 down to layer 0, so the first entry shows the highest layer
        // in the list. Lists 0 and 1 are thus drawn opaque unless they contain a tile of layer 3.
        const bool opaque = l < 2 && ((list.entries[0].flags >> 8) & 3) != 3;
        const int mode = opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN;
        for (uint32_t i = 0; i < list.count; i++) {
            const Toaplan1DrawEntry& e = list.entries[i];
            // Tiles are passed no flips: bits 8-9 of a tile's flags hold its layer here.
            drawgfx(bitmap, tiles, e.code, e.flags & 0x3F, 0, 0, e.x, e.y, visible, mode, 0);
        }
    }
    if (!cell_bitmap || !mask_bitmap) return;
    const DrawList& cells = lists[SPRITE_LIST];
    // All tiles are on the screen by now, so the priority of a sprite cell is settled by cutting
    // pixels out of it, not by drawing order. Among sprites, later cells cover earlier ones.
    for (uint32_t i = 0; i < cells.count; i++) {
        const Toaplan1DrawEntry& e = cells.entries[i];
        ClipRect r{e.x, e.x + 7, e.y, e.y + 7};
        // Only what the screen shows of the cell matters.
        if (r.min_x < visible->min_x) r.min_x = visible->min_x;
        if (r.max_x > visible->max_x) r.max_x = visible->max_x;
        if (r.min_y < visible->min_y) r.min_y = visible->min_y;
        if (r.max_y > visible->max_y) r.max_y = visible->max_y;
        // A cell entirely off the visible area leaves an empty rectangle and needs no work.
        if (r.min_x > r.max_x || r.min_y > r.max_y) continue;
        // Clearing just this rectangle is enough, as every later step for the cell is clipped to
        // it. Without it, pixels of an earlier cell would be copied again.
        bitmap_paint_rect(cell_bitmap, transparent, &r);
        drawgfx(cell_bitmap, sprites, e.code, e.flags & 0x3F, (e.flags >> 8) & 1, (e.flags >> 9) & 1, e.x, e.y, &r,
                TRANSPARENCY_ONE_PEN, 0);
        bitmap_paint_rect(mask_bitmap, transparent, &r);
        bool masked = false;
        for (int layer = 0; layer < 4; layer++) {
            const Toaplan1GridEntry* grid = grids[layer];
            if (!grid) continue;
            // Adding the fine scroll turns a screen position into a grid position. With e.x 13 and
            // a fine scroll of 5 the sum is 18, giving columns 2 and 3, whose tiles start at x 11
            // and 19 and cover pixels 13-20 between them.
            const int x = e.x + fine_x[layer], y = e.y + fine_y[layer];
            const int columns[2] = {x / 8, (x + 7) / 8};
            const int rows[2] = {y / 8, (y + 7) / 8};
            int seen[4];
            int seen_count = 0;
            for (int row : rows) {
                for (int column : columns) {
                    const int index = row * TOAPLAN1_GRID_COLUMNS + column;
                    if (index < 0 || index >= GRID_CELLS) continue;
                    bool repeat = false;
                    // An aligned cell gives the same column or row twice: 16 / 8 and 23 / 8 are
                    // both 2. Division rounding towards zero does the same just left of or above
                    // the grid.
                    for (int k = 0; k < seen_count; k++) repeat |= seen[k] == index;
                    if (repeat) continue;
                    seen[seen_count++] = index;
                    const Toaplan1GridEntry& g = grid[index];
                    // A tile of lower priority lies behind the sprite and must not cut it; one of
                    // equal priority does.
                    if (g.priority < e.priority) continue;
                    drawgfx(mask_bitmap, tiles, g.code, g.color, 0, 0, g.x, g.y, &r, TRANSPARENCY_ONE_PEN, 0);
                    masked = true;
                }
            }
        }
        // With no tile drawn into the mask there is nothing to remove, so the pixel loop is
        // skipped.
        if (masked) toaplan1_mask_sprite_cell(r);
        // Removed pixels carry the transparent pen and are not copied, so the tiles already on the
        // screen show through.
        bitmap_blit(bitmap, cell_bitmap, 0, 0, 0, 0, &r, TRANSPARENCY_ONE_PEN, transparent);
    }
}

void rallybik_render(Bitmap* bitmap) {
    const ClipRect* visible = &Machine->drv->visible_area;
    bitmap_paint_rect(bitmap, transparent_platform_pen, visible);
    for (int l = 0; l < 16; l++) {
        // Just list 1 starts opaque, and the first entry of colour 0 ends that for the rest of the
        // list; entries before it stay opaque.
        bool opaque = l == 1;
        for (uint32_t i = 0; i < lists[l].count; i++) {
            const Toaplan1DrawEntry& e = lists[l].entries[i];
            // Tiles and sprites share these lists, and bit 7 tells them apart. Sprites are
            // collected after the tiles, so within one priority they are drawn on top.
            const GraphicsSet* g = gfx_set((e.flags & 0x80) ? 1 : 0);
            if (!g) continue;
            if ((e.flags & 0x3F) == 0) opaque = false;
            drawgfx(bitmap, g, e.code, e.flags & 0x3F, (e.flags >> 8) & 1, (e.flags >> 9) & 1, e.x, e.y, visible,
                    opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Views and lists.

uint16_t toaplan1_tile_word(uint32_t index) { return tile_ram && index < TOAPLAN1_TILE_WORDS ? tile_ram[index] : 0; }
uint16_t toaplan1_sprite_word(uint32_t index) {
    return sprite_ram && index < TOAPLAN1_SPRITE_WORDS ? sprite_ram[index] : 0;
}
uint16_t toaplan1_size_word(uint32_t index) { return size_ram && index < TOAPLAN1_SIZE_WORDS ? size_ram[index] : 0; }

// The pointer leads into the live list. It goes stale when an append grows that list or the video
// stops, and the count changes with each collection.
const Toaplan1DrawEntry* toaplan1_list(int list, uint32_t* count) {
    if (list < 0 || list >= TOAPLAN1_LISTS) {
        if (count) *count = 0;
        return nullptr;
    }
    if (count) *count = lists[list].count;
    return lists[list].entries;
}
const Toaplan1GridEntry* toaplan1_grid(int layer) { return layer >= 0 && layer < 4 ? grids[layer] : nullptr; }
uint32_t toaplan1_list_capacity(int list) { return list >= 0 && list < TOAPLAN1_LISTS ? lists[list].capacity : 0; }

bool toaplan1_append(int list, const Toaplan1DrawEntry& e) {
    if (list < 0 || list >= TOAPLAN1_LISTS) return false;
    DrawList& l = lists[list];
    // True for a list without an array too, since its capacity is 0. E must not refer into the
    // list itself: growing frees the old array before E is copied.
    if (l.count >= l.capacity) {
        const uint32_t grown = l.capacity + GROWTH;
        Toaplan1DrawEntry* bigger = new (std::nothrow) Toaplan1DrawEntry[grown];
        // The list is still untouched at this point, so a failed growth loses the new entry and
        // nothing else.
        if (!bigger) return false;
        if (l.count) std::memcpy(bigger, l.entries, sizeof(Toaplan1DrawEntry) * l.count);
        delete[] l.entries;
        l.entries = bigger;
        l.capacity = grown;
    }
    l.entries[l.count++] = e;
    return true;
}

int32_t toaplan1_wrap_position(uint16_t reg) {
    // Positions 0-416 stay as they are and 417-511 become -95 to -1, so that objects can enter
    // from the left or top: 0xFF80 gives 511, then -1.
    const int32_t p = reg >> 7;
    return p < 417 ? p : p - 512;
}

// ---------------------------------------------------------------------------
// Start, stop and end of frame.

void toaplan1_video_reset_persistent_state() {
    std::memset(toaplan1_scroll_regs, 0, sizeof toaplan1_scroll_regs);
    toaplan1_tiles_offsetx = toaplan1_tiles_offsety = 0;
    toaplan1_flipscreen = 0;
    std::memset(toaplan1_layers_offset, 0, sizeof toaplan1_layers_offset);
    toaplan1_video_toggle = 0;
    toaplan1_videoram_offs = toaplan1_spriteram_offs = 0;
}

int32_t rallybik_video_start() {
    tile_ram = static_cast<uint16_t*>(std::calloc(TOAPLAN1_TILE_WORDS, 2));
    colorram_size = colorram1_bytes() + colorram2_bytes();
    logerror("colorram_size: %08x\n", uint32_t(colorram_size));
    // One block holds both colour RAMs, the second directly after the first.
    palette_ram = static_cast<uint8_t*>(std::calloc(size_t(colorram_size), 1));
    bool ok = tile_ram && palette_ram;
    for (Toaplan1GridEntry*& g : grids) {
        // The parentheses zero the entries, so a grid read before the first collection shows code
        // 0 at priority 0.
        g = new (std::nothrow) Toaplan1GridEntry[GRID_CELLS]();
        ok = ok && g;
    }
    // The call stands before "&& ok" so that it runs for every list even after a failure; swapped,
    // the remaining lists would be skipped.
    for (int i = 0; i < TOAPLAN1_LISTS; i++) ok = alloc_list(lists[i], i == SPRITE_LIST ? SPRITE_LIST_START : LIST_START) && ok;
    if (!ok) {
        free_common(false);
        return 1;
    }
    // The two address registers start at 0 with each game, unlike the scroll, offset and flip
    // registers, which keep their values.
    toaplan1_videoram_offs = 0;
    toaplan1_spriteram_offs = 0;
    return 0;
}

int32_t toaplan1_video_start() {
    // The work bitmaps take the screen's depth because cells are copied between them. Without a
    // screen bitmap the machine's colour depth is used.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    cell_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    mask_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    sprite_ram = static_cast<uint16_t*>(std::calloc(TOAPLAN1_SPRITE_WORDS, 2));
    sprite_buffer = static_cast<uint16_t*>(std::calloc(TOAPLAN1_SPRITE_WORDS, 2));
    size_ram = static_cast<uint16_t*>(std::calloc(TOAPLAN1_SIZE_WORDS, 2));
    size_buffer = static_cast<uint16_t*>(std::calloc(TOAPLAN1_SIZE_WORDS, 2));
    // rallybik_video_start runs last, and just when all six allocations succeeded. If it fails it
    // has already freed its own memories, so only those made here remain to be released.
    if (!cell_bitmap || !mask_bitmap || !sprite_ram || !sprite_buffer || !size_ram || !size_buffer ||
        rallybik_video_start() != 0) {
        free_sprite_memories();
        return 1;
    }
    return 0;
}

void rallybik_video_stop() { free_common(true); }

void toaplan1_video_stop() {
    rallybik_video_stop();
    free_sprite_memories();
}

void toaplan1_end_of_frame() {
    // Sprites are drawn from this copy, so what the program writes during a frame shows after the
    // next end of frame, and a half-written sprite list is not drawn.
    if (sprite_ram && sprite_buffer) std::memcpy(sprite_buffer, sprite_ram, TOAPLAN1_SPRITE_WORDS * 2);
    if (size_ram && size_buffer) std::memcpy(size_buffer, size_ram, TOAPLAN1_SIZE_WORDS * 2);
}

void fireshrk_end_of_frame() {
    // The copy comes first, so the buffers already hold this frame's sprites when the interrupt is
    // raised.
    toaplan1_end_of_frame();
    drive_irq_line(0, 2, LINE_HOLD);
}

void rallybik_end_of_frame() { generic_spriteram_buffer_w(0, 0); }

// ---------------------------------------------------------------------------
// Collection.

void toaplan1_collect_sprites() {
    // Empties the tile lists too, so this has to run before toaplan1_collect_layer_tiles, which
    // just appends. It stands ahead of the null test so that no old entries are drawn again.
    clear_counts(TOAPLAN1_LISTS);
    if (!sprite_buffer || !size_buffer) return;
    for (uint32_t s = 0; s < 256; s++) {
        // Four words a sprite: code with bit 15 as the hide bit; priority in bits 12-15, size
        // index in bits 6-11 and colour in bits 0-5; then x and y. Priority 0 hides the sprite as
        // well.
        const uint16_t* rec = sprite_buffer + 4 * s;
        const uint8_t priority = uint8_t(rec[1] >> 12);
        if (!priority || (rec[0] & 0x8000)) continue;
        const uint16_t size = size_buffer[(rec[1] >> 6) & 0x3F];
        // Both are counted in cells of 8 pixels, and a 0 in either draws nothing. Size 0x0023 is 3
        // cells wide and 2 high.
        const int width = size & 0xF, height = (size >> 4) & 0xF;
        const int32_t x = toaplan1_wrap_position(rec[2]), y = toaplan1_wrap_position(rec[3]);
        uint16_t code = rec[0];
        // Codes run on along each row and then into the next: a sprite of 3 x 2 cells from code
        // 0x100 uses 0x100-0x102 above 0x103-0x105.
        for (int r = 0; r < height; r++)
            for (int k = 0; k < width; k++)
                toaplan1_append(SPRITE_LIST, {code++, uint16_t((rec[1] & 0x3F) | 0x80), priority, x + 8 * k, y + 8 * r});
    }
}

void toaplan1_collect_layer_tiles(int32_t x_offset, int32_t y_offset) {
    if (!tile_ram) return;
    int32_t sx[4], sy[4];
    const bool flip = toaplan1_flipscreen != 0;
    for (int n = 0; n < 4; n++) {
        // The layers are fetched 2 pixels apart in x, and the step changes sign when the screen is
        // flipped.
        sx[n] = int32_t(toaplan1_scroll_regs[2 * n] >> 7) - x_offset + (flip ? 523 + 2 * n : 501 - 2 * n);
        sy[n] = int32_t(toaplan1_scroll_regs[2 * n + 1] >> 7) - y_offset + (flip ? 256 : 257);
    }
    // The descending order matters twice: at equal priority layer 0 is drawn last and so on top,
    // and toaplan1_render reads the highest layer from a list's first entry.
    for (int n = 3; n >= 0; n--) {
        Toaplan1GridEntry* grid = grids[n];
        const uint16_t* layer = tile_ram + n * 0x2000;
        for (int i = 0; i < TOAPLAN1_GRID_ROWS; i++) {
            const int row = (i + sy[n] / 8) & 63;
            for (int j = 0; j < TOAPLAN1_GRID_COLUMNS; j++) {
                // The map wraps after 64 tiles. With sx 13 the leftmost cell takes column 1 and
                // sits at x -5; the 41 columns still cover 321 pixels when shifted by the full 7.
                const int column = (sx[n] / 8 + j) & 63;
                const uint16_t attr = layer[row * 128 + column * 2];
                const uint16_t code = layer[row * 128 + column * 2 + 1];
                Toaplan1GridEntry& g = grid[i * TOAPLAN1_GRID_COLUMNS + j];
                // The grid takes every cell, including those left out of the lists below, because
                // the renderer looks cells up by position.
                g.code = code;
                g.color = attr & 0x3F;
                g.priority = uint8_t(attr >> 12);
                g.x = 8 * j - (sx[n] & 7);
                g.y = 8 * i - (sy[n] & 7);
                // Priority 0 is drawn for layer 0 alone, as the backdrop; on the other layers it
                // means no tile. Bit 15 of the code hides a tile at any priority.
                if ((g.priority || n == 0) && !(code & 0x8000))
                    toaplan1_append(g.priority, {code, uint16_t(g.color | (n << 8)), g.priority, g.x, g.y});
            }
        }
    }
    for (int n = 0; n < 4; n++) {
        // Kept for toaplan1_render, which needs the same fine scroll to find the grid cells under
        // a sprite.
        fine_x[n] = sx[n] & 7;
        fine_y[n] = sy[n] & 7;
    }
}

void rallybik_collect_layer_tiles() {
    // Tiles go first on this board: this call empties the 16 lists, and rallybik_collect_sprites
    // then adds to them. Run the other way round, the sprites would be lost.
    clear_counts(16);
    if (!tile_ram) return;
    static constexpr int x_adjust[4] = {45, 43, 41, 39};
    for (int n = 3; n >= 0; n--) {
        const int32_t sx = int32_t(toaplan1_scroll_regs[2 * n] >> 7) + x_adjust[n];
        const int32_t sy = int32_t(toaplan1_scroll_regs[2 * n + 1] >> 7) + 21;
        const uint16_t* layer = tile_ram + n * 0x2000;
        for (int i = 0; i < TOAPLAN1_GRID_ROWS; i++) {
            const int row = (i + sy / 8) & 63;
            for (int j = 0; j < TOAPLAN1_GRID_COLUMNS; j++) {
                const int column = (sx / 8 + j) & 63;
                const uint16_t attr = layer[row * 128 + column * 2];
                const uint16_t code = layer[row * 128 + column * 2 + 1];
                const uint8_t priority = uint8_t(attr >> 12);
                // Layer 0 keeps its priority 0 tiles even when bit 15 of the code is set; for
                // other priorities that bit hides the tile.
                if (!priority && n != 0) continue;
                if (priority && (code & 0x8000)) continue;
                // The flags hold just the colour, without the layer number, because
                // rallybik_render reads bits 8-9 as flips for tiles and sprites alike.
                toaplan1_append(priority, {uint16_t(code & 0x3FFF), uint16_t(attr & 0x3F), priority,
                                           8 * j - (sx & 7), 8 * i - (sy & 7)});
            }
        }
    }
}

void rallybik_collect_sprites() {
    // The copy made at the end of the frame is preferred; without one the live sprite RAM is
    // drawn.
    const uint8_t* ram = spriteram_buffered ? spriteram_buffered : spriteram;
    if (!ram || spriteram_size <= 0) return;
    const uint32_t records = uint32_t(spriteram_size) / 8;
    for (uint32_t s = 0; s < records; s++) {
        const uint16_t w1 = host_word(ram, spriteram_size, 8 * s + 2);
        if (!w1) continue;
        const uint16_t w0 = host_word(ram, spriteram_size, 8 * s);
        // A sprite flipped in x is placed 15 pixels further left than an unflipped one.
        const int32_t x = toaplan1_wrap_position(host_word(ram, spriteram_size, 8 * s + 4)) - ((w1 & 0x100) ? 46 : 31);
        const int32_t y = toaplan1_wrap_position(host_word(ram, spriteram_size, 8 * s + 6)) - 16;
        // Two priority bits select list 0, 4, 8 or 12: a second word of 0x0800 gives 2, hence list
        // 8.
        const int list = ((w1 >> 10) & 3) * 4;
        // Bits 8-9 of the second word are the flips and already stand where the flags want them;
        // 0x80 selects the sprite graphics.
        toaplan1_append(list, {uint16_t(w0 & 0x7FF), uint16_t((w1 & 0x3F) | 0x80 | (w1 & 0x300)), uint8_t(list), x, y});
    }
}

void toaplan1_draw_screen(Bitmap* bitmap, int32_t) {
    toaplan1_collect_sprites();
    toaplan1_collect_layer_tiles(toaplan1_tiles_offsetx, toaplan1_tiles_offsety);
    toaplan1_mark_used_colors();
    toaplan1_render(bitmap);
}

void rallybik_draw_screen(Bitmap* bitmap, int32_t) {
    rallybik_collect_layer_tiles();
    rallybik_collect_sprites();
    toaplan1_mark_used_colors();
    rallybik_render(bitmap);
}

// ---------------------------------------------------------------------------
// Registers and ports.

uint32_t toaplan1_videoram_offs_r(uint32_t) { return toaplan1_videoram_offs & 0xFFFF; }
void toaplan1_videoram_offs_w(uint32_t, uint32_t data) { toaplan1_videoram_offs = data & 0xFFFF; }

uint32_t toaplan1_videoram_r(uint32_t offset) {
    if (!tile_ram) return 0;
    // The register counts tiles, not words; 0x3FFF covers the 0x4000 tiles of all four layers.
    // Reading does not advance it.
    const uint32_t entry = toaplan1_videoram_offs & 0x3FFF;
    return tile_ram[2 * entry + ((offset & 2) ? 1 : 0)];
}

uint32_t rallybik_videoram_r(uint32_t offset) {
    if (!tile_ram) return 0;
    const uint32_t entry = toaplan1_videoram_offs & 0x3FFF;
    if (offset & 2) return tile_ram[2 * entry + 1];
    // The attribute word reads back with bits 12-15 repeated in bits 8-11 and then bits 4-5 in
    // bits 6-7: 0x5012 becomes 0x5512 and then 0x5552. The stored word is unchanged.
    const uint32_t w = tile_ram[2 * entry];
    uint32_t v = w | ((w & 0xF000) >> 4);
    v |= (v & 0x30) << 2;
    return v & 0xFFFF;
}

void toaplan1_videoram_w(uint32_t offset, uint32_t data) {
    if (!tile_ram) return;
    const uint32_t entry = toaplan1_videoram_offs & 0x3FFF;
    const uint32_t word = 2 * entry + ((offset & 2) ? 1 : 0);
    tile_ram[word] = apply_mask(tile_ram[word], data);
    // Writing the code word moves on to the next tile, so a program sets the address once and then
    // writes attribute and code in turn. Writing the attribute alone leaves the address.
    if (offset & 2) toaplan1_videoram_offs = (toaplan1_videoram_offs + 1) & 0xFFFF;
}

uint32_t toaplan1_scroll_r(uint32_t offset) { return toaplan1_scroll_regs[(offset / 2) & 7]; }
void toaplan1_scroll_w(uint32_t offset, uint32_t data) {
    uint16_t& r = toaplan1_scroll_regs[(offset / 2) & 7];
    r = apply_mask(r, data);
}

void toaplan1_offset_w(uint32_t offset, uint32_t data) {
    // Offsets are in bytes: 0 is x, 2 is y, and other offsets are ignored.
    if (offset == 0) toaplan1_tiles_offsetx = int32_t(data & 0xFFFF);
    else if (offset == 2) toaplan1_tiles_offsety = int32_t(data & 0xFFFF);
}

void toaplan1_flipscreen_w(uint32_t, uint32_t data) { toaplan1_flipscreen = int32_t(data & 0xFFFF); }

void layers_offset_w(uint32_t offset, uint32_t data) {
    if (offset <= 6 && !(offset & 1)) toaplan1_layers_offset[offset / 2] = data & 0xFFFF;
    for (int i = 0; i < 4; i++) logerror("layers_offset[%d]:%08x\n", i, toaplan1_layers_offset[i]);
}

uint32_t toaplan1_spriteram_offs_r(uint32_t) { return toaplan1_spriteram_offs & 0xFFFF; }
void toaplan1_spriteram_offs_w(uint32_t, uint32_t data) { toaplan1_spriteram_offs = data & 0xFFFF; }

uint32_t toaplan1_spriteram_r(uint32_t) {
    return sprite_ram ? sprite_ram[toaplan1_spriteram_offs & (TOAPLAN1_SPRITE_WORDS - 1)] : 0;
}
void toaplan1_spriteram_w(uint32_t, uint32_t data) {
    if (sprite_ram) {
        uint16_t& w = sprite_ram[toaplan1_spriteram_offs & (TOAPLAN1_SPRITE_WORDS - 1)];
        w = apply_mask(w, data);
    }
    // The address advances even when there is no sprite RAM, so the register behaves the same
    // before a start.
    toaplan1_spriteram_offs = (toaplan1_spriteram_offs + 1) & 0xFFFF;
}

uint32_t toaplan1_spritesizeram_r(uint32_t) {
    // Sizes share the address register with sprite RAM but use just its low 7 bits: address 0x81
    // reaches size word 1. Size writes advance it too, so it must be set again before returning to
    // sprite data.
    return size_ram ? size_ram[toaplan1_spriteram_offs & (TOAPLAN1_SIZE_WORDS - 1)] : 0;
}
void toaplan1_spritesizeram_w(uint32_t, uint32_t data) {
    if (size_ram) {
        uint16_t& w = size_ram[toaplan1_spriteram_offs & (TOAPLAN1_SIZE_WORDS - 1)];
        w = apply_mask(w, data);
    }
    toaplan1_spriteram_offs = (toaplan1_spriteram_offs + 1) & 0xFFFF;
}

uint32_t toaplan1_colorram1_r(uint32_t offset) { return host_word(toaplan1_colorram1, colorram1_bytes(), offset); }
void toaplan1_colorram1_w(uint32_t offset, uint32_t data) {
    if (offset + 2 > uint32_t(colorram1_bytes())) return;
    // The word is stored in the mapped memory if there is one, while the palette gets it either
    // way. The palette write waits for palette_ram, which exists between video start and stop.
    put_host_word(toaplan1_colorram1, toaplan1_colorram1_size, offset, uint16_t(data));
    if (palette_ram) palette_ram_xbgr555_word_w(offset, data);
}

uint32_t toaplan1_colorram2_r(uint32_t offset) { return host_word(toaplan1_colorram2, colorram2_bytes(), offset); }
void toaplan1_colorram2_w(uint32_t offset, uint32_t data) {
    if (offset + 2 > uint32_t(colorram2_bytes())) return;
    put_host_word(toaplan1_colorram2, toaplan1_colorram2_size, offset, uint16_t(data));
    // Shifted past the first colour RAM: with the 0x800 default, offset 0x10 lands at 0x810. That
    // is word 1032, among the colours toaplan1_mark_used_colors keeps for sprites.
    if (palette_ram) palette_ram_xbgr555_word_w(offset + uint32_t(colorram1_bytes()), data);
}

uint32_t toaplan1_video_toggle_r(uint32_t) {
    // Reading changes the state: after a reset the reads give 1, 0, 1 and so on.
    toaplan1_video_toggle ^= 1;
    return uint32_t(toaplan1_video_toggle);
}
