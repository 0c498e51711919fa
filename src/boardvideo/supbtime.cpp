// Super Burger Time and Tumble Pop video.
#include "boardvideo/supbtime.h"

#include <cstdlib>
#include <cstring>

#include "boardvideo/deco68k.h"
#include "core/cpuexec.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Turns playfield RAM and a sprite table into the picture for two related boards. The RAM write
// handlers store a word and flag its cell when the value changes. Each frame the draw function
// marks the colours in use, flags all cells if pens moved, redraws flagged cells into off-screen
// bitmaps and copies those, scrolled, to the screen along with the sprites. A video start has to
// run first, because drawing returns at once while the bitmaps are null. The boards share the
// helpers and the sprite routine but keep separate RAM pointers, control words and bitmaps.
uint8_t* supbtime_pf1_ram = nullptr;
uint8_t* supbtime_pf2_ram = nullptr;
uint8_t* supbtime_pf1_linescroll = nullptr;
int32_t supbtime_pf1_linescroll_size = 0;
uint8_t* tumblep_pf1_ram = nullptr;
uint8_t* tumblep_pf2_ram = nullptr;
uint16_t supbtime_pf_control[8];
uint16_t tumblep_pf_control[8];
uint8_t* supbtime_pf1_dirty = nullptr;
uint8_t* supbtime_pf2_dirty = nullptr;
uint8_t* tumblep_pf1_dirty = nullptr;
uint8_t* tumblep_pf2_dirty = nullptr;
Bitmap* supbtime_pf1_bitmap = nullptr;
Bitmap* supbtime_pf2_bitmap = nullptr;
Bitmap* tumblep_pf1_char_bitmap = nullptr;
Bitmap* tumblep_pf1_tile_bitmap = nullptr;
Bitmap* tumblep_pf2_bitmap = nullptr;
int tumblep_char_mode = 0;
// Top left pixel of each 512-tile page in a 1024 x 512 bitmap: pages 0 and 1 are stacked on the
// left half, pages 2 and 3 on the right.
const int playfield_page_x[4] = {0, 0, 512, 512};
const int playfield_page_y[4] = {0, 256, 0, 256};

namespace {

// A keep-mask store that flags the byte offset when the word changes.
void dirty_store(uint8_t* ram, uint8_t* dirty, int32_t size, uint32_t offset, uint32_t data) {
    // The mask works because both RAM sizes are powers of two: 0x2000 - 2 gives 0x1FFE, which
    // wraps the offset into the RAM and clears bit 0. Flags are therefore set only at even
    // offsets, the ones update() looks at.
    offset &= static_cast<uint32_t>(size) - 2;
    const uint16_t old = deco_ram_word(ram, size, offset);
    if (!deco_ram_store(ram, size, offset, data)) return;
    if (dirty && deco_ram_word(ram, size, offset) != old) dirty[offset] = 1;
}

Bitmap* new_bitmap(int w, int h) {
    // The bitmap takes the depth of the screen bitmap when there is one, since the finished
    // playfield is later copied to the screen.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    return host_bitmap_alloc(w, h, depth);
}

void free_bitmap(Bitmap*& b) {
    if (b) host_bitmap_free(b);
    // Clearing the caller's pointer lets a stop run twice, or after a start that failed halfway,
    // and makes the draw functions' null tests work.
    b = nullptr;
}

uint8_t* new_dirty(size_t n) {
    auto* d = static_cast<uint8_t*>(std::malloc(n));
    // All flags start set, so the first frame draws every cell into the new bitmap.
    if (d) std::memset(d, 1, n);
    return d;
}

void free_dirty(uint8_t*& d) {
    std::free(d);
    d = nullptr;
}

// Cell positions: 64 characters of 8 x 8 to a row, or four pages of 512
// tiles of 16 x 16.
void char_place(int n, int& x, int& y) { x = 8 * (n % 64), y = 8 * (n / 64); }
void tile_place(int n, int& x, int& y) {
    // Cells run along a page's 32 columns, then down its 16 rows. Cell 1000 is on page 1 with k =
    // 488, column 8 and row 15, so it lands at x = 128, y = 256 + 240 = 496.
    const int page = n / 512, k = n % 512;
    x = playfield_page_x[page] + 16 * (k % 32), y = playfield_page_y[page] + 16 * (k / 32);
}

// Redraws the dirty cells of the first `cells` words of a RAM.
void update(Bitmap* bitmap, const uint8_t* ram, int32_t size, uint8_t* dirty, int cells, int set,
            void (*place)(int, int&, int&)) {
    const GraphicsSet* g = Machine->gfx[set];
    // Leaving here keeps the flags set, so pending cells are still drawn once the missing piece
    // exists.
    if (!bitmap || !ram || !dirty || !g) return;
    for (int n = 0; n < cells && 2 * n < size; n++) {
        if (!dirty[2 * n]) continue;
        dirty[2 * n] = 0;
        // The low 12 bits are the tile and the top 4 its colour: 0x3123 draws tile 0x123 in colour
        // 3.
        const uint16_t w = deco_ram_word(ram, size, 2u * n);
        int x, y;
        place(n, x, y);
        drawgfx(bitmap, g, w & 0x0FFFu, w >> 12, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

// Collects, for each of the 16 colour codes, a bit mask of the pens its tiles use, then ORs use
// flags into colors_in_use from `base` on. With base 256, pen 5 of colour 3 is entry 256 + 48 + 5
// = 309.
void mark_view(const uint8_t* ram, int32_t size, int words, int set, int base) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!ram || !g || g->total_elements <= 0 || !colors_in_use) return;
    uint32_t masks[16] = {};
    const uint32_t elements = static_cast<uint32_t>(g->total_elements);
    for (int n = 0; n < words; n++) {
        const uint16_t w = deco_ram_word(ram, size, 2u * n);
        // A set without pen usage data counts as using all its pens, so no needed colour is
        // missed.
        masks[w >> 12] |= g->pen_usage ? g->pen_usage[(w & 0x0FFFu) % elements] : ~0u;
    }
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++) {
        for (int p = 0; p < 16; p++) {
            const int colour = base + 16 * c + p;
            if (colour >= total || !(masks[c] & (1u << p))) continue;
            // Pen 0 also gets the transparent flag, because the upper playfield is copied with
            // that pen see-through.
            colors_in_use[colour] |= p == 0 ? COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT
                                           : COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
    }
}

// A sprite takes 8 bytes: word 0 holds y, height and flags, word 1 the code, word 2 x and colour.
// Entry 3, word 2 is at byte 28.
uint16_t sprite_word(int entry, int w) {
    return deco_ram_word(spriteram, spriteram_size, static_cast<uint32_t>(8 * entry + 2 * w));
}

// Uses the same code, height and base arithmetic as supbtime_draw_sprites; change the two
// together, or sprites may be drawn in colours that were not marked. Flashing sprites are marked
// on the frames that hide them too.
void mark_sprites(int set) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || g->total_elements <= 0 || !colors_in_use) return;
    uint32_t masks[16] = {};
    const uint32_t elements = static_cast<uint32_t>(g->total_elements);
    for (int i = 0; i < 256; i++) {
        const uint32_t code = sprite_word(i, 1) & 0x3FFFu;
        if (!code) continue;
        const uint32_t h = 1u << ((sprite_word(i, 0) >> 9) & 3);
        const uint32_t base = code & ~(h - 1);
        for (uint32_t k = 0; k < h; k++)
            masks[(sprite_word(i, 2) >> 9) & 15] |= g->pen_usage ? g->pen_usage[(base + k) % elements] : ~0u;
    }
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++)
        for (int p = 1; p < 16; p++)
            if ((masks[c] & (1u << p)) && 16 * c + p < total) colors_in_use[16 * c + p] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

// Marks the colours in use; true when the palette moved pens (every cell
// must be redrawn).
bool mark_colours(bool tumblep) {
    // The reset comes first because the marking functions only add bits, and the apply comes last
    // because it acts on the finished marks.
    palette_reset_used_colors();
    if (tumblep) {
        mark_view(tumblep_pf2_ram, TUMBLEP_PF_BYTES, 2048, 1, 512);
        // Playfield 1 is marked with both the character and the tile set whatever the mode, so the
        // marks cover either way of showing it.
        mark_view(tumblep_pf1_ram, TUMBLEP_PF_BYTES, 2048, 0, 256);
        mark_view(tumblep_pf1_ram, TUMBLEP_PF_BYTES, 2048, 2, 256);
        mark_sprites(3);
    } else {
        mark_view(supbtime_pf2_ram, SUPBTIME_PF_BYTES, 4096, 1, 512);
        mark_view(supbtime_pf1_ram, SUPBTIME_PF_BYTES, 4096, 0, 256);
        mark_sprites(2);
    }
    return palette_apply_changes() != nullptr;
}

void copy(Bitmap* dest, const Bitmap* src, int x, int y, bool opaque) {
    // One scroll value per axis moves the whole layer. In the see-through case the pen compared is
    // the platform's, as the source bitmap already holds drawn pixels.
    bitmap_blit_scrolled(dest, src, 1, &x, 1, &y, &Machine->drv->visible_area,
                         opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, opaque ? 0 : transparent_platform_pen);
}

void tumblep_draw(Bitmap* bitmap, int pf2_x, int pf1_x) {
    if (!tumblep_pf1_char_bitmap || !tumblep_pf1_tile_bitmap || !tumblep_pf2_bitmap) return;
    // This has to precede the updates: cells drawn before the pens moved hold old pen values and
    // must all be redrawn.
    if (mark_colours(true)) {
        if (tumblep_pf1_dirty) std::memset(tumblep_pf1_dirty, 1, TUMBLEP_PF_BYTES);
        if (tumblep_pf2_dirty) std::memset(tumblep_pf2_dirty, 1, TUMBLEP_PF_BYTES);
    }
    const uint16_t* c = tumblep_pf_control;
    update(tumblep_pf2_bitmap, tumblep_pf2_ram, TUMBLEP_PF_BYTES, tumblep_pf2_dirty, 2048, 1, tile_place);
    if (!tumblep_char_mode)
        update(tumblep_pf1_tile_bitmap, tumblep_pf1_ram, TUMBLEP_PF_BYTES, tumblep_pf1_dirty, 2048, 2, tile_place);
    // The control words are unsigned 16-bit but promote to int, so negating 16 gives -16, not
    // 65520.
    copy(bitmap, tumblep_pf2_bitmap, pf2_x, -c[4], true);
    if (!tumblep_char_mode) copy(bitmap, tumblep_pf1_tile_bitmap, pf1_x, -c[2], false);
    // The sprites go between the two possible places for playfield 1: tiles are already below
    // them, characters follow on top.
    supbtime_draw_sprites(bitmap, 3);
    if (tumblep_char_mode) {
        update(tumblep_pf1_char_bitmap, tumblep_pf1_ram, TUMBLEP_PF_BYTES, tumblep_pf1_dirty, 2048, 0, char_place);
        copy(bitmap, tumblep_pf1_char_bitmap, pf1_x, -c[2], false);
    }
}

}  // namespace

uint32_t supbtime_pf1_ram_r(uint32_t o) { return deco_ram_word(supbtime_pf1_ram, SUPBTIME_PF_BYTES, o); }
uint32_t supbtime_pf2_ram_r(uint32_t o) { return deco_ram_word(supbtime_pf2_ram, SUPBTIME_PF_BYTES, o); }
void supbtime_pf1_ram_w(uint32_t o, uint32_t d) { dirty_store(supbtime_pf1_ram, supbtime_pf1_dirty, SUPBTIME_PF_BYTES, o, d); }
void supbtime_pf2_ram_w(uint32_t o, uint32_t d) { dirty_store(supbtime_pf2_ram, supbtime_pf2_dirty, SUPBTIME_PF_BYTES, o, d); }
uint32_t tumblep_pf1_ram_r(uint32_t o) { return deco_ram_word(tumblep_pf1_ram, TUMBLEP_PF_BYTES, o); }
uint32_t tumblep_pf2_ram_r(uint32_t o) { return deco_ram_word(tumblep_pf2_ram, TUMBLEP_PF_BYTES, o); }
void tumblep_pf1_ram_w(uint32_t o, uint32_t d) { dirty_store(tumblep_pf1_ram, tumblep_pf1_dirty, TUMBLEP_PF_BYTES, o, d); }
void tumblep_pf2_ram_w(uint32_t o, uint32_t d) { dirty_store(tumblep_pf2_ram, tumblep_pf2_dirty, TUMBLEP_PF_BYTES, o, d); }

void supbtime_pf_control_w(uint32_t offset, uint32_t data) { deco_keep_store(supbtime_pf_control[(offset / 2) & 7], data); }

// Word 6's low byte 0x80 selects character mode; a change of mode redraws
// playfield 1. A write of the high byte alone has a low byte of 0.
void tumblep_pf_control_w(uint32_t offset, uint32_t data) {
    deco_keep_store(tumblep_pf_control[(offset / 2) & 7], data);
    if ((offset & ~1u) != 12) return;
    const int mode = (data & 0xFF) == 0x80 ? 1 : 0;
    // The character and tile bitmaps share one set of flags, and only the bitmap on show is
    // updated. Cells changed during the other mode have lost their flags, so without this the
    // newly chosen bitmap would show old contents.
    if (mode != tumblep_char_mode && tumblep_pf1_dirty) std::memset(tumblep_pf1_dirty, 1, TUMBLEP_PF_BYTES);
    tumblep_char_mode = mode;
}

void supbtime_draw_sprites(Bitmap* bitmap, int set) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!bitmap || !g || !spriteram) return;
    const bool odd = (current_frame_number() & 1) != 0;
    for (int i = 0; i < 256; i++) {
        const uint16_t w0 = sprite_word(i, 0), w2 = sprite_word(i, 2);
        const uint32_t code = sprite_word(i, 1) & 0x3FFFu;
        // Code 0 marks an empty entry, and a sprite with bit 12 of word 0 set is skipped on odd
        // frames, which makes it flash.
        if (!code || ((w0 & 0x1000) && odd)) continue;
        int x = w2 & 0x1FF, y = w0 & 0x1FF;
        // Positions are 9 bits and count from the right and bottom edges. An x of 500 becomes -12
        // and so sx = 316, while x = 0 gives 304.
        if (x >= 320) x -= 512;
        if (y >= 256) y -= 512;
        const int sx = 304 - x, sy = 240 - y;
        // The height is 1, 2, 4 or 8 tiles, and the code is rounded down to a multiple of it. With
        // w0 = 0x0420 and code 0x123, m is 3, base is 0x120 and sy is 208.
        const int m = (1 << ((w0 >> 9) & 3)) - 1;
        const uint32_t base = code & ~static_cast<uint32_t>(m);
        const bool flipy = (w0 & 0x4000) != 0, flipx = (w0 & 0x2000) != 0;
        for (int k = 0; k <= m; k++) {
            // The tiles fill the rows from sy - 16 * m down to sy, so the example covers 160, 176,
            // 192 and 208. A vertical flip reverses the tile order as well as each tile, putting
            // 0x123 at the top.
            const uint32_t c = flipy ? base + static_cast<uint32_t>(m - k) : base + static_cast<uint32_t>(k);
            drawgfx(bitmap, g, c, (w2 >> 9) & 15, flipx, flipy, sx, sy - 16 * m + 16 * k,
                    &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

int32_t supbtime_video_start() {
    supbtime_pf1_bitmap = new_bitmap(512, 512);
    supbtime_pf2_bitmap = new_bitmap(1024, 512);
    supbtime_pf1_dirty = new_dirty(SUPBTIME_PF_BYTES);
    supbtime_pf2_dirty = new_dirty(SUPBTIME_PF_BYTES);
    if (!supbtime_pf1_bitmap || !supbtime_pf2_bitmap || !supbtime_pf1_dirty || !supbtime_pf2_dirty) {
        // The stop function accepts null pointers, so it releases whatever was allocated before
        // the failure.
        supbtime_video_stop();
        return 1;
    }
    return 0;
}

void supbtime_video_stop() {
    free_bitmap(supbtime_pf1_bitmap);
    free_bitmap(supbtime_pf2_bitmap);
    free_dirty(supbtime_pf1_dirty);
    free_dirty(supbtime_pf2_dirty);
}

void supbtime_draw_screen(Bitmap* bitmap, int32_t) {
    if (!supbtime_pf1_bitmap || !supbtime_pf2_bitmap) return;
    if (mark_colours(false)) {
        if (supbtime_pf1_dirty) std::memset(supbtime_pf1_dirty, 1, SUPBTIME_PF_BYTES);
        if (supbtime_pf2_dirty) std::memset(supbtime_pf2_dirty, 1, SUPBTIME_PF_BYTES);
    }
    const uint16_t* c = supbtime_pf_control;
    update(supbtime_pf1_bitmap, supbtime_pf1_ram, SUPBTIME_PF_BYTES, supbtime_pf1_dirty, 4096, 0, char_place);
    update(supbtime_pf2_bitmap, supbtime_pf2_ram, SUPBTIME_PF_BYTES, supbtime_pf2_dirty, 2048, 1, tile_place);
    // Back to front: playfield 2 opaque, which covers the old frame, then the sprites, then
    // playfield 1 on top.
    copy(bitmap, supbtime_pf2_bitmap, -c[3], -c[4], true);
    supbtime_draw_sprites(bitmap, 2);
    // With control word 6 at exactly 0x00C0, the x scroll of the whole layer comes from the word
    // at byte 8 of the line scroll RAM instead of control word 1.
    const int x = c[6] == 0x00C0 ? -deco_ram_word(supbtime_pf1_linescroll, supbtime_pf1_linescroll_size, 8) : -c[1];
    copy(bitmap, supbtime_pf1_bitmap, x, -c[2], false);
}

int32_t tumblep_video_start() {
    tumblep_pf1_char_bitmap = new_bitmap(512, 256);
    tumblep_pf2_bitmap = new_bitmap(1024, 512);
    tumblep_pf1_tile_bitmap = new_bitmap(1024, 512);
    tumblep_pf1_dirty = new_dirty(TUMBLEP_PF_BYTES);
    tumblep_pf2_dirty = new_dirty(TUMBLEP_PF_BYTES);
    if (!tumblep_pf1_char_bitmap || !tumblep_pf2_bitmap || !tumblep_pf1_tile_bitmap || !tumblep_pf1_dirty ||
        !tumblep_pf2_dirty) {
        tumblep_video_stop();
        return 1;
    }
    return 0;
}

void tumblep_video_stop() {
    free_bitmap(tumblep_pf1_char_bitmap);
    free_bitmap(tumblep_pf2_bitmap);
    free_bitmap(tumblep_pf1_tile_bitmap);
    free_dirty(tumblep_pf1_dirty);
    free_dirty(tumblep_pf2_dirty);
}

void tumblep_draw_screen(Bitmap* bitmap, int32_t) {
    tumblep_draw(bitmap, -tumblep_pf_control[3], -tumblep_pf_control[1]);
}

// Differs from tumblep_draw_screen only in x: with both scroll words at 100, playfield 2 is placed
// at -99 and playfield 1 at -95, rather than -100 for both.
void tumblepb_draw_screen(Bitmap* bitmap, int32_t) {
    tumblep_draw(bitmap, 1 - tumblep_pf_control[3], 5 - tumblep_pf_control[1]);
}

// Bitmaps, flags and RAM pointers are left alone; releasing them is the stop functions' job.
void supbtime_video_reset_state() {
    std::memset(supbtime_pf_control, 0, sizeof supbtime_pf_control);
    std::memset(tumblep_pf_control, 0, sizeof tumblep_pf_control);
    tumblep_char_mode = 0;
}
