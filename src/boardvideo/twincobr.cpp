// The Twin Cobra and Wardner boards' video. The background is kept in a
// 512 x 512 bitmap redrawn cell by cell where written (or everywhere after a
// palette remap or a bank change) and copied scrolled; the foreground and
// text are drawn as a window of 41 x 31 cells each frame; sprites of
// priority 1, 2 and 3 go under the foreground, under the text and on top.
#include "boardvideo/twincobr.h"

#include <cstdlib>
#include <cstring>

#include "boardlogic/twincobr.h"
#include "boardvideo/mc6845.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/word_ram.h"

// Each layer's RAM is reached through a stored offset: one handler sets the offset, and the word
// handlers then read or write the cell it points at. Wardner's byte handlers merge single bytes
// into the same offsets, cells and scroll registers, so both boards feed one set of state. Once a
// frame twincobr_draw_screen reads that state, counts the colours in use, lets the palette settle
// and only then draws from back to front. twincobr_video_start has to succeed first, because it
// allocates the RAM, the dirty flags and the background bitmap that twincobr_video_stop releases.
uint8_t* twincobr_txvideoram = nullptr;
uint8_t* twincobr_fgvideoram = nullptr;
uint8_t* twincobr_bgvideoram = nullptr;
uint8_t* twincobr_bg_dirty = nullptr;
Bitmap* twincobr_bg_bitmap = nullptr;

int32_t twincobr_flip_screen = 0;
// Added to the scroll registers to place the layers on the screen; twincobr_set_flip swaps in a
// second pair for the flipped screen.
int32_t twincobr_x_offset = 55, twincobr_y_offset = 30;
// A byte offset into the background RAM rather than a bank number, since it is added straight to
// the cell offset. Each bank is 0x2000 bytes long.
int32_t twincobr_bg_ram_bank = 0;
// ORed into the 12-bit foreground tile code, so it can only select a bank with bits above 0xFFF,
// such as 0x1000.
int32_t twincobr_fg_rom_bank = 0;
int32_t twincobr_wardner_sprite_fix = 0;
uint32_t twincobr_txoffs = 0, twincobr_bgoffs = 0, twincobr_fgoffs = 0;
uint16_t twincobr_txscrollx = 0, twincobr_txscrolly = 0, twincobr_bgscrollx = 0, twincobr_bgscrolly = 0,
         twincobr_fgscrollx = 0, twincobr_fgscrolly = 0;

namespace {

// Sizes in bytes at two bytes a cell: text is 64 x 32 cells, the foreground 64 x 64, the
// background two banks of 64 x 64.
constexpr uint32_t TX_SIZE = 0x1000, FG_SIZE = 0x2000, BG_SIZE = 0x4000, SPRITES = 512;

// The background bank the bitmap was last drawn from: the dirty flags are
// shared by both banks, so a bank change redraws every cell.
int32_t bg_bank_drawn = 0;

// Stores a word in host byte order. An odd offset is rounded down, and a null base or a word that
// would run past the end is ignored: with size 0x1000 the last offset accepted is 0xFFE.
void set_word(uint8_t* base, uint32_t size, uint32_t offset, uint16_t w) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return;
    std::memcpy(base + offset, &w, 2);
}

// Without a sprite buffer, drawing falls back to the live sprite RAM.
const uint8_t* sprite_copy() { return spriteram_buffered ? spriteram_buffered : spriteram; }
uint32_t sprite_bytes() { return spriteram_size > 0 ? uint32_t(spriteram_size) : 0; }
uint16_t sprite_word(uint32_t record, uint32_t w) { return word_ram_get(sprite_copy(), sprite_bytes(), 8 * record + 2 * w); }

// Returns one bit for each pen the tile uses. Codes past the end of the set wrap round, a missing
// or empty set gives 0, and a set without usage data counts as using every pen.
uint32_t pens_of(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    code %= uint32_t(g->total_elements);
    return g->pen_usage ? g->pen_usage[code] : ~0u;
}

// Marks the pens of each colour code in `masks` from `base`, `pens` a code.
void mark(const uint32_t* masks, int codes, int base, int pens, bool pen0_transparent) {
    if (!colors_in_use) return;
    const int total = Machine->drv->total_colors;
    for (int k = 0; k < codes; k++) {
        // A colour code that no tile touched is skipped entirely, its transparent pen included.
        if (!masks[k]) continue;
        for (int p = 0; p < pens; p++) {
            const int c = base + pens * k + p;
            if (c >= total) break;
            // Pen 0 of a used code is flagged transparent even when its bit is clear.
            if (pen0_transparent && p == 0) {
                colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
            } else if (masks[k] & (1u << p)) {
                colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            }
        }
    }
}

// The byte offset of window cell k of a 64-column layer.
uint32_t window_cell(int k, int sx, int sy, uint32_t mask) {
    const int column = k % 41, row = k / 41;
    int offs = (sy / 8) * 64 + sx / 8 + 64 * row + column;
    // Wraps sideways within the same row instead of running on into the next. At sx 504 the first
    // column is 63, so window column 1 gives 64 and moves back to column 0. One subtraction is
    // enough, as 63 + 40 is below 128. The mask then wraps the rows from bottom to top.
    if (sx / 8 + column > 63) offs -= 64;
    return uint32_t(2 * offs) & mask;
}

int fg_sx() { return (twincobr_x_offset + twincobr_fgscrollx) & 0x1FF; }
int fg_sy() { return (twincobr_y_offset + twincobr_fgscrolly) & 0x1FF; }
int tx_sx() { return (twincobr_x_offset + twincobr_txscrollx) & 0x1FF; }
// The text layer is only 32 rows of 8 lines high, so it wraps at 256 lines where the foreground
// wraps at 512.
int tx_sy() { return (twincobr_y_offset + twincobr_txscrolly) & 0xFF; }

// Draws one cell more than 40 x 30 so that the fine scroll of 0 to 7 pixels leaves no gap at the
// far edges. Text words hold an 11-bit code and a 5-bit colour; foreground words hold a 12-bit
// code and a 4-bit colour.
void draw_window(Bitmap* bitmap, const GraphicsSet* g, const uint8_t* ram, uint32_t size, uint32_t mask, int sx,
                 int sy, bool text) {
    if (!g) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const bool flip = twincobr_flip_screen != 0;
    for (int k = 0; k < 41 * 31; k++) {
        const int column = k % 41, row = k / 41;
        const uint16_t w = word_ram_get(ram, size, window_cell(k, sx, sy, mask));
        const uint32_t code = text ? (w & 0x7FFu) : ((w & 0xFFFu) | uint32_t(twincobr_fg_rom_bank));
        const uint32_t colour = text ? (w >> 11) : (w >> 12);
        // Flipped, the window runs from right to left and bottom to top, and the fine scroll
        // changes sign. With sx & 7 at 3, column 0 lands at x 316 and column 40 at x -4.
        if (flip)
            drawgfx(bitmap, g, code, colour, 1, 1, 8 * (40 - column) + (sx & 7) - 7, 8 * (30 - row) + (sy & 7) - 7,
                    clip, TRANSPARENCY_ONE_PEN, 0);
        else
            drawgfx(bitmap, g, code, colour, 0, 0, 8 * column - (sx & 7), 8 * row - (sy & 7), clip,
                    TRANSPARENCY_ONE_PEN, 0);
    }
}

// Raises sprite records 352 to 355 above the text layer for particular foreground scroll
// positions, and only while foreground and background scroll differ.
void wardner_fix_sprites() {
    if (!twincobr_wardner_sprite_fix || twincobr_fgscrollx == twincobr_bgscrollx) return;
    if (!(twincobr_fgscrollx == 0x1C9 || (twincobr_flip_screen && twincobr_fgscrollx == 0x17A))) return;
    uint8_t* copy = spriteram_buffered ? spriteram_buffered : spriteram;
    // The x word of record 352 decides for all four. The position is in its top nine bits, so the
    // range is roughly 114 to 270 before the 32 pixel offset is taken off.
    const uint16_t x = word_ram_get(copy, sprite_bytes(), 8 * 352 + 4);
    if (!(x > 0x3900 && x < 0x8700)) return;
    for (uint32_t r = 352; r <= 355; r++) {
        const uint32_t o = 8 * r + 2;
        // Setting the low priority bit turns priority 2 into 3. The change stays in the sprite
        // copy until that is next overwritten, and repeating it has no further effect.
        set_word(copy, sprite_bytes(), o, uint16_t(word_ram_get(copy, sprite_bytes(), o) | 0x0400));
    }
}

// Also cleans up after a partly failed start, so each pointer may be null. Clearing them lets the
// handlers and twincobr_draw_screen see that there is no RAM.
void free_all() {
    std::free(twincobr_txvideoram);
    std::free(twincobr_fgvideoram);
    std::free(twincobr_bgvideoram);
    std::free(twincobr_bg_dirty);
    twincobr_txvideoram = twincobr_fgvideoram = twincobr_bgvideoram = twincobr_bg_dirty = nullptr;
    if (twincobr_bg_bitmap) host_bitmap_free(twincobr_bg_bitmap);
    twincobr_bg_bitmap = nullptr;
}

}  // namespace

void twincobr_video_reset_persistent_state() {
    twincobr_flip_screen = 0;
    twincobr_x_offset = 55;
    twincobr_y_offset = 30;
    twincobr_bg_ram_bank = 0;
    twincobr_fg_rom_bank = 0;
    twincobr_wardner_sprite_fix = 0;
    twincobr_txoffs = twincobr_bgoffs = twincobr_fgoffs = 0;
    twincobr_txscrollx = twincobr_txscrolly = twincobr_bgscrollx = twincobr_bgscrolly = 0;
    twincobr_fgscrollx = twincobr_fgscrolly = 0;
}

int32_t twincobr_video_start() {
    twincobr_txvideoram = static_cast<uint8_t*>(std::calloc(TX_SIZE, 1));
    twincobr_fgvideoram = static_cast<uint8_t*>(std::calloc(FG_SIZE, 1));
    twincobr_bgvideoram = static_cast<uint8_t*>(std::calloc(BG_SIZE, 1));
    twincobr_bg_dirty = static_cast<uint8_t*>(std::malloc(BG_SIZE));
    // The depth follows the screen bitmap when there is one, so that both can hold the same pens.
    twincobr_bg_bitmap = host_bitmap_alloc(Machine->drv->screen_width, 2 * Machine->drv->screen_height,
                                           Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth);
    if (!twincobr_txvideoram || !twincobr_fgvideoram || !twincobr_bgvideoram || !twincobr_bg_dirty ||
        !twincobr_bg_bitmap) {
        free_all();
        return 1;
    }
    // Marks every cell, so the first frame fills the whole background bitmap.
    std::memset(twincobr_bg_dirty, 1, BG_SIZE);
    bg_bank_drawn = twincobr_bg_ram_bank;
    return 0;
}

void twincobr_video_stop() { free_all(); }

void twincobr_eof_callback() { generic_spriteram_buffer_w(0, 0); }

void twincobr_set_flip(int32_t flip) {
    twincobr_flip_screen = flip;
    if (flip) {
        twincobr_x_offset = 133;
        twincobr_y_offset = 242;
    } else {
        twincobr_x_offset = 55;
        twincobr_y_offset = 30;
    }
}

// ---------------------------------------------------------------------------
// Registers and ports.

void twincobr_crtc_w(uint32_t offset, uint32_t data) {
    // Offset 0 selects a controller register and offset 2 writes its value; other offsets are
    // ignored.
    if (offset == 0) MC6845_register_index_w(0, data & 0xFF);
    else if (offset == 2) MC6845_register_value_w(0, data & 0xFF);
}
uint32_t twincobr_crtc_r(uint32_t) { return MC6845_register_value_r(0); }

// The CPU gives a word index, kept here as a byte offset wrapped to the layer's size. Text index
// 0x801 becomes 0x1002, wraps to 2 and reads back as index 1.
void twincobr_text_offset_w(uint32_t, uint32_t data) { twincobr_txoffs = (2 * (data & 0xFFFF)) % TX_SIZE; }
void twincobr_bg_offset_w(uint32_t, uint32_t data) { twincobr_bgoffs = (2 * (data & 0xFFFF)) % 0x2000; }
void twincobr_fg_offset_w(uint32_t, uint32_t data) { twincobr_fgoffs = (2 * (data & 0xFFFF)) % 0x2000; }
uint32_t twincobr_text_offset_r(uint32_t) { return twincobr_txoffs / 2; }

uint32_t twincobr_text_vram_word_r(uint32_t) { return word_ram_get(twincobr_txvideoram, TX_SIZE, twincobr_txoffs); }
// The offset does not advance after an access, so the CPU sets it again to reach another cell.
void twincobr_text_vram_word_w(uint32_t, uint32_t data) {
    set_word(twincobr_txvideoram, TX_SIZE, twincobr_txoffs, uint16_t(data));
}
uint32_t twincobr_fg_vram_word_r(uint32_t) { return word_ram_get(twincobr_fgvideoram, FG_SIZE, twincobr_fgoffs); }
void twincobr_fg_vram_word_w(uint32_t, uint32_t data) {
    set_word(twincobr_fgvideoram, FG_SIZE, twincobr_fgoffs, uint16_t(data));
}
uint32_t twincobr_bg_vram_word_r(uint32_t) {
    return word_ram_get(twincobr_bgvideoram, BG_SIZE, uint32_t(twincobr_bg_ram_bank) + twincobr_bgoffs);
}
void twincobr_bg_vram_word_w(uint32_t, uint32_t data) {
    set_word(twincobr_bgvideoram, BG_SIZE, uint32_t(twincobr_bg_ram_bank) + twincobr_bgoffs, uint16_t(data));
    // The flag index leaves the bank out, which keeps it within the 4096 cells of one bank.
    if (twincobr_bg_dirty) twincobr_bg_dirty[twincobr_bgoffs / 2] = 1;
}

void twincobr_txscroll_w(uint32_t offset, uint32_t data) {
    (offset == 0 ? twincobr_txscrollx : twincobr_txscrolly) = uint16_t(data);
}
void twincobr_bgscroll_w(uint32_t offset, uint32_t data) {
    (offset == 0 ? twincobr_bgscrollx : twincobr_bgscrolly) = uint16_t(data);
}
void twincobr_fgscroll_w(uint32_t offset, uint32_t data) {
    (offset == 0 ? twincobr_fgscrollx : twincobr_fgscrolly) = uint16_t(data);
}
void twincobr_exscroll_w(uint32_t offset, uint32_t data) {
    if (offset == 0) logerror("PC - write %04x to extra video layer Y scroll register\n", unsigned(data & 0xFFFF));
    else logerror("PC - write %04x to extra video layer scroll X register\n", unsigned(data & 0xFFFF));
}

namespace {
// Offsets 0 and 1 are the low and high bytes of x, higher offsets those of y. Writing 0x01 to
// offset 1 turns x from 0x0012 into 0x0112.
void byte_scroll(uint16_t& x, uint16_t& y, uint32_t offset, uint32_t data) {
    uint16_t& r = offset < 2 ? x : y;
    if (offset & 1) r = uint16_t((r & 0x00FF) | ((data & 0xFF) << 8));
    else r = uint16_t((r & 0xFF00) | (data & 0xFF));
}
// The full 16-bit indexes as written. They are kept apart from the layer offsets because those are
// already doubled and wrapped, so a byte could not be merged into them.
uint16_t tx_layer = 0, bg_layer = 0, fg_layer = 0;
void byte_layer(uint16_t& r, uint32_t offset, uint32_t data, void (*w)(uint32_t, uint32_t)) {
    if (offset & 1) r = uint16_t((r & 0x00FF) | ((data & 0xFF) << 8));
    else r = uint16_t((r & 0xFF00) | (data & 0xFF));
    // Each byte takes effect at once, combined with the other byte's last value, so the offset
    // passes through a mixed value between the two writes.
    w(0, r);
}
}  // namespace

void wardner_txscroll_w(uint32_t offset, uint32_t data) {
    byte_scroll(twincobr_txscrollx, twincobr_txscrolly, offset, data);
}
void wardner_bgscroll_w(uint32_t offset, uint32_t data) {
    byte_scroll(twincobr_bgscrollx, twincobr_bgscrolly, offset, data);
}
void wardner_fgscroll_w(uint32_t offset, uint32_t data) {
    byte_scroll(twincobr_fgscrollx, twincobr_fgscrolly, offset, data);
}
void wardner_txlayer_w(uint32_t offset, uint32_t data) { byte_layer(tx_layer, offset, data, twincobr_text_offset_w); }
void wardner_bglayer_w(uint32_t offset, uint32_t data) { byte_layer(bg_layer, offset, data, twincobr_bg_offset_w); }
void wardner_fglayer_w(uint32_t offset, uint32_t data) { byte_layer(fg_layer, offset, data, twincobr_fg_offset_w); }

// Each pair of offsets is one layer's current cell, in the order text, background, foreground; the
// odd offset gives the high byte.
uint32_t wardner_videoram_r(uint32_t offset) {
    uint32_t w;
    switch (offset / 2) {
        case 0: w = twincobr_text_vram_word_r(0); break;
        case 1: w = twincobr_bg_vram_word_r(0); break;
        case 2: w = twincobr_fg_vram_word_r(0); break;
        default: return 0;
    }
    return (offset & 1) ? (w >> 8) & 0xFF : w & 0xFF;
}

// Reads the current word, replaces one byte and writes it back. Writing 0xAB to an odd offset
// turns 0x1234 into 0xAB34. Going through the word handlers also marks a changed background cell
// dirty.
void wardner_videoram_w(uint32_t offset, uint32_t data) {
    const uint32_t shift = (offset & 1) ? 8 : 0;
    const uint32_t keep = (offset & 1) ? 0x00FF : 0xFF00;
    switch (offset / 2) {
        case 0: twincobr_text_vram_word_w(0, (twincobr_text_vram_word_r(0) & keep) | ((data & 0xFF) << shift)); break;
        case 1: twincobr_bg_vram_word_w(0, (twincobr_bg_vram_word_r(0) & keep) | ((data & 0xFF) << shift)); break;
        case 2: twincobr_fg_vram_word_w(0, (twincobr_fg_vram_word_r(0) & keep) | ((data & 0xFF) << shift)); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// Drawing.

void twincobr_draw_sprites(Bitmap* bitmap, int priority) {
    const GraphicsSet* g = Machine->gfx[3];
    if (!g || !sprite_copy()) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    for (uint32_t r = 0; r < SPRITES && 8 * r + 8 <= sprite_bytes(); r++) {
        const uint16_t attr = sprite_word(r, 1);
        if (int((attr >> 10) & 3) != priority) continue;
        const int y = sprite_word(r, 3) >> 7;
        // A y of 256 marks an unused record.
        if (y == 256) continue;
        const int flipx = (attr >> 8) & 1, flipy = (attr >> 9) & 1;
        // Positions are the top nine bits: an x word of 0x5000 gives 160, less 32 is 128, and a
        // horizontally flipped sprite moves a further 14 left to 114.
        int x = (sprite_word(r, 2) >> 7) - 32;
        if (flipx) x -= 14;
        drawgfx(bitmap, g, sprite_word(r, 0) & 0x7FFu, attr & 0x3Fu, flipx, flipy, x, y - 16, clip,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

void twincobr_draw_screen(Bitmap* bitmap, int32_t) {
    // With the display off the bitmap is left as it was.
    if (!twincobr_display_on || !twincobr_bgvideoram) return;
    const GraphicsSet* tx = Machine->gfx[0];
    const GraphicsSet* fg = Machine->gfx[1];
    const GraphicsSet* bg = Machine->gfx[2];
    const GraphicsSet* sp = Machine->gfx[3];
    palette_reset_used_colors();
    if (colors_in_use) std::memset(colors_in_use, 0, size_t(Machine->drv->total_colors));
    const uint32_t bank = uint32_t(twincobr_bg_ram_bank);
    // Colours in use.
    uint32_t masks[64] = {};
    // The whole bank is counted, not just the visible part, because all of it is kept in the
    // background bitmap. The foreground and text below count only their windows.
    for (uint32_t n = 0; n < 4096; n++) {
        const uint16_t w = word_ram_get(twincobr_bgvideoram, BG_SIZE, bank + 2 * n);
        masks[w >> 12] |= pens_of(bg, w & 0xFFF);
    }
    mark(masks, 16, 1024, 16, false);
    std::memset(masks, 0, sizeof masks);
    for (int k = 0; k < 41 * 31; k++) {
        const uint16_t w = word_ram_get(twincobr_fgvideoram, FG_SIZE, window_cell(k, fg_sx(), fg_sy(), 0x1FFF));
        masks[w >> 12] |= pens_of(fg, (w & 0xFFFu) | uint32_t(twincobr_fg_rom_bank));
    }
    mark(masks, 16, 1280, 16, true);
    std::memset(masks, 0, sizeof masks);
    for (uint32_t r = 0; r < SPRITES && 8 * r + 8 <= sprite_bytes(); r++) {
        // Priority is not checked here, so the count covers sprites of every priority.
        if (sprite_word(r, 3) == 0x8000) continue;
        masks[sprite_word(r, 1) & 0x3F] |= pens_of(sp, sprite_word(r, 0) & 0x7FF);
    }
    mark(masks, 64, 0, 16, true);
    std::memset(masks, 0, sizeof masks);
    for (int k = 0; k < 41 * 31; k++) {
        const uint16_t w = word_ram_get(twincobr_txvideoram, TX_SIZE, window_cell(k, tx_sx(), tx_sy(), 0xFFF));
        masks[w >> 11] |= pens_of(tx, w & 0x7FF);
    }
    mark(masks, 32, 1536, 8, true);
    // A remap leaves old pens in the background bitmap, so it has to be redrawn in full. This must
    // come after all the marking and before any drawing.
    if (palette_apply_changes() || twincobr_bg_ram_bank != bg_bank_drawn)
        std::memset(twincobr_bg_dirty, 1, BG_SIZE);
    bg_bank_drawn = twincobr_bg_ram_bank;

    // Background into its bitmap, then scrolled onto the screen.
    const bool flip = twincobr_flip_screen != 0;
    if (bg) {
        for (uint32_t n = 0; n < 4096; n++) {
            if (!twincobr_bg_dirty[n]) continue;
            twincobr_bg_dirty[n] = 0;
            const uint16_t w = word_ram_get(twincobr_bgvideoram, BG_SIZE, bank + 2 * n);
            const int column = int(n % 64), row = int(n / 64);
            if (flip)
                drawgfx(twincobr_bg_bitmap, bg, w & 0xFFF, w >> 12, 1, 1, 8 * (63 - column), 8 * (63 - row), nullptr,
                        TRANSPARENCY_OPAQUE, 0);
            else
                drawgfx(twincobr_bg_bitmap, bg, w & 0xFFF, w >> 12, 0, 0, 8 * column, 8 * row, nullptr,
                        TRANSPARENCY_OPAQUE, 0);
        }
    }
    int sx, sy;
    // Unflipped, the shift is minus the layer offset and the scroll, which matches the other
    // layers: 0x1C9 is 512 - 55, and 0x1E is 30.
    if (flip) {
        sx = (twincobr_x_offset + twincobr_bgscrollx + 0x141) & 0x1FF;
        sy = (twincobr_y_offset + twincobr_bgscrolly + 0xF1) & 0x1FF;
    } else {
        sx = (0x1C9 - twincobr_bgscrollx) & 0x1FF;
        sy = (-twincobr_bgscrolly - 0x1E) & 0x1FF;
    }
    bitmap_blit_scrolled(bitmap, twincobr_bg_bitmap, 1, &sx, 1, &sy, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
    twincobr_draw_sprites(bitmap, 1);
    draw_window(bitmap, fg, twincobr_fgvideoram, FG_SIZE, 0x1FFF, fg_sx(), fg_sy(), false);
    // Must run before the priority 2 pass; otherwise the raised sprites would be drawn under the
    // text and then again on top.
    wardner_fix_sprites();
    twincobr_draw_sprites(bitmap, 2);
    draw_window(bitmap, tx, twincobr_txvideoram, TX_SIZE, 0xFFF, tx_sx(), tx_sy(), true);
    twincobr_draw_sprites(bitmap, 3);
}
