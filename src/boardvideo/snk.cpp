// SNK tile-board video routines: see the header.
#include "boardvideo/snk.h"

#include <cstring>
#include <memory>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Layouts B and C flip this once per update. In phase 1 only the highest pen is transparent; in
// phase 0 the pen below it is left out as well, so that pen shows on every other frame and looks
// like a translucent shadow.
int snk_shadow_phase = 1;
const int snk_sprite_count = 50;

namespace {

// Room for two bytes for each of layout A's 4,096 cells, the largest background here; the other
// layouts use the first 2,048 bytes.
constexpr int DIRTY_BYTES = 8192;
constexpr uint32_t BG_B_BYTES = 0x800;

std::unique_ptr<uint8_t[]> dirty_cells;  // copy of the background RAM
Bitmap* temp_bitmap = nullptr;
int cells_redrawn = 0;
// Used by layout D only. 0 takes the sprite scroll high bits from a register of their own, other
// values take them from the background's flag byte, and 2 also moves the background, priority and
// text addresses.
int register_set = 0;
uint32_t bg_offset = 0;

// The main CPU's 64 KB, or null when the region is smaller.
uint8_t* cpu_memory() {
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    return m && memory_region_size(MEMREGION_CPU1) >= 0x10000 ? m : nullptr;
}

int bit(uint8_t v, int n) { return (v >> n) & 1; }

// Draws `pairs` background cells of `size` pixels whose two bytes changed,
// then copies the bitmap scrolled.
template <typename Code, typename Colour>
void draw_background(Bitmap* bitmap, const uint8_t* ram, int pairs, int size, int per_column, Code code,
                     Colour colour, int scroll_x, int scroll_y, const ClipRect* clip) {
    cells_redrawn = 0;
    for (int p = 0; p < pairs; p++) {
        const uint8_t first = ram[2 * p], second = ram[2 * p + 1];
        uint8_t* copy = dirty_cells.get() + 2 * p;
        if (copy[0] == first && copy[1] == second) continue;
        copy[0] = first, copy[1] = second;
        cells_redrawn++;
        // Cells run down the columns: with 32 per column and 16-pixel cells, p = 33 lands at x 16,
        // y 16. The whole bitmap is kept up to date without a clip, since scrolling may expose any
        // part of it.
        drawgfx(temp_bitmap, Machine->gfx[1], code(first, second), colour(first, second), 0, 0,
                size * (p / per_column), size * (p % per_column), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit_scrolled(bitmap, temp_bitmap, 1, &scroll_x, 1, &scroll_y, clip, TRANSPARENCY_OPAQUE, 0);
}

// Takes 16 pixels off each side, where layout B later draws its opaque text columns. The rectangle
// is a copy, so the machine's visible area stays as it is.
ClipRect narrowed_visible() {
    ClipRect c = Machine->drv->visible_area;
    c.min_x += 16;
    c.max_x -= 16;
    return c;
}

// Wraps to -256..255, as 9-bit hardware counters do: 300 becomes -212 and -300 becomes 212.
int signed9(int v) {
    v &= 0x1FF;
    return v >= 256 ? v - 512 : v;
}

void draw_sprite(Bitmap* bitmap, int set, uint32_t code, uint32_t colour, int x, int y, const ClipRect* clip,
                 int transparency, uint32_t value) {
    if (!Machine->gfx[set]) return;
    drawgfx(bitmap, Machine->gfx[set], code, colour, 0, 0, x, y, clip, transparency, value);
}

bool ready() { return temp_bitmap && dirty_cells && cpu_memory(); }

// Layout B's sprites of one size: entries [first, last) at `ram`.
void layout_b_sprites(Bitmap* bitmap, const uint8_t* ram, int first, int last, bool big, int scroll_x,
                      int scroll_y) {
    const ClipRect clip = narrowed_visible();
    const int transparency = snk_shadow_phase ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_PEN_MASK;
    const uint32_t value = snk_shadow_phase ? 7 : 0xC0;
    for (int n = first; n < last; n++) {
        const uint8_t* s = ram + 4 * n;
        const uint8_t attr = s[3];
        // For small sprites, attribute bits 5 and 6 are worth 256 and 512 (0x20 * 8 = 256); for
        // big ones only bit 6 counts, and it is worth 256.
        const uint32_t code = big ? s[1] + 256u * bit(attr, 6) : s[1] + 8u * (attr & 0x60);
        // x runs from -16 to 495, and so does y, which lets sprites slide in over the left and top
        // edges. With scroll 44 and x byte 100, x is -56 + 240 = 184.
        const int x = signed9(scroll_x - s[2] - 256 * bit(attr, 7)) + 240;
        const int y = ((s[0] + 256 * bit(attr, 4) - scroll_y) & 0x1FF) - 16;
        draw_sprite(bitmap, big ? 3 : 2, code, attr & 0x0Fu, x, y, &clip, transparency, value);
    }
}

// Layout C's text: 2,048 bytes, 64 columns of 32; bytes 0x20 are blanks.
void layout_c_text(Bitmap* bitmap, uint8_t colour_byte, int y_offset, int x_offset, const uint8_t* ram) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < 2048; i++) {
        const uint8_t v = ram[i];
        if (v == 0x20) continue;
        // The high nibble of the colour byte picks a bank of 256 characters and the low nibble the
        // colour, for the whole layer: 0x23 adds 512 and uses colour 3.
        drawgfx(bitmap, Machine->gfx[0], (colour_byte >> 4) * 256u + v, colour_byte & 0x0Fu, 0, 0,
                x_offset + 8 * (i / 32), y_offset + 8 * (i % 32), &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

void layout_c_background(Bitmap* bitmap, const uint8_t* m, int scroll_x, int scroll_y) {
    // The attribute's low nibble gives tile bits 8-11 and its high nibble the colour: 0xA1 with
    // tile byte 0x07 draws tile 0x107 in colour 10.
    draw_background(
        bitmap, m + 0xD000, 1024, 16, 32, [](uint8_t ch, uint8_t a) { return ((a << 8) & 0xFFFu) | ch; },
        [](uint8_t, uint8_t a) { return uint32_t(a >> 4); }, scroll_x, scroll_y, &Machine->drv->visible_area);
}

// The constants align the layers for each variant: k1 and k2 shift the background in x and y, k3
// and k4 the sprites. The phase flips only after the ready test, so a skipped update leaves it
// unchanged.
void layout_c(Bitmap* bitmap, int k1, int k2, int k3, int k4) {
    if (!ready()) return;
    const uint8_t* m = cpu_memory();
    snk_shadow_phase ^= 1;
    const uint8_t f = m[0xC880], g = m[0xC900];
    layout_c_background(bitmap, m, k1 - m[0xC840] - (bit(f, 1) ? 256 : 0), -m[0xC800] - 256 * bit(f, 0) - k2);
    const int a = (bit(g, 6) ? 256 : 0) + m[0xC9C0] - k3;
    const int b = ((256 * bit(g, 7)) | m[0xC980]) + k4;
    const int transparency = snk_shadow_phase ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_PEN_MASK;
    // Bit n of the mask makes pen n transparent: 0xC000 covers pens 14 and 15.
    const uint32_t value = snk_shadow_phase ? 15 : 0xC000;
    for (int n = 0; n < 32; n++) {
        const uint8_t* s = m + 0xE000 + 4 * n;
        const uint8_t attr = s[3];
        int x = (a - s[2] - 256 * bit(attr, 7)) & 0x1FF, y = (s[0] + 256 * bit(attr, 4) - b) & 0x1FF;
        // Positions 481 to 511 become -31 to -1, so that a sprite can leave the screen gradually
        // at the left or top instead of jumping to the far side.
        if (x >= 481) x -= 512;
        if (y >= 481) y -= 512;
        draw_sprite(bitmap, 2, s[1] + 8u * (attr & 0x60), attr & 0x0Fu, x, y, &Machine->drv->visible_area,
                    transparency, value);
    }
    layout_c_text(bitmap, m[0xC8C0], 0, 0, m + 0xF800);
}

// Layout D's sprites of one size.
void layout_d_sprites(Bitmap* bitmap, const uint8_t* m, bool big, int scroll_x, int scroll_y) {
    // Big sprites wrap from 481 (-31) and small ones from 497 (-15), which leaves one pixel row or
    // column of a 32- or 16-pixel picture on screen at the limit.
    const int count = big ? 32 : 64, wrap = big ? 481 : 497;
    const uint8_t* ram = m + (big ? 0xE000 : 0xE800);
    for (int n = 0; n < count; n++) {
        const uint8_t* s = ram + 4 * n;
        const uint8_t attr = s[3];
        // Small sprites use attribute bit 3 as a code bit worth 256, which is why their colour has
        // only three bits. Bits 5 and 6 add 512 and 1,024.
        const uint32_t code = big ? s[1] + 8u * (attr & 0x60) : s[1] + 256u * bit(attr, 3) + 512u * ((attr >> 5) & 3);
        const uint32_t colour = big ? attr & 0x0Fu : attr & 7u;
        // The scroll is subtracted from the sprite's x here, the reverse of layouts B and C. Under
        // the 9-bit mask, taking away 256 equals adding it.
        int x = (s[2] - 256 * bit(attr, 7) - scroll_x) & 0x1FF, y = (s[0] + 256 * bit(attr, 4) - scroll_y) & 0x1FF;
        if (x >= wrap) x -= 512;
        if (y >= wrap) y -= 512;
        draw_sprite(bitmap, big ? 3 : 2, code, colour, x, y, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

void snk_draw_text_layer(Bitmap* bitmap, int bank_bit, const uint8_t* source) {
    if (!source || !Machine->gfx[0]) return;
    const uint32_t bank = bank_bit ? 256u : 0u;
    for (int i = 0; i < 1024; i++) {
        const uint8_t v = source[i];
        // The colour comes from the character code's top three bits, so 0x47 draws in colour 2.
        // The 32 x 32 block starts at x 16, leaving the left margin to the text columns.
        drawgfx(bitmap, Machine->gfx[0], bank + v, v >> 5u, 0, 0, 8 * (i / 32) + 16, 8 * (i % 32) + 8, nullptr,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

// Fills the two-character margins on either side of the main text, at x 0 and x 272. The right
// margin is read from the start of the source and the left one from 0x3C0 on, so the source must
// hold 1,024 bytes.
void snk_draw_text_columns(Bitmap* bitmap, int bank_bit, const uint8_t* source) {
    if (!source || !Machine->gfx[0]) return;
    const uint32_t bank = bank_bit ? 256u : 0u;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < 64; i++) {
        const int y = 8 * (i % 32) + 8;
        const uint8_t left = source[0x3C0 + i], right = source[i];
        drawgfx(bitmap, Machine->gfx[0], bank + left, left >> 5u, 0, 0, 8 * (i / 32), y, &visible,
                TRANSPARENCY_OPAQUE, 0);
        drawgfx(bitmap, Machine->gfx[0], bank + right, right >> 5u, 0, 0, 272 + 8 * (i / 32), y, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void snk_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    auto gun = [](uint8_t v) {
        // The four weights add up to 255, so a nibble of 15 gives full brightness; 5 gives 14 + 67
        // = 81.
        return uint8_t(0x0E * bit(v, 0) + 0x1F * bit(v, 1) + 0x43 * bit(v, 2) + 0x8F * bit(v, 3));
    };
    // Red, green and blue lie in successive 0x400-byte blocks of the PROM data, which must
    // therefore hold 0xC00 bytes.
    for (int i = 0; i < 1024; i++) {
        palette[3 * i] = gun(prom[i]);
        palette[3 * i + 1] = gun(prom[i + 0x400]);
        palette[3 * i + 2] = gun(prom[i + 0x800]);
        colortable[i] = uint16_t(i);
    }
}

void snk_palette_init_shadow(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    snk_palette_init(palette, colortable, prom);
    // Darkens pen 6 of each group of eight in the first 256 colours, the pen that layout B leaves
    // out on alternate frames. It has to follow the normal setup, which would overwrite it.
    for (int c = 6; c <= 254; c += 8) palette[3 * c] = palette[3 * c + 1] = palette[3 * c + 2] = 14;
}

// Returns 0 on success and 1 when an allocation fails, after freeing whatever was obtained. The
// 512 x 512 bitmap fits 64 x 64 cells of 8 pixels or 32 x 32 of 16.
int32_t snk_video_start() {
    dirty_cells.reset(new (std::nothrow) uint8_t[DIRTY_BYTES]);
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    temp_bitmap = dirty_cells ? host_bitmap_alloc(512, 512, depth) : nullptr;
    if (!dirty_cells || !temp_bitmap) {
        snk_video_stop();
        return 1;
    }
    // With this fill, cells whose RAM bytes are not both 0xFF count as changed and are drawn on
    // the first update.
    std::memset(dirty_cells.get(), 0xFF, DIRTY_BYTES);
    snk_shadow_phase = 1;
    cells_redrawn = 0;
    return 0;
}

void snk_video_stop() {
    dirty_cells.reset();
    if (temp_bitmap) host_bitmap_free(temp_bitmap);
    // Clearing the pointer makes a second stop harmless and turns later updates into no-ops
    // through ready().
    temp_bitmap = nullptr;
}

void snk_layout_a_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    uint8_t* m = cpu_memory();
    const uint8_t f = m[0xC800];
    spriteram = m + 0xD000;
    videoram = m + 0xD800;
    // Bits 4 and 5 of the second byte extend the tile number, and its low nibble with bit 3
    // inverted is the colour: 0x23 adds 512 and gives colour 11.
    draw_background(
        bitmap, videoram, 4096, 8, 64, [](uint8_t a, uint8_t b) { return (((b >> 4) << 8) & 0x3FFu) | a; },
        [](uint8_t, uint8_t b) { return uint32_t((b & 0x0F) ^ 8); }, 16 - (bit(f, 1) ? 256 : 0) - m[0xCC00],
        8 - (bit(f, 4) ? 256 : 0) - m[0xCB00], &Machine->drv->visible_area);
    const int scroll_x = 256 * bit(f, 0) + m[0xCA00] + 30, scroll_y = (bit(f, 3) ? 256 : 0) + m[0xC900] + 8;
    for (int n = 0; n < snk_sprite_count; n++) {
        const uint8_t* s = spriteram + 4 * n;
        const uint8_t attr = s[3];
        // The x byte counts leftwards, so a larger value moves the sprite to the left; y runs the
        // normal way.
        const int x = (256 - (s[2] + 256 * bit(attr, 7) - scroll_x)) & 0x1FF;
        const int y = (s[0] + 256 * bit(attr, 4) - scroll_y) & 0x1FF;
        // Attribute bit 6 is worth 256 and bit 5 is worth 512, the opposite of the weights for
        // small sprites in layout B.
        draw_sprite(bitmap, 2, s[1] + 256u * bit(attr, 6) + 512u * bit(attr, 5), attr & 0x0Fu, x, y,
                    &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 7);
    }
    snk_draw_text_layer(bitmap, bit(f, 6), m + 0xF800);
    snk_draw_text_columns(bitmap, bit(f, 6), m + 0xFC00);
}

void snk_layout_b_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    const uint8_t* m = cpu_memory();
    snk_shadow_phase ^= 1;
    const uint8_t g = m[0xC900], h = m[0xCD00];
    const ClipRect narrow = narrowed_visible();
    draw_background(
        bitmap, m + bg_offset, 1024, 16, 32, [](uint8_t ch, uint8_t a) { return ((a << 8) & 0x3FFu) | ch; },
        [](uint8_t, uint8_t a) { return uint32_t(a >> 4); }, 13 - m[0xC880] - (bit(g, 1) ? 256 : 0),
        8 - m[0xC800] - 256 * bit(g, 0), &narrow);
    const int sx16 = (bit(h, 4) ? 256 : 0) + m[0xCA80] + 44, sy16 = (bit(h, 2) ? 256 : 0) + m[0xCA00] - 7;
    const int sx32 = (bit(h, 5) ? 256 : 0) + m[0xCB80] + 28, sy32 = (bit(h, 3) ? 256 : 0) + m[0xCB00] + 9;
    // Drawing order sets priority: the first 25 small sprites lie under the big ones, the last 25
    // over them. Each size has its own scroll registers.
    layout_b_sprites(bitmap, m + 0xE800, 0, 25, false, sx16, sy16);
    layout_b_sprites(bitmap, m + 0xE000, 0, 25, true, sx32, sy32);
    layout_b_sprites(bitmap, m + 0xE800, 25, 50, false, sx16, sy16);
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0; i < 1024; i++)
        drawgfx(bitmap, Machine->gfx[0], m[0xF800 + i], 8, 0, 0, 8 * (i / 32) + 16, 8 * (i % 32) + 8, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    // The margins are opaque and drawn last; their rows start at y 4, against 8 for the main text.
    for (int i = 0; i < 64; i++) {
        const int y = 8 * (i % 32) + 4;
        drawgfx(bitmap, Machine->gfx[0], m[0xFFC0 + i], 8, 0, 0, 8 * (i / 32), y, &visible, TRANSPARENCY_OPAQUE, 0);
        drawgfx(bitmap, Machine->gfx[0], m[0xFC00 + i], 8, 0, 0, 272 + 8 * (i / 32), y, &visible,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void snk_layout_c_update(Bitmap* bitmap, int32_t) { layout_c(bitmap, 141, 30, 135, 65); }
void snk_layout_c2_update(Bitmap* bitmap, int32_t) { layout_c(bitmap, 16, 0, 40, 31); }

void snk_layout_d_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    const uint8_t* m = cpu_memory();
    const bool alt = register_set == 2;
    const uint8_t f = m[alt ? 0xF880 : 0xC880], bg_x = m[alt ? 0xF840 : 0xC840], bg_y = m[alt ? 0xF800 : 0xC800];
    const uint8_t p = m[alt ? 0xFA80 : 0xCAC0];
    layout_c_background(bitmap, m, 16 - bg_x - (bit(f, 1) ? 256 : 0), -bg_y - 256 * bit(f, 0));
    const uint8_t d = m[0xC900], e = m[0xC940], u = m[0xC980], v = m[0xC9C0];
    bool big_x, big_y, small_x, small_y;
    if (register_set == 0) {
        const uint8_t s = m[0xCA80];
        big_x = bit(s, 5), big_y = bit(s, 3), small_x = bit(s, 4), small_y = bit(s, 2);
    } else {
        big_x = bit(f, 7), big_y = bit(f, 5), small_x = bit(f, 6), small_y = bit(f, 4);
    }
    const int bx = v + 8 + (big_x ? 256 : 0), by = u + 31 + (big_y ? 256 : 0);
    const int sx = e + 8 + (small_x ? 256 : 0), sy = d + 15 + (small_y ? 256 : 0);
    // Bit 5 of the priority byte puts the big sprites over the small ones; when clear, the small
    // ones are on top.
    if (bit(p, 5)) {
        layout_d_sprites(bitmap, m, false, sx, sy);
        layout_d_sprites(bitmap, m, true, bx, by);
    } else {
        layout_d_sprites(bitmap, m, true, bx, by);
        layout_d_sprites(bitmap, m, false, sx, sy);
    }
    layout_c_text(bitmap, m[alt ? 0xF8C0 : 0xC8C0], 0, 0, m + (alt ? 0xC800 : 0xF800));
}

// Counts the cells redrawn by the latest background pass, not a running total.
int snk_cells_redrawn() { return cells_redrawn; }
void snk_set_register_set(int variant) { register_set = variant; }
void snk_set_bg_offset(uint32_t offset) {
    // The 1,024 two-byte cells must end within the 64 KB: 0xF800 just fits, while 0xF801 is logged
    // and the former offset kept.
    if (offset + BG_B_BYTES > 0x10000) {
        logerror("background offset %x past the CPU region\n", unsigned(offset));
        return;
    }
    bg_offset = offset;
}
