// Punch-Out!! board video: see the header.
#include "boardvideo/punchout.h"

#include <cstdlib>
#include <initializer_list>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* punchout_bg_ram = nullptr;
int32_t punchout_bg_size = 0;
uint8_t* punchout_scroll_table = nullptr;
uint8_t* punchout_bigsprite1_ram = nullptr;
int32_t punchout_bigsprite1_size = 0;
uint8_t* punchout_bigsprite2_ram = nullptr;
int32_t punchout_bigsprite2_size = 0;
uint8_t* punchout_bigsprite1_regs = nullptr;
uint8_t* punchout_bigsprite2_regs = nullptr;
uint8_t* punchout_palette_bank = nullptr;

namespace {

// Index of the extra palette entry that punchout_palette_decode appends after the 1024 PROM
// colours. component() cannot yield 240: that needs weights adding up to 15, and the smallest is
// 0x10.
constexpr int TRANSPARENT_COLOUR = 1024;  // (240, 240, 240): no game colour has it

// Banks and orders outlive games.
int32_t top_bank = 0, bottom_bank = 0;
// XOR masks applied to colour-table indices within each 512-entry block. The low bits reorder the
// pens inside a colour, the higher bits reorder the colours.
int32_t orders[4] = {0, 0, 0, 0};  // characters, background, big sprite 1, big sprite 2

uint8_t* bg_dirty = nullptr;
uint8_t* bs1_dirty = nullptr;
uint8_t* bs2_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;
Bitmap* bs1_bitmap = nullptr;
Bitmap* bs2_bitmap = nullptr;

constexpr ClipRect top_monitor{0, 255, 0, 223};
constexpr ClipRect bottom_monitor{0, 255, 256, 479};
// Clips drawing into bg_bitmap, not the screen, so it spans the full 512 pixels that can be
// scrolled into view.
constexpr ClipRect bottom_background{0, 511, 256, 479};

int component(uint8_t v) {
    // The PROM bits are inverted and the four weights add up to 255, so 0 gives 255 and 15 gives
    // 0. For 5 the sum is 0x10 + 0x46 = 86, giving 169.
    return 255 - (0x10 * (v & 1) + 0x21 * ((v >> 1) & 1) + 0x46 * ((v >> 2) & 1) + 0x88 * ((v >> 3) & 1));
}

// Red, green and blue come from three consecutive 0x400-byte PROM blocks. The output takes 1025 x
// 3 = 3075 bytes, the last three being the transparent colour.
void punchout_palette_decode(uint8_t* palette, const uint8_t* color_prom) {
    for (int i = 0; i < 1024; i++) {
        *palette++ = static_cast<uint8_t>(component(color_prom[i]));
        *palette++ = static_cast<uint8_t>(component(color_prom[0x400 + i]));
        *palette++ = static_cast<uint8_t>(component(color_prom[0x800 + i]));
    }
    *palette++ = 240, *palette++ = 240, *palette++ = 240;
}

// Fills bytes [first, first + length) of a region with 0xFF, inside the region.
void fill_region(uint32_t region, int32_t first, int32_t length) {
    uint8_t* base = memory_region_base(region);
    const int32_t size = memory_region_size(region);
    if (!base || first >= size) return;
    // A fill that runs past the end is cut short: with first 0x2C000, length 0x4000 and a region
    // of 0x2E000 bytes, only 0x2000 bytes are written.
    std::memset(base + first, 0xFF, static_cast<size_t>(first + length > size ? size - first : length));
}

void punchout_bigsprite_rom_fill() { fill_region(MEMREGION_GFX3, 0x2C000, 0x4000); }

void set_orders(int32_t x0, int32_t x1, int32_t x2, int32_t x3) {
    orders[0] = x0, orders[1] = x1, orders[2] = x2, orders[3] = x3;
}

// Flags start at 1 so that the first update draws every cell. A size of zero or less gives null,
// which video_start treats as a failure, so the RAM sizes must be set beforehand.
uint8_t* alloc_dirty(int32_t size) {
    if (size <= 0) return nullptr;
    auto* p = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    if (p) std::memset(p, 1, static_cast<size_t>(size));
    return p;
}

int32_t video_start(int bs1_width, int bs1_height) {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : 8;
    video_dirty_cells = alloc_dirty(videoram_size);
    bg_dirty = alloc_dirty(punchout_bg_size);
    bg_bitmap = host_bitmap_alloc(512, 480, depth);
    bs1_dirty = alloc_dirty(punchout_bigsprite1_size);
    bs1_bitmap = host_bitmap_alloc(bs1_width, bs1_height, depth);
    bs2_dirty = alloc_dirty(punchout_bigsprite2_size);
    bs2_bitmap = host_bitmap_alloc(128, 256, depth);
    // All seven buffers are required. If one is missing, the stop function releases those that
    // were obtained and the non-zero result reports the failure.
    if (video_dirty_cells && bg_dirty && bg_bitmap && bs1_dirty && bs1_bitmap && bs2_dirty && bs2_bitmap) return 0;
    punchout_video_stop();
    return 1;
}

void mark(uint8_t* dirty, int32_t size) {
    if (dirty && size > 0) std::memset(dirty, 1, static_cast<size_t>(size));
}

// A RAM write: flag the byte when its value changes.
void dirty_write(uint8_t* ram, int32_t size, uint8_t* dirty, uint32_t offset, uint32_t data) {
    if (!ram || offset >= static_cast<uint32_t>(size)) return;
    const uint8_t v = static_cast<uint8_t>(data);
    // Rewriting the same value leaves the flag alone, so a game that refreshes its RAM with
    // unchanged data causes no redraw.
    if (ram[offset] == v) return;
    if (dirty) dirty[offset] = 1;
    ram[offset] = v;
}

// A cell is two bytes, and a change to either one counts. The test also clears both flags, so a
// caller that gets true must draw the cell now or lose the change.
bool cell_dirty(uint8_t* dirty, int n) {
    if (!dirty[2 * n] && !dirty[2 * n + 1]) return false;
    dirty[2 * n] = dirty[2 * n + 1] = 0;
    return true;
}

// Big-sprite tiles: code bits from byte 1 (mask), colour from byte 3.
void draw_bigsprite_tiles(Bitmap* dest, uint8_t* ram, int32_t size, uint8_t* dirty, const GraphicsSet* gfx,
                          int code_mask, int colour_mask, int colour_base, bool armwrest_layout) {
    if (!dest || !ram || !dirty) return;
    for (int n = size / 4 - 1; n >= 0; n--) {
        uint8_t* d = dirty + 4 * n;
        // Byte 2 of each four-byte entry takes no part in the drawing, so a change to it alone
        // triggers nothing.
        if (!d[0] && !d[1] && !d[3]) continue;
        d[0] = d[1] = d[3] = 0;
        const uint8_t* c = ram + 4 * n;
        const uint32_t code = static_cast<uint32_t>((c[1] & code_mask) * 256 + c[0]);
        const uint32_t colour = static_cast<uint32_t>(colour_base + (c[3] & colour_mask));
        int x = n & 15, y = n >> 4;
        // The wide layout puts the second 256 tiles to the right of the first instead of below.
        // Tile 256 starts as x 0, y 16 and becomes x 16, y 0, which is pixel (128, 0).
        if (armwrest_layout) x += (y >= 16) ? 16 : 0, y &= 15;
        // Drawn opaque so that a changed tile fully replaces the old one. See-through pens land as
        // TRANSPARENT_COLOUR through the colour table and are skipped later, when the bitmap is
        // copied to the screen.
        drawgfx(dest, gfx, code, colour, c[3] >> 7, 0, 8 * x, 8 * y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

void draw_bigsprites(Bitmap* bitmap) {
    const uint8_t* r = punchout_bigsprite1_regs;
    const int32_t z = r ? (r[1] & 0x0F) * 256 + r[0] : 0;
    // A zoom value of 0 means no first sprite, and the test also keeps the divisions below from
    // dividing by zero.
    if (z != 0 && bs1_bitmap) {
        // Height of 256 source lines after zooming. At z = 0x400 this is 256 and the scale below
        // is 0x10000, or full size; at z = 0x200 they are 512 and 0x20000, or double size.
        const int32_t d = 0x40000 / z;
        int32_t y0 = ((r[5] & 1) * 256 - r[4]) * 1024 / z;
        int32_t x0 = 1024 - (((r[3] & 0x0F) * 256 + r[2]) >> 2);
        // Brings the position from 1..1024 into -126..897, so a sprite can slide in from the left
        // edge.
        if (x0 >= 898) x0 -= 1024;
        const int32_t x = x0 * 1024 / z - 57;
        // Vertical positions repeat every 512 unzoomed lines, which is 2 * d after zooming. At z =
        // 0x400, r[4] = 240 with r[5] bit 0 clear gives -240, which reaches the limit 16 - 256 and
        // becomes 272.
        if (y0 <= 16 - d) y0 += 2 * d;
        const int32_t scale = (1 << 26) / z;
        // Bits 0 and 1 select the top and bottom monitor independently, so one sprite can appear
        // on both. The two y offsets differ by 256, the distance between the monitors.
        if (r[7] & 1)
            copybitmapzoom(bitmap, bs1_bitmap, r[6] & 1, 0, x, y0 - 13, &top_monitor, TRANSPARENCY_ONE_COLOR,
                           TRANSPARENT_COLOUR, scale, scale);
        if (r[7] & 2)
            copybitmapzoom(bitmap, bs1_bitmap, r[6] & 1, 0, x, y0 + 243, &bottom_monitor, TRANSPARENCY_ONE_COLOR,
                           TRANSPARENT_COLOUR, scale, scale);
    }
    const uint8_t* q = punchout_bigsprite2_regs;
    if (q && bs2_bitmap) {
        int32_t g = -q[0] - 256 * (q[1] & 1);
        // The negated 9-bit position runs from -511 to 0 and is folded into -126..385: 200 becomes
        // -200 and then 312, while 100 stays at -100.
        if (g < -126) g += 512;
        bitmap_blit(bitmap, bs2_bitmap, q[4] & 1, 0, g - 55, 256 * (q[3] & 1) - q[2] + 243, &bottom_monitor,
                    TRANSPARENCY_ONE_COLOR, TRANSPARENT_COLOUR);
    }
}

// The big-sprite bitmaps are left out here because the functions that use them check for null
// themselves.
bool ready() {
    return videoram && video_dirty_cells && punchout_bg_ram && bg_dirty && bg_bitmap && bs1_dirty && bs2_dirty &&
           punchout_bigsprite1_ram && punchout_bigsprite2_ram;
}

}  // namespace

void punchout_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    punchout_palette_decode(palette, color_prom);
    for (int i = 0; i < 512; i++) {
        colortable[i ^ orders[0]] = static_cast<uint16_t>(i);
        colortable[512 + (i ^ orders[1])] = static_cast<uint16_t>(512 + i);
        // Pen 0 of each group of eight is the see-through one before reordering. With order 255, i
        // = 0 lands at entry 1024 + 255, so tiles reach it as pen 7 of the block's last colour.
        colortable[1024 + (i ^ orders[2])] = static_cast<uint16_t>((i & 7) == 0 ? TRANSPARENT_COLOUR : 512 + i);
        // The second sprite uses groups of four. Order 252 leaves the low two bits alone, so pen 0
        // stays see-through; order 255 moves that role to pen 3.
        colortable[1536 + (i ^ orders[3])] = static_cast<uint16_t>((i & 3) == 0 ? TRANSPARENT_COLOUR : 512 + i);
    }
}

// Uses fixed layouts and ignores the orders array. The table runs to 2560 entries, because the
// tile layers take the first 1536 and the two big sprites 512 each.
void armwrest_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    punchout_palette_decode(palette, color_prom);
    for (int i = 0; i < 1024; i++) colortable[i] = static_cast<uint16_t>(i);
    for (int i = 0; i < 512; i++) {
        colortable[1024 + i] = static_cast<uint16_t>(512 + i);
        colortable[1536 + i] = static_cast<uint16_t>((i & 7) == 7 ? TRANSPARENT_COLOUR : 512 + i);
        // The XOR reverses the pens in each group of four, so i = 3 fills entry 2048 and pen 0
        // becomes the see-through one.
        colortable[2048 + (i ^ 3)] = static_cast<uint16_t>((i & 3) == 3 ? TRANSPARENT_COLOUR : 512 + i);
    }
}

void punchout_init() {
    punchout_bigsprite_rom_fill();
    // 3 reverses the four pens but keeps the colour number, 252 reverses the colour number but
    // keeps the pens, and 255 reverses both.
    set_orders(3, 252, 255, 252);
}
void spnchout_init() {
    punchout_bigsprite_rom_fill();
    set_orders(0, 255, 255, 255);
}
void spnchotj_init() {
    punchout_bigsprite_rom_fill();
    set_orders(252, 255, 255, 255);
}
void armwrest_init() {
    punchout_bigsprite_rom_fill();
    fill_region(MEMREGION_GFX2, 0x8000, 0x2000);
}

// Both shapes hold 512 tiles, here 16 across and 32 down, for Arm Wrestling 32 across and 16 down.
// The shape must agree with the layout flag its update passes to draw_bigsprite_tiles.
int32_t punchout_video_start() { return video_start(128, 256); }
int32_t armwrest_video_start() { return video_start(256, 128); }

// Each pointer is nulled after freeing, so a second call or a call after a partly failed start
// does no harm. Later RAM writes still store their data, and updates return early.
void punchout_video_stop() {
    std::free(video_dirty_cells);
    video_dirty_cells = nullptr;
    for (uint8_t** p : {&bg_dirty, &bs1_dirty, &bs2_dirty}) {
        std::free(*p);
        *p = nullptr;
    }
    for (Bitmap** b : {&bg_bitmap, &bs1_bitmap, &bs2_bitmap}) {
        if (*b) host_bitmap_free(*b);
        *b = nullptr;
    }
}

void punchout_bg2_w(uint32_t offset, uint32_t data) {
    dirty_write(punchout_bg_ram, punchout_bg_size, bg_dirty, offset, data);
}
void punchout_bigsprite1_ram_w(uint32_t offset, uint32_t data) {
    dirty_write(punchout_bigsprite1_ram, punchout_bigsprite1_size, bs1_dirty, offset, data);
}
void punchout_bigsprite2_ram_w(uint32_t offset, uint32_t data) {
    dirty_write(punchout_bigsprite2_ram, punchout_bigsprite2_size, bs2_dirty, offset, data);
}

void punchout_palette_bank_w(uint32_t, uint32_t data) {
    if (punchout_palette_bank) *punchout_palette_bank = static_cast<uint8_t>(data);
    const int32_t top = static_cast<int32_t>((data >> 1) & 1), bottom = static_cast<int32_t>(data & 1);
    if (top != top_bank) {
        top_bank = top;
        mark(video_dirty_cells, videoram_size);
    }
    // The background and big-sprite bitmaps hold tiles drawn with the bottom bank in their colour
    // numbers, so a new bank makes all three stale. Writing the same bank again costs no redraw.
    if (bottom != bottom_bank) {
        bottom_bank = bottom;
        mark(bg_dirty, punchout_bg_size);
        mark(bs1_dirty, punchout_bigsprite1_size);
        mark(bs2_dirty, punchout_bigsprite2_size);
    }
}

void punchout_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    for (int n = videoram_size / 2 - 1; n >= 0; n--) {
        if (!cell_dirty(video_dirty_cells, n)) continue;
        const uint8_t b = videoram[2 * n], a = videoram[2 * n + 1];
        drawgfx(bg_bitmap, Machine->gfx[0], static_cast<uint32_t>((a & 3) * 256 + b),
                static_cast<uint32_t>(((a >> 2) & 0x1F) + top_bank * 64), a >> 7, 0, 8 * (n & 31),
                8 * (n >> 5) - 16, &top_monitor, TRANSPARENCY_OPAQUE, 0);
    }
    for (int n = punchout_bg_size / 2 - 1; n >= 0; n--) {
        if (!cell_dirty(bg_dirty, n)) continue;
        const uint8_t b = punchout_bg_ram[2 * n], a = punchout_bg_ram[2 * n + 1];
        drawgfx(bg_bitmap, Machine->gfx[1], static_cast<uint32_t>((a & 3) * 256 + b),
                static_cast<uint32_t>(((a >> 2) & 0x1F) + bottom_bank * 64), a >> 7, 0, 8 * (n & 63),
                8 * (n >> 6) + 240, &bottom_background, TRANSPARENCY_OPAQUE, 0);
    }
    draw_bigsprite_tiles(bs1_bitmap, punchout_bigsprite1_ram, punchout_bigsprite1_size, bs1_dirty, Machine->gfx[2],
                         0x1F, 0x1F, bottom_bank * 32, false);
    draw_bigsprite_tiles(bs2_bitmap, punchout_bigsprite2_ram, punchout_bigsprite2_size, bs2_dirty, Machine->gfx[3],
                         0x0F, 0x3F, bottom_bank * 64, false);
    int scroll[60] = {};
    const uint8_t* t = punchout_scroll_table ? punchout_scroll_table : punchout_bg_ram;
    // Sixty bands of 8 lines cover the 480 lines. The first 30 stay at zero, which keeps the top
    // monitor still; the others take a 9-bit position, so a table value of 10 gives -68.
    for (int i = 0; i < 30; i++) scroll[30 + i] = -58 - (t[2 * i] + 256 * (t[2 * i + 1] & 1));
    bitmap_blit_scrolled(bitmap, bg_bitmap, 60, scroll, 0, nullptr, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE,
                         0);
    draw_bigsprites(bitmap);
}

void armwrest_video_update(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    for (int n = punchout_bg_size / 2 - 1; n >= 0; n--) {
        if (!cell_dirty(bg_dirty, n)) continue;
        const uint8_t b = punchout_bg_ram[2 * n], a = punchout_bg_ram[2 * n + 1];
        const int row = n >> 5, column = n & 31;
        if (row < 32)
            drawgfx(bg_bitmap, Machine->gfx[0], static_cast<uint32_t>((a & 3) * 256 + b),
                    static_cast<uint32_t>(((a >> 2) & 0x1F) + bottom_bank * 64 + 128), a >> 7, 0, 8 * column,
                    8 * row + 240, &bottom_background, TRANSPARENCY_OPAQUE, 0);
        else
            drawgfx(bg_bitmap, Machine->gfx[0], static_cast<uint32_t>((a & 3) * 256 + b + (a >> 7) * 1024),
                    static_cast<uint32_t>(((a >> 2) & 0x1F) + top_bank * 64), 0, 0, 8 * column, 8 * row - 272,
                    &top_monitor, TRANSPARENCY_OPAQUE, 0);
    }
    draw_bigsprite_tiles(bs1_bitmap, punchout_bigsprite1_ram, punchout_bigsprite1_size, bs1_dirty, Machine->gfx[2],
                         0x1F, 0x1F, bottom_bank * 32, true);
    draw_bigsprite_tiles(bs2_bitmap, punchout_bigsprite2_ram, punchout_bigsprite2_size, bs2_dirty, Machine->gfx[3],
                         0x0F, 0x3F, bottom_bank * 64, false);
    bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    draw_bigsprites(bitmap);
    // The characters go straight onto the screen above the big sprites, so all of them must be
    // drawn again each frame whatever their flags say. The flags are just cleared.
    for (int n = videoram_size / 2 - 1; n >= 0; n--) {
        video_dirty_cells[2 * n] = video_dirty_cells[2 * n + 1] = 0;
        const uint8_t b = videoram[2 * n], a = videoram[2 * n + 1];
        // Bit 7 of the attribute serves twice, as the highest colour bit and as the horizontal
        // flip: 0x88 gives colour 17, flipped.
        drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>((a & 7) * 256 + b),
                static_cast<uint32_t>((a >> 3) + bottom_bank * 32), a >> 7, 0, 8 * (n & 31), 8 * (n >> 5) + 240,
                &bottom_background, TRANSPARENCY_ONE_PEN, 7);
    }
}

uint8_t* punchout_dirty_buffer(int layer) {
    switch (layer) {
        case 0: return video_dirty_cells;
        case 1: return bg_dirty;
        case 2: return bs1_dirty;
        case 3: return bs2_dirty;
        default: return nullptr;
    }
}

// Unlike punchout_palette_bank_w this flags no cells, so tiles already drawn keep their old
// colours until something marks them.
void punchout_video_reset_for_test() {
    top_bank = bottom_bank = 0;
    set_orders(0, 0, 0, 0);
}
