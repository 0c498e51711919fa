// Sega System 1 video: tiles, pixel-drawn sprites with collisions, the
// palette RAM's colour table and the Choplifter and Monster Land variants.
#include "boardvideo/system1.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/pixel_row.h"

uint8_t* system1_backgroundram = nullptr;
int32_t system1_backgroundram_size = 0;
uint8_t* system1_foregroundram = nullptr;
int32_t system1_foregroundram_size = 0;
uint8_t* system1_scroll_y = nullptr;
uint8_t* system1_scroll_x = nullptr;
uint8_t* system1_background_collisionram = nullptr;
uint8_t* system1_sprite_collisionram = nullptr;
uint8_t* system1_palette_ram = nullptr;
uint8_t* choplifter_scroll_x_ram = nullptr;
uint8_t system1_video_mode = 0;

namespace {

constexpr int CELLS = 1024;
// Eight pages of 2 KB, which is also four 4 KB windows, so the three-bit page and two-bit window
// numbers cannot run past it.
constexpr int PAGED_SIZE = 0x4000;

uint8_t color_table[256][3];
// A flag per background cell, set by writes and palette remaps and cleared when the cell is
// redrawn into temp_bitmap.
uint8_t* bg_dirty = nullptr;
// For each pixel of a 256 x 256 field, the number of the sprite holding it this frame, or 0xFF for
// none.
uint8_t* sprite_owner = nullptr;
uint8_t* paged_videoram = nullptr;
Bitmap* temp_bitmap = nullptr;
int background_scroll_x = 0;
int background_scroll_y = 0;
bool sprite_order_by_number = false;
bool bg_collision_off = false;
int row_scroll[32];
uint8_t wbml_page_select = 0;
uint32_t wbml_window = 0;

// The four weights add up to 255, so the nibble spans the full range: 5 gives 14 + 67 = 81.
uint8_t weight4(uint8_t n) {
    return static_cast<uint8_t>(14 * (n & 1) + 31 * ((n >> 1) & 1) + 67 * ((n >> 2) & 1) + 143 * ((n >> 3) & 1));
}

// Cells are little-endian words. Missing RAM or a cell past its end reads as 0, so callers can
// walk all 1024 cells whatever the size.
uint16_t cell_value(const uint8_t* ram, int32_t size, int i) {
    if (!ram || 2 * i + 1 >= size) return 0;
    return static_cast<uint16_t>(ram[2 * i] | ram[2 * i + 1] << 8);
}
// Bit 15 moves down to bit 11 of the code: 0x8123 becomes tile 0x923.
uint32_t cell_code(uint16_t v) { return ((v >> 15) << 11) | (v & 0x7FFu); }
// These bits are also code bits 5 to 10, so the 32 tiles of a group share one colour: 0x8123 has
// colour 9.
uint32_t cell_colour(uint16_t v) { return (v >> 5) & 0x3Fu; }
int cell_priority(uint16_t v) { return (v >> 11) & 1; }

// True if the tile uses a pen other than the transparent 0. Without usage data it answers true, so
// the tile is drawn rather than lost.
bool tile_has_pens(uint32_t code) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || g->total_elements <= 0) return false;
    if (!g->pen_usage) return true;
    return (g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] & ~1u) != 0;
}

// A record whose bottom line is not below its top is off; draw_sprite relies on this for a
// positive height.
bool sprite_active(const uint8_t* s) { return s[1] != 0 && s[1] > s[0]; }

// Stops at the palette's end. With transparent_first the first entry is also flagged transparent,
// as pen 0 of that group is not plotted.
void mark_colours(int first, int count, bool transparent_first) {
    if (!colors_in_use) return;
    const int total = Machine->drv->total_colors;
    for (int i = 0; i < count && first + i < total; i++)
        colors_in_use[first + i] = (i == 0 && transparent_first)
                                       ? COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT
                                       : COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void mark_all_dirty() {
    if (bg_dirty) std::memset(bg_dirty, 1, CELLS);
}

// Marks the colours the frame uses: background codes, foreground codes of
// non-empty cells and the active sprites'; a remap redraws every cell.
void define_palette(const uint8_t* bg, int32_t bg_size, const uint8_t* fg, int32_t fg_size) {
    if (!colors_in_use) return;
    palette_reset_used_colors();
    bool bg_used[64] = {}, fg_used[64] = {};
    for (int i = 0; i < CELLS; i++) {
        bg_used[cell_colour(cell_value(bg, bg_size, i))] = true;
        const uint16_t f = cell_value(fg, fg_size, i);
        // Foreground code 0 counts as empty, while the background marks its colour for every cell.
        if (cell_code(f)) fg_used[cell_colour(f)] = true;
    }
    for (int m = 0; m < 64; m++) {
        // Colour 9 marks entries 1096 to 1103 for the background and 584 to 591 for the
        // foreground.
        if (bg_used[m]) mark_colours(1024 + 8 * m, 8, false);
        if (fg_used[m]) mark_colours(512 + 8 * m, 8, true);
    }
    if (spriteram)
        for (int k = 0; k < 32 && 16 * k + 16 <= spriteram_size; k++)
            if (sprite_active(spriteram + 16 * k)) mark_colours(16 * k, 16, true);
    // Has to come before the background is refreshed: the cached cells hold pen values that a
    // remap makes stale.
    if (palette_apply_changes()) mark_all_dirty();
}

const ClipRect& visible() { return Machine->drv->visible_area; }

// The background cells that collide with sprites, a bit a column for each
// row of cells.
uint32_t bg_collision_cells[32];

void find_bg_collision_cells() {
    for (int row = 0; row < 32; row++) {
        uint32_t bits = 0;
        for (int col = 0; col < 32; col++)
            if (cell_value(system1_backgroundram, system1_backgroundram_size, 32 * row + col) & 0x1000)
                bits |= 1u << col;
        bg_collision_cells[row] = bits;
    }
}

// Draws one sprite line by line: decode the line's pens up to the end mark, clip them, settle
// ownership and collisions pixel by pixel, then plot the run at once. Collisions are thus found
// only for pixels inside the visible area.
void draw_sprite(Bitmap* bitmap, int k, bool wbml) {
    const uint8_t* s = spriteram + 16 * k;
    const uint8_t* rom = memory_region_base(MEMREGION_GFX2);
    const int32_t rom_size = memory_region_size(MEMREGION_GFX2);
    if (!rom || rom_size <= 0) return;
    const int top = s[0], bottom = s[1];
    // A nine-bit position in half pixels: bytes 0x51 and 1 make 337, which lands on x 168.
    int x = ((s[3] & 1) << 7) | (s[2] >> 1);
    if (wbml) x += 7;
    // Bit 7 of the byte adds one 32 KB bank and bit 6 adds two, so 0x40 selects offset 0x10000.
    // The mask wraps the bank within a region whose size is a power of two.
    const uint32_t bank = (((s[3] >> 7) | ((s[3] & 0x40) >> 5)) * 0x8000u) & static_cast<uint32_t>(rom_size - 1);
    const uint16_t stride = static_cast<uint16_t>(s[4] | s[5] << 8);
    uint16_t source = static_cast<uint16_t>(s[6] | s[7] << 8);
    const ClipRect& v = visible();
    const int min_x = std::max(v.min_x, 0), max_x = std::min(v.max_x, 255);
    const uint16_t* pens = Machine->pens;
    uint8_t* const sprite_hits = system1_sprite_collisionram;
    uint8_t* const bg_hit = bg_collision_off || !system1_background_collisionram
                                ? nullptr
                                : system1_background_collisionram + 32 + k;
    const int bg_x = background_scroll_x;
    const uint8_t my_order = s[1];
    const bool by_number = sprite_order_by_number;
    uint8_t row[256];  // the row's pens from its left end, up to the end mark
    uint32_t run[256];  // what each of them plots (PEN_SKIP: nothing)
    for (int n = 0; n < bottom - top; n++) {
        // The stride is added before the first line is read and also for lines clipped away,
        // otherwise the rest of the sprite would shift. The sum wraps at 16 bits and may change
        // the reading direction.
        source = static_cast<uint16_t>(source + stride);
        const int y = top + n + 1;
        if (y < v.min_y || y > v.max_y || y < 0 || y > 255) continue;
        // Two pens a byte, read forwards (high nibble first) or, with bit
        // 15 of the address set, backwards (low nibble first).
        const bool backwards = (source & 0x8000) != 0;
        int count = 0;
        // At most 128 bytes of two pens, which just fills row when no end mark turns up.
        for (int q = 0; q < 128; q++) {
            const uint32_t a = ((backwards ? source - q : source + q) & 0x7FFFu) | bank;
            // An address past the ROM reads as two end marks and closes the line.
            const uint8_t b = a < static_cast<uint32_t>(rom_size) ? rom[a] : 0xFF;
            const int first = backwards ? b & 0x0F : b >> 4, second = backwards ? b >> 4 : b & 0x0F;
            if (first == 15) break;
            row[count++] = static_cast<uint8_t>(first);
            if (second == 15) break;
            row[count++] = static_cast<uint8_t>(second);
        }
        // Clips by index, not by position: at x 250 with 16 pens and a right edge of 255, i1 is 6
        // and pens 0 to 5 are plotted.
        const int i0 = std::max(0, min_x - x), i1 = std::min(count, max_x - x + 1);
        if (i1 <= i0) continue;
        const uint32_t bg_cells = bg_collision_cells[((y - background_scroll_y) >> 3) & 31];
        uint8_t* const owners = sprite_owner + y * 256;
        // Pen 0 is transparent; a drawn pixel takes ownership unless the
        // sprite already there keeps it, and records its collisions.
        for (int i = i0; i < i1; i++) {
            const int pen = row[i];
            uint32_t out = PEN_SKIP;
            if (pen) {
                const int at = x + i;
                const int j = owners[at];
                bool shows = true;
                if (j != 0xFF) {
                    // The row of the table is the sprite being drawn and the column the one
                    // already there: 5 over 2 sets entry 162. It is set even if the new pixel
                    // stays hidden.
                    if (sprite_hits) sprite_hits[(j + 32 * k) & 0x3FF] = 0xFF;
                    // By number, the later sprite wins. Otherwise the one with the lower bottom
                    // line on screen wins, and a tie goes to the later sprite.
                    shows = by_number || my_order >= spriteram[16 * j + 1];
                }
                if (shows) {
                    owners[at] = static_cast<uint8_t>(k);
                    out = pens[16 * k + pen];
                }
                // Also outside the test for showing: a sprite pixel hidden behind another sprite
                // still touches the background.
                if (bg_hit && ((bg_cells >> (((at - bg_x) >> 3) & 31)) & 1)) *bg_hit = 0xFF;
            }
            run[i] = out;
        }
        pixel_plot_row(bitmap, x + i0, y, run + i0, i1 - i0);
    }
}

void draw_sprites(Bitmap* bitmap, bool wbml) {
    if (!spriteram || !sprite_owner) return;
    // Ownership from the last frame would give false collisions and hide pixels.
    std::memset(sprite_owner, 0xFF, 256 * 256);
    if (!bg_collision_off && system1_background_collisionram) find_bg_collision_cells();
    // The rising order matters: ownership by number and ties on the bottom line both let the later
    // sprite win.
    for (int k = 0; k < 32 && 16 * k + 16 <= spriteram_size; k++)
        if (sprite_active(spriteram + 16 * k)) draw_sprite(bitmap, k, wbml);
}

// A colour base of 64 selects the background's colours and 0 the foreground's.
void draw_tile(Bitmap* bitmap, uint16_t v, uint32_t colour_base, int x, int y, bool transparent) {
    drawgfx(bitmap, Machine->gfx[0], cell_code(v), cell_colour(v) + colour_base, 0, 0, x, y, &visible(),
            transparent ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE, 0);
}

// Dirty background cells into the temporary bitmap.
void redraw_dirty_background() {
    if (!temp_bitmap || !bg_dirty) return;
    for (int i = 0; i < CELLS; i++) {
        if (!bg_dirty[i]) continue;
        bg_dirty[i] = 0;
        const uint16_t v = cell_value(system1_backgroundram, system1_backgroundram_size, i);
        // Cells are cached unscrolled and unclipped, so scrolling alone needs no redraw; the blit
        // applies it.
        drawgfx(temp_bitmap, Machine->gfx[0], cell_code(v), cell_colour(v) + 64, 0, 0, 8 * (i % 32), 8 * (i / 32),
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

// Stores the scroll that draw_background_pass and the sprites' background collisions use, so it
// must run before both.
void draw_background_full() {
    // Half of a nine-bit value plus 14, wrapped to 256: bytes 0x20 and 1 give 144 + 14 = 158.
    const int sx = system1_scroll_x ? (((system1_scroll_x[1] << 7) | (system1_scroll_x[0] >> 1)) + 14) & 0xFF : 14;
    const int sy = system1_scroll_y ? (-system1_scroll_y[0]) & 0xFF : 0;
    background_scroll_x = sx;
    background_scroll_y = sy;
    redraw_dirty_background();
}

// Redraws the cells of one priority with pen 0 transparent, over what is already on the bitmap.
void draw_background_pass(Bitmap* bitmap, int priority) {
    for (int i = 0; i < CELLS; i++) {
        const uint16_t v = cell_value(system1_backgroundram, system1_backgroundram_size, i);
        if (cell_priority(v) != priority) continue;
        const int x = (background_scroll_x + 8 * (i % 32)) & 0xFF;
        const int y = (background_scroll_y + 8 * (i / 32)) & 0xFF;
        draw_tile(bitmap, v, 64, x, y, true);
        // From 249 on, an 8-pixel cell crosses the edge and needs a second copy: at x 252 it is
        // drawn again at -4. A cell in the corner needs all four.
        if (x >= 249) draw_tile(bitmap, v, 64, x - 256, y, true);
        if (y >= 249) draw_tile(bitmap, v, 64, x, y - 256, true);
        if (x >= 249 && y >= 249) draw_tile(bitmap, v, 64, x - 256, y - 256, true);
    }
}

// Tells the caller whether it drew anything; if not, the background of that priority is still
// uncovered and need not be drawn again.
bool draw_foreground(Bitmap* bitmap, int priority) {
    bool drawn = false;
    for (int i = 0; i < CELLS; i++) {
        const uint16_t v = cell_value(system1_foregroundram, system1_foregroundram_size, i);
        if (cell_priority(v) != priority || !tile_has_pens(cell_code(v))) continue;
        draw_tile(bitmap, v, 0, 8 * (i % 32), 8 * (i / 32), true);
        drawn = true;
    }
    return drawn;
}

// Runs after all other drawing, so sprite collisions are still recorded while the picture is
// blank.
void blank_if_asked(Bitmap* bitmap) {
    if (system1_video_mode & 0x10) bitmap_paint_rect(bitmap, pen_table ? pen_table[0] : 0, &visible());
}

// The pair E5 FF in the first row's scroll bytes switches row scrolling off for the whole screen.
bool choplifter_row_scroll_on() {
    return !(choplifter_scroll_x_ram && choplifter_scroll_x_ram[0] == 0xE5 && choplifter_scroll_x_ram[1] == 0xFF);
}

// Cell i of the 2 KB page at `page` of the paged video RAM.
uint16_t paged_cell(uint32_t page, int i) {
    return static_cast<uint16_t>(paged_videoram[page + 2 * i] | paged_videoram[page + 2 * i + 1] << 8);
}

// Draws four pages as a 2 x 2 field of 512 x 512 pixels: bit 0 of q is the right half, bit 1 the
// lower. Page numbers and scroll come from page 0, beyond the 896 cells used as foreground.
// Priority mode draws only cells with bit 11, leaving pen 0 transparent.
void wbml_draw_background(Bitmap* bitmap, bool priority_mode) {
    if (!paged_videoram) return;
    const int x_low = paged_videoram[0x7C0], x_high = paged_videoram[0x7C1], y = paged_videoram[0x7BA];
    for (int q = 0; q < 4; q++) {
        const uint32_t page = (paged_videoram[0x740 + 2 * q] & 7u) * 0x800u;
        const int X = (((x_high << 7) & 0xFF) | (x_low >> 1)) | ((q & 1) << 8);
        for (int i = 0; i < CELLS; i++) {
            const uint16_t v = paged_cell(page, i);
            if (priority_mode && !(v & 0x800)) continue;
            // Wraps in the 512-pixel field, then brings large values back below zero so a cell cut
            // by the left edge still shows: column 0 with X 248 gives 509, then -3.
            int sx = (8 * (i % 32) + X - 251) & 0x1FF;
            if (sx > 256) sx -= 512;
            if (sx < -7) continue;
            int sy = (8 * (i / 32) - y - ((q >> 1) & 1) * 256) & 0x1FF;
            if (sy >= 225) sy -= 512;
            if (sy < -7) continue;
            draw_tile(bitmap, v, 0x40, sx, sy, priority_mode);
        }
    }
}

void wbml_define_palette() {
    if (!colors_in_use || !paged_videoram) return;
    palette_reset_used_colors();
    bool bg_used[64] = {}, fg_used[64] = {};
    for (int q = 0; q < 4; q++) {
        const uint32_t page = (paged_videoram[0x740 + 2 * q] & 7u) * 0x800u;
        for (int i = 0; i < CELLS; i++) bg_used[cell_colour(paged_cell(page, i))] = true;
    }
    // The foreground is the first 28 rows of page 0, the part wbml_draw_screen draws.
    for (int i = 0; i < 896; i++) fg_used[cell_colour(paged_cell(0, i))] = true;
    for (int m = 0; m < 64; m++) {
        if (bg_used[m]) mark_colours(1024 + 8 * m, 8, false);
        if (fg_used[m]) mark_colours(512 + 8 * m, 8, true);
    }
    if (spriteram)
        for (int k = 0; k < 32 && 16 * k + 16 <= spriteram_size; k++)
            if (sprite_active(spriteram + 16 * k)) mark_colours(16 * k, 16, true);
    // The result is not needed: these layers are drawn straight from the paged RAM each frame,
    // with no cached cells to refresh.
    palette_apply_changes();
}

}  // namespace

void system1_palette_init(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    if (colortable)
        for (int i = 0; i < Machine->drv->color_table_len; i++) colortable[i] = static_cast<uint16_t>(i);
    // Three PROMs of 256 nibbles hold red, green and blue. Without them the byte itself is split
    // into three bits of red, three of green and two of blue.
    const bool proms = color_prom && memory_region_size(MEMREGION_PROMS) >= 0x300;
    for (int i = 0; i < 256; i++) {
        if (proms) {
            color_table[i][0] = weight4(color_prom[i]);
            color_table[i][1] = weight4(color_prom[256 + i]);
            color_table[i][2] = weight4(color_prom[512 + i]);
        } else {
            // Repeats the three bits down the byte so that 7 reaches 255: 5 gives 180 | 2 = 182.
            color_table[i][0] = static_cast<uint8_t>(((i & 7) * 36) | ((i >> 1) & 3));
            color_table[i][1] = static_cast<uint8_t>((((i >> 3) & 7) * 36) | ((i >> 4) & 3));
            const int k = (((i >> 6) << 1) & 7) | ((i & 0xC0) ? 1 : 0);
            color_table[i][2] = static_cast<uint8_t>((k << 5) | (k << 2) | ((i >> 6) & 3));
        }
    }
}

uint32_t system1_color_table_rgb(int value) {
    const uint8_t* c = color_table[value & 0xFF];
    return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
}

int32_t system1_video_start() {
    sprite_owner = static_cast<uint8_t*>(std::malloc(256 * 256));
    bg_dirty = static_cast<uint8_t*>(std::malloc(CELLS));
    // Zeroed, so until the first writes all four background quarters show page 0.
    paged_videoram = static_cast<uint8_t*>(std::calloc(PAGED_SIZE, 1));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    temp_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    if (!sprite_owner || !bg_dirty || !paged_videoram || !temp_bitmap) {
        // Frees whatever was allocated; the stop routine accepts null pointers.
        system1_video_stop();
        return 1;
    }
    std::memset(sprite_owner, 0xFF, 256 * 256);
    mark_all_dirty();
    return 0;
}

void system1_video_stop() {
    std::free(sprite_owner);
    std::free(bg_dirty);
    std::free(paged_videoram);
    if (temp_bitmap) host_bitmap_free(temp_bitmap);
    // Cleared pointers make the drawing and write routines skip these buffers after a stop.
    sprite_owner = bg_dirty = paged_videoram = nullptr;
    temp_bitmap = nullptr;
}

void system1_palette_ram_w(uint32_t offset, uint32_t data) {
    if (!system1_palette_ram || offset >= 0x800) return;
    system1_palette_ram[offset] = static_cast<uint8_t>(data);
    // A palette byte is an index into color_table, not a colour. It is stored for reading back
    // even when its offset lies past the last palette entry.
    const uint8_t* c = color_table[data & 0xFF];
    if (static_cast<int>(offset) < Machine->drv->total_colors)
        palette_change_color(static_cast<int>(offset), c[0], c[1], c[2]);
}

void system1_backgroundram_w(uint32_t offset, uint32_t data) {
    if (!system1_backgroundram || offset >= static_cast<uint32_t>(system1_backgroundram_size)) return;
    system1_backgroundram[offset] = static_cast<uint8_t>(data);
    // Either byte of a word flags the same cell.
    if (bg_dirty && offset / 2 < CELLS) bg_dirty[offset / 2] = 1;
}

// Needs no dirty flag, as the foreground is drawn directly in each frame.
void system1_foregroundram_w(uint32_t offset, uint32_t data) {
    if (system1_foregroundram && offset < static_cast<uint32_t>(system1_foregroundram_size))
        system1_foregroundram[offset] = static_cast<uint8_t>(data);
}

void system1_background_collision_reset_w(uint32_t offset, uint32_t) {
    // Writing any value sets the entry back to 0x7E; draw_sprite puts 0xFF there on a hit.
    if (system1_background_collisionram && offset < 0x400) system1_background_collisionram[offset] = 0x7E;
}

void system1_sprite_collision_reset_w(uint32_t offset, uint32_t) {
    if (system1_sprite_collisionram && offset < 0x400) system1_sprite_collisionram[offset] = 0x7E;
}

void system1_videomode_w(uint32_t, uint32_t data) {
    // Only bit 4 has an effect here, so other bits are logged.
    if (data & 0xEF) logerror("videomode = %02x\n", data & 0xFF);
    system1_video_mode = static_cast<uint8_t>(data);
}

uint32_t system1_videomode_r(uint32_t) { return system1_video_mode; }

void choplifter_scroll_w(uint32_t offset, uint32_t data) {
    if (!choplifter_scroll_x_ram || offset >= 0x40) return;
    choplifter_scroll_x_ram[offset] = static_cast<uint8_t>(data);
    // Worked out again from both bytes of the pair, whichever was written: offset 5 updates row 2,
    // and bytes 0x10 and 1 give 8 + 128 = 136.
    row_scroll[offset / 2] =
        ((choplifter_scroll_x_ram[offset | 1] << 7) & 0xFF) | (choplifter_scroll_x_ram[offset & ~1u] >> 1);
}

void wbml_bg_bankselect_w(uint32_t, uint32_t data) {
    wbml_page_select = static_cast<uint8_t>(data);
    // Bits 1 and 2 select the 4 KB window the CPU sees: 6 gives window 3, at 0x3000. The full byte
    // is kept for reading back.
    wbml_window = (data >> 1) & 3;
}
uint32_t wbml_bg_bankselect_r(uint32_t) { return wbml_page_select; }

uint32_t wbml_paged_videoram_r(uint32_t offset) {
    return paged_videoram && offset < 0x1000 ? paged_videoram[wbml_window * 0x1000 + offset] : 0xFF;
}
void wbml_paged_videoram_w(uint32_t offset, uint32_t data) {
    if (paged_videoram && offset < 0x1000) paged_videoram[wbml_window * 0x1000 + offset] = static_cast<uint8_t>(data);
}
const uint8_t* wbml_paged_videoram() { return paged_videoram; }

void system1_set_sprite_order(bool by_number) { sprite_order_by_number = by_number; }
void system1_set_bg_collision_off(bool off) { bg_collision_off = off; }

void system1_draw_screen(Bitmap* bitmap, int32_t) {
    define_palette(system1_backgroundram, system1_backgroundram_size, system1_foregroundram,
                   system1_foregroundram_size);
    draw_background_full();
    if (temp_bitmap) {
        int sx = background_scroll_x, sy = background_scroll_y;
        bitmap_blit_scrolled(bitmap, temp_bitmap, 1, &sx, 1, &sy, &visible(), TRANSPARENCY_OPAQUE, 0);
    }
    // The blit put down the background opaquely. Foreground cells of priority 0 go over it and are
    // then covered by the solid pens of background cells of priority 0. Sprites follow, then both
    // priority 1 layers, so these hide the sprites.
    if (draw_foreground(bitmap, 0)) draw_background_pass(bitmap, 0);
    draw_sprites(bitmap, false);
    draw_background_pass(bitmap, 1);
    draw_foreground(bitmap, 1);
    blank_if_asked(bitmap);
}

void choplifter_draw_screen(Bitmap* bitmap, int32_t) {
    define_palette(system1_backgroundram, system1_backgroundram_size, system1_foregroundram,
                   system1_foregroundram_size);
    const bool rows_on = choplifter_row_scroll_on();
    redraw_dirty_background();
    if (temp_bitmap) {
        if (rows_on) {
            // One horizontal scroll for each row of cells, and no vertical scroll.
            int scroll[32];
            for (int r = 0; r < 32; r++) scroll[r] = row_scroll[r];
            bitmap_blit_scrolled(bitmap, temp_bitmap, 32, scroll, 0, nullptr, &visible(), TRANSPARENCY_OPAQUE, 0);
        } else {
            bitmap_blit_scrolled(bitmap, temp_bitmap, 0, nullptr, 0, nullptr, &visible(), TRANSPARENCY_OPAQUE, 0);
        }
    }
    auto pass = [&](int priority) {
        for (int i = 0; i < CELLS; i++) {
            const uint16_t v = cell_value(system1_backgroundram, system1_backgroundram_size, i);
            if (cell_priority(v) != priority) continue;
            // Must match the blit's shift for the same row: column 20 with a scroll of 136 is 296,
            // which wraps to 40.
            const int x = rows_on ? ((8 * (i % 32)) + row_scroll[i / 32]) & 0xFF : 8 * (i % 32);
            draw_tile(bitmap, v, 64, x, 8 * (i / 32), true);
        }
    };
    if (draw_foreground(bitmap, 0)) pass(0);
    draw_sprites(bitmap, false);
    pass(1);
    draw_foreground(bitmap, 1);
    blank_if_asked(bitmap);
}

void wbml_draw_screen(Bitmap* bitmap, int32_t) {
    wbml_define_palette();
    // The whole background goes down first, the sprites over it, then its priority cells again
    // over the sprites. The foreground comes last and covers them all where its pen is not 0.
    wbml_draw_background(bitmap, false);
    draw_sprites(bitmap, true);
    wbml_draw_background(bitmap, true);
    if (paged_videoram)
        for (int i = 0; i < 896; i++) {
            draw_tile(bitmap, paged_cell(0, i), 0, 8 * (i % 32), 8 * (i / 32), true);
        }
    blank_if_asked(bitmap);
}

// Also turns off both options set through the system1_set_ functions, so they have to be set after
// this call. Buffers and video RAM are left alone.
void system1_video_reset_state() {
    system1_video_mode = 0;
    background_scroll_x = background_scroll_y = 0;
    sprite_order_by_number = false;
    bg_collision_off = false;
    std::memset(row_scroll, 0, sizeof row_scroll);
    wbml_page_select = 0;
    wbml_window = 0;
}
