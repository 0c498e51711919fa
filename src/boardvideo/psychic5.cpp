// Psychic 5 board: program bank, paged video RAM, palette with the
// background half recomputed per frame, background bitmap, foreground,
// sprites and the title screen's clip window.
#include "boardvideo/psychic5.h"

#include <cstring>
#include <new>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

// Keeps the board's banked program window and paged RAM, and composes a scrolled background,
// sprites and a character layer from them. Writes go through the page register into separate
// buffers and flag changed background cells; each frame redraws flagged cells into a bitmap of the
// whole map and blits it. Colours come first in a frame: pens are marked, background colours
// recomputed and the palette applied before any tile is drawn. On the title screen sprites are not
// drawn, and their RAM steers a window that uncovers or hides the background.
constexpr int BG_CELLS = 64 * 32;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

// No data byte equals -1, so the first bank write after a reset is acted on.
int bank = -1;
int vram_page = 0;
// Zero shows the whole background, 1 to 8 cut it at one edge, and -10 means that no window is
// open.
int bg_clip_mode = -10;
int bank_sets = 0;
// A null bg_ram stands for video not started: the RAM handlers and the update test this one
// pointer for all the buffers.
uint8_t* bg_ram = nullptr;
uint8_t* page0_ram = nullptr;
uint8_t* io_ram = nullptr;
uint8_t* pal_ram = nullptr;
uint8_t* fg_ram = nullptr;
uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;

void free_all() {
    delete[] bg_ram;
    delete[] page0_ram;
    delete[] io_ram;
    delete[] pal_ram;
    delete[] fg_ram;
    delete[] bg_dirty;
    bg_ram = page0_ram = io_ram = pal_ram = fg_ram = bg_dirty = nullptr;
    if (bg_bitmap) host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
}

// The four weights add up to 255. A level of 5 gives 14 + 67 = 81.
uint8_t level4(int v) { return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); }

void pair_rgb(int at, uint8_t& r, uint8_t& g, uint8_t& b) {
    // Masking the low bit finds both bytes of the pair whichever one was written. The first holds
    // red and green, the second blue in its upper nibble.
    const uint8_t lo = pal_ram[at & ~1], hi = pal_ram[at | 1];
    r = level4(lo >> 4);
    g = level4(lo & 15);
    b = level4(hi >> 4);
}

void palette_w(int offset, uint8_t data) {
    pal_ram[offset] = data;
    int colour;
    // The first 0x200 bytes are colours 0-255, for sprites. Bytes 0x400-0x7FF are colours 256-767,
    // background and then foreground, so offset 0x600 is colour 512. Other offsets are stored
    // without changing a colour.
    if (offset < 0x200)
        colour = offset / 2;
    else if (offset >= 0x400 && offset < 0x800)
        colour = offset / 2 - 256;
    else
        return;
    uint8_t r, g, b;
    pair_rgb(offset, r, g, b);
    palette_change_color(colour, r, g, b);
}

// The program's own character RAM serves as the flag: this is the code byte of cell 995, column
// 31, row 3.
bool title_screen() { return fg_ram[0x7C6] != 0x48; }

void bg_palette_update() {
    // Grey wins over the title test, and the title over fading. All 256 colours are recomputed
    // each frame because these controls change without a write to the colours themselves.
    const bool grey = (io_ram[0x30C] & 2) != 0;
    const bool title = title_screen();
    const uint8_t d0 = pal_ram[0x1FE], d1 = pal_ram[0x1FF];
    for (int i = 0; i < 256; i++) {
        uint8_t r, g, b;
        pair_rgb(0x400 + 2 * i, r, g, b);
        int red, green, blue;
        if (grey) {
            // The integer part of 0.299 R + 0.587 G + 0.114 B, exactly.
            const int l = ((299 * r + 587 * g + 114 * b) / 1000) & 0xFF;
            // This setting tints the grey: a brightness of 200 becomes red 120, green 0, blue 160.
            if ((d1 & 15) == 2)
                red = 6 * l / 10, green = 0, blue = 8 * l / 10;
            else
                red = green = blue = l;
        } else if (title) {
            red = r, green = g, blue = b;
        } else {
            // Each nibble darkens one component: red 255 with a nibble of 5 gives 15 * 10 = 150,
            // and 15 gives black. The result is at most 225, so the casts below lose nothing.
            red = (r / 16) * (15 - (d0 >> 4));
            green = (g / 16) * (15 - (d0 & 15));
            blue = (b / 16) * (15 - (d1 >> 4));
        }
        palette_change_color(256 + i, static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
    }
}

uint32_t tile_usage(const GraphicsSet* gfx, uint32_t tile) {
    // Without usage data a tile counts as using all 16 pens.
    if (!gfx || !gfx->pen_usage || gfx->total_elements <= 0) return 0xFFFF;
    return gfx->pen_usage[tile % static_cast<uint32_t>(gfx->total_elements)];
}

// The 24 x 24 square of background cells around the scroll position.
template <typename F>
void for_square(int c0, int r0, F f) {
    // The square starts three cells before the scroll position and wraps round the 64 x 32 map:
    // with c0 = 1 the first column is 62. The callback also gets the position within the square.
    for (int dc = 0; dc < 24; dc++)
        for (int dr = 0; dr < 24; dr++) f((c0 - 3 + dc) & 63, (r0 - 3 + dr) & 31, dc, dr);
}

void mark_colors(int c0, int r0) {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    uint32_t masks[16];
    std::memset(masks, 0, sizeof masks);
    for_square(c0, r0, [&](int col, int row, int dc, int dr) {
        const int cell = col * 32 + row;
        const uint8_t a = bg_ram[2 * cell + 1];
        masks[a & 15] |= tile_usage(Machine->gfx[1], bg_ram[2 * cell] + 256u * (a >> 6));
        // A palette change flags just the cells in this square, so cells further out can hold old
        // pens. Redrawing a border four cells wide each frame refreshes them before they scroll
        // into view.
        if (dc < 4 || dc >= 20 || dr < 4 || dr >= 20) bg_dirty[cell] = 1;
    });
    for (int c = 0; c < 16; c++)
        for (int p = 0; p < 16; p++)
            if (masks[c] & (1u << p)) colors_in_use[256 + 16 * c + p] = USED;
    std::memset(masks, 0, sizeof masks);
    for (int cell = 0; cell < 1024; cell++) {
        const uint8_t a = fg_ram[2 * cell + 1];
        if (a == 0xFF) continue;
        masks[a & 15] |= tile_usage(Machine->gfx[2], fg_ram[2 * cell] + 256u * (a >> 6));
    }
    // Unlike the background, a foreground colour with any pen in use claims all 16, with pen 15 as
    // the transparent one. Sprites do the same below.
    for (int c = 0; c < 16; c++)
        if (masks[c])
            for (int p = 0; p < 16; p++) colors_in_use[512 + 16 * c + p] = p == 15 ? USED_TRANSPARENT : USED;
    std::memset(masks, 0, sizeof masks);
    for (int offs = 0; spriteram && offs + 16 <= spriteram_size; offs += 16) {
        const uint8_t* s = spriteram + offs;
        if (s[15] == 0 && s[11] == 0xF0) continue;
        const uint32_t t = s[14] + 256u * (s[13] >> 6);
        // A large sprite uses four consecutive tiles. Flips only change their order, so marking T
        // to T + 3 covers every case.
        const int n = (s[13] & 8) ? 4 : 1;
        for (int k = 0; k < n; k++) masks[s[15] & 15] |= tile_usage(Machine->gfx[0], t + k);
    }
    for (int c = 0; c < 16; c++)
        if (masks[c])
            for (int p = 0; p < 16; p++) colors_in_use[16 * c + p] = p == 15 ? USED_TRANSPARENT : USED;
}

void update_clip_mode() {
    const uint8_t y1 = spriteram[0x0B], x1 = spriteram[0x0C], t1 = spriteram[0x0E], y9 = spriteram[0x8B];
    int& m = bg_clip_mode;
    // Endings are tested first, so a new window can open in the same call. When they end, modes 1,
    // 2, 5 and 6 leave the full background, and modes 3, 4, 7 and 8 leave none.
    if (m >= 0 && m <= 2 && y1 == 0xF0) m = 0;
    if (m >= 3 && m <= 4 && y9 == 0xF0) m = -10;
    if (m >= 5 && m <= 6 && x1 == 0xF0) m = 0;
    if (m >= 7 && m <= 8 && (x1 == 0xF0 || x1 == 0)) m = -10;
    // The position picks the mode at opening and no later, since an open mode is above 0. A y1 of
    // 0x20 opens mode 2, which stays in force when y1 passes 0x81. If several could open, the
    // first of these four lines wins.
    if (y1 != 0xF0 && y1 != 0 && m < 1) m = y1 < 0x81 ? 2 : 1;
    if (y9 != 0xF0 && y9 != 0 && m < 1) m = y9 < 0x81 ? 4 : 3;
    if (x1 != 0xF0 && x1 != 0 && m < 1 && t1 == 0x3C) m = x1 < 0x81 ? 6 : 5;
    if (x1 != 0xF0 && x1 != 0 && m < 1 && t1 == 0x1C) m = x1 < 0x81 ? 8 : 7;
}

ClipRect clip_for_mode(const ClipRect& visible) {
    ClipRect c = visible;
    const uint8_t y1 = spriteram[0x0B], x1 = spriteram[0x0C], y9 = spriteram[0x8B];
    // One edge follows the sprite byte and the other three stay at the visible area. With no
    // window open the rectangle shrinks to the corner.
    switch (bg_clip_mode) {
        case 1: c.min_y = y1; break;
        case 2: c.max_y = y1; break;
        case 3: c.max_y = y9; break;
        case 4: c.min_y = y9; break;
        case 5: c.min_x = x1; break;
        case 6: c.max_x = x1; break;
        case 7: c.max_x = x1; break;
        case 8: c.min_x = x1; break;
        default: c.min_x = c.max_x = c.min_y = c.max_y = 0; break;
    }
    return c;
}

void draw_sprites(Bitmap* bitmap, const ClipRect& visible) {
    for (int offs = 0; offs + 16 <= spriteram_size; offs += 16) {
        const uint8_t* s = spriteram + offs;
        if (s[15] == 0 && s[11] == 0xF0) continue;
        const uint8_t a = s[13];
        // The extra attribute bits let a sprite slide in from the left or top: x byte 0xF8 with
        // bit 0 set is -8.
        const int x = s[12] - ((a & 1) ? 256 : 0), y = s[11] - ((a & 4) ? 256 : 0);
        const int fx = (a >> 4) & 1, fy = (a >> 5) & 1;
        const uint32_t t = s[14] + 256u * (a >> 6), colour = s[15] & 15;
        if (a & 8) {
            // (x, y), (x, y+16), (x+16, y), (x+16, y+16): T..T+3 with the
            // flips swapping the halves.
            const uint32_t k = (fx ? 2u : 0u) ^ (fy ? 1u : 0u);
            // Flipping the tiles alone would leave the quarters in place, so the XOR swaps them as
            // well: with x flipped k is 2, and the top left shows T + 2 and the top right T.
            drawgfx(bitmap, Machine->gfx[0], t + (0 ^ k), colour, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 15);
            drawgfx(bitmap, Machine->gfx[0], t + (1 ^ k), colour, fx, fy, x, y + 16, &visible, TRANSPARENCY_ONE_PEN, 15);
            drawgfx(bitmap, Machine->gfx[0], t + (2 ^ k), colour, fx, fy, x + 16, y, &visible, TRANSPARENCY_ONE_PEN, 15);
            drawgfx(bitmap, Machine->gfx[0], t + (3 ^ k), colour, fx, fy, x + 16, y + 16, &visible, TRANSPARENCY_ONE_PEN,
                    15);
        } else {
            drawgfx(bitmap, Machine->gfx[0], t, colour, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 15);
        }
    }
}

}  // namespace

namespace {
void point_bank(int n) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The low two bits choose one of four 16 KB banks that start at 0x10000, so bank 2 is at
    // 0x18000. If the ROM is too short for it, the window stays where it was.
    const int32_t at = 0x10000 + (n & 3) * 0x4000;
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU1)) set_memory_bank(1, rom + at);
}
}  // namespace

void psychic5_bankselect_w(uint32_t, uint32_t data) {
    // A repeated number returns early, so the bank-set count rises just for real changes.
    if (static_cast<int>(data & 0xFF) == bank) return;
    bank = static_cast<int>(data & 0xFF);
    bank_sets++;
    point_bank(bank);
}
uint32_t psychic5_bankselect_r(uint32_t) { return static_cast<uint32_t>(bank) & 0xFF; }
void psychic5_vram_page_w(uint32_t, uint32_t data) { vram_page = static_cast<int>(data & 0xFF); }
uint32_t psychic5_vram_page_r(uint32_t) { return static_cast<uint32_t>(vram_page); }

uint32_t psychic5_paged_ram_r(uint32_t offset) {
    offset &= 0x1FFF;
    if (!bg_ram) return 0xFF;
    // Page 0 holds the background and a plain RAM; any other page number shows the I/O, palette
    // and character RAM.
    if (vram_page == 0) return offset < 0x1000 ? bg_ram[offset] : page0_ram[offset - 0x1000];
    // Offsets 0-4 read the input ports, not the bytes that writes to them store.
    if (offset < 0x400) return offset <= 4 ? read_input_port(static_cast<int32_t>(offset)) & 0xFF : io_ram[offset];
    if (offset < 0x1000) return pal_ram[offset - 0x400];
    return fg_ram[offset - 0x1000];
}

void psychic5_paged_ram_w(uint32_t offset, uint32_t data) {
    offset &= 0x1FFF;
    if (!bg_ram) return;
    const uint8_t v = static_cast<uint8_t>(data);
    if (vram_page == 0) {
        if (offset < 0x1000) {
            // Two bytes make one cell, hence offset / 2; equal writes cause no redraw.
            if (bg_ram[offset] != v) bg_ram[offset] = v, bg_dirty[offset / 2] = 1;
        } else {
            page0_ram[offset - 0x1000] = v;
        }
    } else if (offset < 0x400) {
        io_ram[offset] = v;
    } else if (offset < 0x1000) {
        palette_w(static_cast<int>(offset - 0x400), v);
    } else {
        fg_ram[offset - 0x1000] = v;
    }
}

void psychic5_sound_irq(int32_t state) { drive_irq_line(1, 0, state ? 1 : 0); }

int32_t psychic5_interrupt() { return interrupt_loop_index() != 0 ? 0xCF : 0xD7; }

void psychic5_machine_init() {
    bg_clip_mode = -10;
    // The bank number outlives the game, but the region is new: point the
    // window into this game's ROM, so that a repeated number is safe.
    point_bank(bank < 0 ? 0 : bank);
}

int32_t psychic5_video_start() {
    // Freeing first lets a second start without a stop in between run without a leak.
    free_all();
    bg_ram = new (std::nothrow) uint8_t[0x1000]();
    page0_ram = new (std::nothrow) uint8_t[0x1000]();
    io_ram = new (std::nothrow) uint8_t[0x400]();
    pal_ram = new (std::nothrow) uint8_t[0xC00]();
    fg_ram = new (std::nothrow) uint8_t[0x1000]();
    // This buffer alone is not zeroed, because the memset below fills it with ones to force a full
    // first draw.
    bg_dirty = new (std::nothrow) uint8_t[BG_CELLS];
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    // The map measures 1024 x 512 pixels, which this size matches for a screen of 256 x 256.
    bg_bitmap = host_bitmap_alloc(4 * Machine->drv->screen_width, 2 * Machine->drv->screen_height, depth);
    if (!bg_ram || !page0_ram || !io_ram || !pal_ram || !fg_ram || !bg_dirty || !bg_bitmap) {
        free_all();
        return 1;
    }
    std::memset(bg_dirty, 1, BG_CELLS);
    return 0;
}

void psychic5_video_stop() { free_all(); }

void psychic5_video_update(Bitmap* bitmap, int32_t) {
    if (!bg_ram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Each scroll value is a low byte followed by a high byte. Ten bits are used across and nine
    // down, the size of the map: 0x123 starts at cell 18.
    const int sx_reg = io_ram[0x308] | io_ram[0x309] << 8, sy_reg = io_ram[0x30A] | io_ram[0x30B] << 8;
    const int c0 = (sx_reg & 0x3FF) >> 4, r0 = (sy_reg & 0x1FF) >> 4;
    mark_colors(c0, r0);
    bg_palette_update();
    // Changed pens make drawn cells stale; only those near the view are flagged, which keeps a
    // fade from redrawing all 2,048.
    if (palette_apply_changes()) for_square(c0, r0, [](int col, int row, int, int) { bg_dirty[col * 32 + row] = 1; });
    const int sx = -(sx_reg & 0x3FF), sy = -(sy_reg & 0x1FF);
    const bool title = title_screen();
    if (!(io_ram[0x30C] & 1)) {
        bitmap_paint_rect(bitmap, transparent_platform_pen, &visible);
        // Nothing is drawn while the background is off, so the whole map is flagged for when it
        // returns.
        std::memset(bg_dirty, 1, BG_CELLS);
    } else {
        const ClipRect full{0, 4 * Machine->drv->screen_width - 1, 0, 2 * Machine->drv->screen_height - 1};
        for (int row = 31; row >= 0; row--)
            for (int col = 0; col < 64; col++) {
                const int cell = col * 32 + row;
                if (!bg_dirty[cell]) continue;
                bg_dirty[cell] = 0;
                const uint8_t a = bg_ram[2 * cell + 1];
                drawgfx(bg_bitmap, Machine->gfx[1], bg_ram[2 * cell] + 256u * (a >> 6), a & 15, (a >> 4) & 1,
                        (a >> 5) & 1, col * 16, row * 16, &full, TRANSPARENCY_OPAQUE, 0);
            }
        if (!title) {
            bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);
        } else {
            // The window follows sprite positions, so its mode is brought up to date before it
            // decides how to blit.
            if (spriteram) update_clip_mode();
            if (bg_clip_mode == 0) {
                bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);
            } else {
                // The windowed blit covers just part of the screen, so the rest has to be cleared
                // first.
                bitmap_paint_rect(bitmap, transparent_platform_pen, &visible);
                const ClipRect clip = spriteram ? clip_for_mode(visible) : ClipRect{0, 0, 0, 0};
                bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &sx, 1, &sy, &clip, TRANSPARENCY_OPAQUE, 0);
            }
        }
    }
    if (!title) {
        if (spriteram) draw_sprites(bitmap, visible);
        // Leaving the title closes the window, so the next title screen starts without one.
        bg_clip_mode = -10;
    }
    // Characters come last, over everything else. Cells run down the columns, so cell 33 is at (8,
    // 8), and attribute 0xFF means an empty cell.
    for (int cell = 0; cell < 1024; cell++) {
        const uint8_t a = fg_ram[2 * cell + 1];
        if (a == 0xFF) continue;
        drawgfx(bitmap, Machine->gfx[2], fg_ram[2 * cell] + 256u * (a >> 6), a & 15, (a >> 4) & 1, (a >> 5) & 1,
                (cell / 32) * 8, (cell % 32) * 8, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

// The buffers and the ROM window are left alone: -1 makes the next bank write take effect whatever
// its number.
void psychic5_reset_state() {
    bank = -1;
    vram_page = 0;
    bg_clip_mode = -10;
    bank_sets = 0;
}
int psychic5_clip_mode() { return bg_clip_mode; }
int psychic5_bank_sets() { return bank_sets; }
