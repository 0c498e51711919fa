// Data East 8-bit boards: see the header.
#include "boardvideo/dec8.h"

#include <cstring>
#include <new>

#include "boardlogic/capbank.h"
#include "boardlogic/dec8mcu.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Draws the screens of a group of 8-bit boards and handles their bank, scroll, sound and flip
// writes. Most screens keep 16 x 16 tiles from pf_ram in cached 512 x 512 bitmaps: a write flags a
// word, draw_dirty redraws it, and scrolled copies are layered with sprites and text. The srdarwin
// screen uses a tilemap over its own RAM instead. Scroll registers are shared state, kept as high
// and low bytes whichever handler wrote them. Where a screen marks colours, it must do so before
// drawing tiles, because a palette change flags the whole playfield again.
uint8_t* ghostb_row_scroll = nullptr;
uint8_t* srdarwin_bgvideoram = nullptr;

namespace {

constexpr int PF_BYTES = 4096;
// One dirty flag stands for a two-byte tile word, hence half of PF_BYTES.
constexpr int PF_WORDS = 2048;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

uint8_t* pf_ram = nullptr;
uint8_t* pf_dirty = nullptr;
Bitmap* pf_bitmap = nullptr;
// Serves two purposes: a complete back playfield for cobracom, and elsewhere the part of the tiles
// that passes in front of the sprites.
Bitmap* pf_bitmap_2 = nullptr;
int32_t pf1_control[4] = {};
int32_t pf2_control[4] = {};
int32_t pf1_scroll[4] = {};  // x high, x low, y high, y low
int32_t pf2_scroll[4] = {};
// Sprite element used by lastmiss to wipe a square of the second bitmap; chosen in
// dec8_video_start.
int32_t blank_sprite = 0;
int32_t front_layer_enabled = 0;
Tilemap* srdarwin_tilemap = nullptr;
int32_t srdarwin_flip_screen = 0;

// Where tile word w of a 1,024-word block goes.
enum class Cells { halves, grid, quadrants };

void cell_of(Cells c, int w, int& x, int& y) {
    switch (c) {
        case Cells::halves:
            // Two halves of 16 columns by 32 rows, with bit 9 choosing the right one: word 0x215
            // lands at x = 80 + 256 = 336, y = 16.
            x = 16 * (w & 15) + ((w & 512) ? 256 : 0);
            y = 16 * ((w & 511) >> 4);
            break;
        case Cells::grid:
            x = 16 * (w & 31);
            y = 16 * (w >> 5);
            break;
        case Cells::quadrants: {
            // Bits 8 and 9 pick the quadrant and the low byte the cell in it: word 0x312 is
            // quadrant 3, at x = 32 + 256 = 288 and y = 16 + 256 = 272.
            const int q = (w >> 8) & 3;
            x = 16 * (w & 15) + (q & 1) * 256;
            y = 16 * ((w >> 4) & 15) + (q >> 1) * 256;
            break;
        }
    }
}

// The second bitmap's share of a tile: what passes in front of the sprites.
enum class Front { none, all, bit7, high_colours };

// Draws the dirty tile words of [first, first + 1024) with set 2 into
// `dest`; with a front rule also into the second bitmap: a blank element
// of set 1 (colour 0, opaque) and the tile's pens outside `mask`.
void draw_dirty(Bitmap* dest, const GraphicsSet* gfx, int first, Cells cells, Front front = Front::none,
                uint32_t mask = 0, uint32_t blank = 0, uint32_t colour_mask = 0x0F) {
    // Returns before any flag is cleared, so the tiles remain pending.
    if (!gfx) return;
    for (int w = first; w < first + 1024; w++) {
        if (!pf_dirty[w]) continue;
        pf_dirty[w] = 0;
        const uint8_t hi = pf_ram[2 * w], lo = pf_ram[2 * w + 1];
        // Words are stored high byte first: 0xA3, 0x45 is element 0x345 in colour 10. With a
        // colour_mask of 7, as oscar passes, the colour becomes 2 and the top bit is left to serve
        // as the front flag.
        const uint32_t code = ((hi & 0x0Fu) << 8) | lo, colour = (hi >> 4) & colour_mask;
        int x = 0, y = 0;
        cell_of(cells, w - first, x, y);
        drawgfx(dest, gfx, code, colour, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        if (front == Front::none) continue;
        // Wiping comes first because the square may still show the previous tile, and the new one
        // may cover less of it or nothing at all.
        drawgfx(pf_bitmap_2, Machine->gfx[1], blank, 0, 0, 0, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        // Tests the raw high byte, not the masked colour, so bit 7 still counts when colour_mask
        // drops it.
        const bool over = front == Front::all || (front == Front::bit7 && (hi & 0x80)) ||
                          (front == Front::high_colours && (hi >> 4) > 7);
        if (over) drawgfx(pf_bitmap_2, gfx, code, colour, 0, 0, x, y, nullptr, TRANSPARENCY_PEN_MASK, mask);
    }
}

// Copies a 512 x 512 bitmap with one scroll value each way.
void copy_scrolled(Bitmap* bitmap, Bitmap* src, const int32_t (&scroll)[4], int transparency, int x_high_mask = 0xFF) {
    // The high byte counts 256 pixels per step. With x_high_mask 1, a scroll of 3 and 0x10 uses
    // just bit 0 of the 3 and gives -(256 + 16) = -272.
    int sx = -((scroll[0] & x_high_mask) * 256 + scroll[1]);
    int sy = -(scroll[2] * 256 + scroll[3]);
    bitmap_blit_scrolled(bitmap, src, 1, &sx, 1, &sy, &Machine->drv->visible_area, transparency,
                         transparency == TRANSPARENCY_OPAQUE ? 0 : transparent_platform_pen);
}

uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    // Without a usage table all pens count as used, so no needed colour is dropped. Codes past the
    // last element wrap round.
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : ~0u;
}

void mark(int first, int count, uint8_t value) {
    if (!colors_in_use) return;
    const int total = Machine->drv->total_colors;
    // Assigns the value instead of ORing it, so a later call overrides an earlier one. Callers
    // therefore mark a whole range first and its transparent pens afterwards.
    for (int i = first; i < first + count && i < total; i++) colors_in_use[i] = value;
}

// A set's used pens per colour code, as 3 (pen 0 as 7 when `pen0_transparent`).
void mark_pens(int set, const uint32_t* pens, int colours, bool pen0_transparent) {
    const int start = Machine->drv->gfxdecodeinfo[set].color_codes_start;
    const int per = Machine->gfx[set]->color_granularity;
    const int total = Machine->drv->total_colors;
    for (int n = 0; n < colours; n++)
        for (int p = 0; p < per && p < 32; p++)
            if ((pens[n] >> p & 1) && start + per * n + p < total)
                colors_in_use[start + per * n + p] = (p == 0 && pen0_transparent) ? USED_TRANSPARENT : USED;
}

// The marks of the gondo, garyoret and lastmiss refreshes: text pens by
// colour, playfield pens by colour, every sprite colour (256 the shared
// transparent one).
void mark_gondo_style(bool lastmiss) {
    palette_reset_used_colors();
    if (!colors_in_use) return;
    uint32_t text[8] = {}, pf[16] = {};
    if (videoram) {
        const int words = videoram_size / 2 < 1024 ? videoram_size / 2 : 1024;
        for (int w = 0; w < words; w++) {
            const uint8_t hi = videoram[2 * w], lo = videoram[2 * w + 1];
            const uint32_t code = lastmiss ? ((hi << 8) | lo) & 0x3FFu : ((hi & 0x0Fu) << 8) | lo;
            // The lastmiss text has two colour bits above a 10-bit code, the others three above a
            // 12-bit one. A high byte of 0xC5 is colour 3 in the first case and colour 4 in the
            // second.
            text[lastmiss ? hi >> 6 : (hi >> 4) & 7] |= usage(Machine->gfx[0], code);
        }
    }
    // 1,024 words are enough, since the screens that use these marks draw just the first half of
    // pf_ram.
    for (int w = 0; w < 1024; w++) {
        const uint8_t hi = pf_ram[2 * w], lo = pf_ram[2 * w + 1];
        pf[hi >> 4] |= usage(Machine->gfx[2], ((hi & 0x0Fu) << 8) | lo);
    }
    mark_pens(0, text, 8, true);
    mark_pens(2, pf, 16, false);
    mark(256, 256, USED);
    // Has to follow the call above, which gives this entry the plain mark.
    colors_in_use[256] = USED_TRANSPARENT;
}

void apply_palette() {
    // After a palette change the cached bitmaps may hold outdated pens, so each playfield word is
    // flagged for redrawing.
    if (palette_apply_changes()) std::memset(pf_dirty, 1, PF_WORDS);
}

// Wide sprite records: 8 bytes each; pass 0 all, 1 colour bit 3 clear, 2 set.
void draw_wide_sprites(Bitmap* bitmap, int pass) {
    const uint8_t* s = spriteram_buffered;
    if (!s) return;
    const GraphicsSet* gfx = Machine->gfx[1];
    // Stops before a record that would be cut off by the end of sprite RAM, and after 256 records
    // at the latest.
    for (int32_t offs = 0; offs + 7 < spriteram_size && offs < 256 * 8; offs += 8) {
        const uint8_t* r = s + offs;
        const int yword = r[0] << 8 | r[1];
        const uint8_t flags = r[3];
        // A record shows only when both bit 15 of the y word and bit 0 of the flags are set.
        if (!(yword & 0x8000) || !(flags & 1)) continue;
        const uint8_t colour = r[6] >> 4;
        if ((pass == 1 && (colour & 8)) || (pass == 2 && !(colour & 8))) continue;
        const int xword = r[4] << 8 | r[5];
        const bool tall = flags & 0x10;
        const int fy = (flags >> 1) & 1, fx = (flags >> 2) & 1;
        const uint32_t code = ((r[6] & 0x0Fu) << 8) | r[7];
        // Positions are 9 bits wide and count leftwards: 0 gives x = 240, and 0x100 gives 256 -
        // 272 = -16, just off the left edge.
        const int x = 256 - (((xword & 0x1FF) + 16) & 0x1FF);
        // A tall sprite starts 16 pixels higher so that its lower half keeps the position of a
        // single one: for y bits of 0 the top is at 224 and the lower half at 240.
        const int y = 256 - ((((yword + (tall ? 16 : 0)) & 0x1FF) + 16) & 0x1FF);
        if (!tall) {
            drawgfx(bitmap, gfx, code, colour, fx, fy, x, y, nullptr, TRANSPARENCY_ONE_PEN, 0);
            continue;
        }
        // The pair ignores bit 0 of the code: 0x21 and 0x20 both mean 0x20 above 0x21. A vertical
        // flip swaps the two elements as well as flipping each.
        const uint32_t even = code & ~1u, odd = code | 1u;
        drawgfx(bitmap, gfx, fy ? odd : even, colour, fx, fy, x, y, nullptr, TRANSPARENCY_ONE_PEN, 0);
        drawgfx(bitmap, gfx, fy ? even : odd, colour, fx, fy, x, y + 16, nullptr, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Joins a sign bit and a low byte into a value from -256 to 255: bit set and 0xF0 gives -16.
int signed9(int high_bit, int low) { return (high_bit & 1) ? low - 256 : low; }

// Column records: 8 bytes each, 1-8 tiles stacked; pass 0 all, 1 without
// byte 4 bit 6, 2 with it. Flashing records show on even frames only.
void draw_column_sprites(Bitmap* bitmap, int pass) {
    const uint8_t* s = spriteram_buffered;
    if (!s) return;
    const GraphicsSet* gfx = Machine->gfx[1];
    const ClipRect& visible = Machine->drv->visible_area;
    const bool odd_frame = current_frame_number() & 1;
    for (int32_t offs = 0; offs + 7 < spriteram_size && offs < 256 * 8; offs += 8) {
        const uint8_t* r = s + offs;
        if (!(r[0] & 0x80)) continue;
        if ((pass == 1 && (r[4] & 0x40)) || (pass == 2 && !(r[4] & 0x40))) continue;
        if (odd_frame && (r[4] & 0x08)) continue;
        const int fy = (r[0] >> 6) & 1, fx = (r[0] >> 5) & 1;
        const int h = 1 << ((r[0] >> 3) & 3);
        const int x = 240 - signed9(r[4], r[5]);
        const int y9 = signed9(r[0], r[1]);
        // Rounds the code down to a multiple of the height: code 0x105 with four tiles starts at
        // 0x104.
        const uint32_t base = (((r[2] << 8) | r[3]) & 0xFFFu) & ~static_cast<uint32_t>(h - 1);
        // Tiles are drawn from the top down, so a vertical flip begins with the last code and
        // counts back: 0x107, 0x106, 0x105, 0x104.
        uint32_t code = fy ? base + h - 1 : base;
        // The record's y belongs to the bottom tile. With four tiles and y9 = 0 they go to 192,
        // 208, 224 and 240.
        int y = 240 - y9 - 16 * (h - 1);
        for (int t = 0; t < h; t++, y += 16) {
            drawgfx(bitmap, gfx, code, r[4] >> 4, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
            code = fy ? code - 1 : code + 1;
        }
    }
}

// Compact records: 4 bytes each; pass 0 colour 0 only, pass 1 the others.
void draw_compact_sprites(Bitmap* bitmap, int pass) {
    const uint8_t* s = spriteram_buffered;
    if (!s) return;
    const GraphicsSet* gfx = Machine->gfx[1];
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t offs = 0; offs + 3 < spriteram_size && offs < 128 * 4; offs += 4) {
        const uint8_t* r = s + offs;
        // Bits 0 and 1 and bit 3 form the colour, since bit 2 is the horizontal flip: 0x0A gives 2
        // + 4 = 6.
        const uint32_t colour = (r[1] & 3u) | ((r[1] & 8u) >> 1);
        if ((pass == 0) != (colour == 0)) continue;
        // The top three bits of byte 1 extend the code to 11 bits: 0x40 with a byte 3 of 0x12
        // gives 0x212.
        const uint32_t code = r[3] | ((r[1] & 0xE0u) << 3);
        int x, y, fx, fy, y2;
        if (srdarwin_flip_screen) {
            // On a turned screen the second tile goes 16 pixels up instead of down, which keeps it
            // below the first as the player sees it. Both flips are reversed as well.
            x = r[2] - 1, y = 240 - r[0], fx = !(r[1] & 4), fy = 1, y2 = 224 - r[0];
        } else {
            x = 241 - r[2], y = r[0], fx = (r[1] >> 2) & 1, fy = 0, y2 = y + 16;
        }
        drawgfx(bitmap, gfx, code, colour, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        if (r[1] & 0x10) drawgfx(bitmap, gfx, code + 1, colour, fx, fy, x, y2, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Text: 1,024 big-endian words of video RAM; code 0 is not drawn.
void draw_text(Bitmap* bitmap, uint32_t mask, int shift) {
    if (!videoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int words = videoram_size / 2 < 1024 ? videoram_size / 2 : 1024;
    for (int w = words - 1; w >= 0; w--) {
        const uint8_t hi = videoram[2 * w], lo = videoram[2 * w + 1];
        const uint32_t code = ((hi & 0x0Fu) << 8) | lo;
        if (!code) continue;
        drawgfx(bitmap, Machine->gfx[0], code, (hi & mask) >> shift, 0, 0, 8 * (w & 31), 8 * (w >> 5), &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

void srdarwin_get_tile_info(int col, int row) {
    // The map is 32 columns by 16 rows of two bytes, high byte first: column 3, row 2 is byte 6 +
    // 128 = 134. Without RAM the tile reads as 0.
    const int at = 2 * col + 64 * row;
    const uint8_t hi = srdarwin_bgvideoram ? srdarwin_bgvideoram[at] : 0;
    const uint8_t lo = srdarwin_bgvideoram ? srdarwin_bgvideoram[at + 1] : 0;
    // Only sets 2-5 exist: the nibble's two low bits pick one.
    tile_info_set(Machine->gfx[2 + (hi & 3)], ((hi & 0x0Fu) << 8) | lo, hi >> 4);
    tile_info.flags = 0;
}

}  // namespace

void dec8_reset_state() {
    for (int i = 0; i < 4; i++) pf1_control[i] = pf2_control[i] = pf1_scroll[i] = pf2_scroll[i] = 0;
    srdarwin_flip_screen = 0;
}

// The bank starts where a write of 0 puts it.
void dec8_init_machine() { capcom_rom_bank(1, MEMREGION_CPU1, 0x10000, 0x4000); }

// The high nibble is the ROM bank, and bits 0 and 1 enable the MCU interrupt and the NMI. Writing
// 0x23 maps offset 0x10000 + 2 * 0x4000 = 0x18000 and enables both.
void ghostb_bank_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data >> 4), 0x4000);
    dec8_mcu_irq_enabled = static_cast<int32_t>(data & 1);
    dec8_nmi_enabled = static_cast<int32_t>((data >> 1) & 1);
}

// The latch is filled before the interrupt is raised, so the sound program finds the new command
// when it responds.
void dec8_sound_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 2);  // the 6502's NMI
}

void dec8_sound_irq(int32_t state) { drive_irq_line(1, 0, state); }

// The record drawers read spriteram_buffered and not spriteram, so new sprite data depends on this
// call.
void dec8_end_of_frame() { generic_spriteram_buffer_w(0, 0); }

// PROM bytes 0x20-0xFF hold nothing the palette may use.
void ghostb_game_init() {
    uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    // The size test covers the full span to be cleared, 0x20 + 0xE0 = 0x100 bytes.
    if (prom && memory_region_size(MEMREGION_PROMS) >= 0x100) std::memset(prom + 0x20, 0, 0xE0);
}

void meikyuh_game_init() { ghostb_game_init(); }

uint32_t dec8_pf_r(uint32_t offset) { return pf_ram && offset < PF_BYTES ? pf_ram[offset] : 0xFF; }

void dec8_pf_w(uint32_t offset, uint32_t data) {
    // A write of the same value returns early and so costs no redraw. Testing pf_ram is enough for
    // pf_dirty too, because a start makes both or leaves neither.
    if (!pf_ram || offset >= PF_BYTES || pf_ram[offset] == static_cast<uint8_t>(data)) return;
    pf_ram[offset] = static_cast<uint8_t>(data);
    pf_dirty[offset >> 1] = 1;
}

namespace {
void control_w(int32_t (&control)[4], int32_t (&scroll)[4], uint32_t offset, uint32_t data) {
    // Even offsets 0 to 6 are the control registers and 16 to 19 the scroll bytes, in the order x
    // high, x low, y high, y low. Other offsets are ignored.
    if (offset <= 6 && !(offset & 1))
        control[offset >> 1] = static_cast<int32_t>(data & 0xFF);
    else if (offset >= 16 && offset <= 19)
        scroll[offset - 16] = static_cast<int32_t>(data & 0xFF);
}
}  // namespace

void dec8_pf1_control_w(uint32_t offset, uint32_t data) { control_w(pf1_control, pf1_scroll, offset, data); }
void dec8_pf2_control_w(uint32_t offset, uint32_t data) { control_w(pf2_control, pf2_scroll, offset, data); }

// Takes control registers alone; unlike dec8_pf2_control_w it does not accept scroll bytes at 16
// to 19.
void dec8_pf2_control_log_w(uint32_t offset, uint32_t data) {
    logerror("Write %d to playfield 2 register %d\n", data & 0xFF, offset);
    if (offset <= 6 && !(offset & 1)) pf2_control[offset >> 1] = static_cast<int32_t>(data & 0xFF);
}

void dec8_pf2_scroll_w(uint32_t offset, uint32_t data) {
    if (offset < 4) pf2_scroll[offset] = static_cast<int32_t>(data & 0xFF);
}

void dec8_pf2_scroll_x_w(uint32_t, uint32_t data) { pf2_scroll[1] = static_cast<int32_t>(data & 0xFF); }
void dec8_pf2_scroll_y_w(uint32_t, uint32_t data) { pf2_scroll[3] = static_cast<int32_t>(data & 0xFF); }

void gondo_scroll_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    if (offset == 0) {
        pf2_scroll[1] = static_cast<int32_t>(data);
    } else if (offset == 8) {
        pf2_scroll[3] = static_cast<int32_t>(data);
    } else if (offset == 16) {
        // One write carries both ninth bits: data 2 clears the one for x and sets the one for y,
        // adding 256 to the vertical scroll.
        pf2_scroll[0] = static_cast<int32_t>(data & 1);
        pf2_scroll[2] = static_cast<int32_t>((data >> 1) & 1);
    }
}

void srdarwin_control_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    if (offset == 0) {
        // The top three bits choose the bank and the low four the high part of the x scroll: 0x63
        // maps offset 0x1C000 and sets that part to 3.
        capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data >> 5), 0x4000);
        pf2_scroll[0] = static_cast<int32_t>(data & 0x0F);
    } else if (offset == 1) {
        pf2_scroll[1] = static_cast<int32_t>(data);
    }
}

// The program resets the second CPU by writing here from two places.
void lastmiss_control_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    // Example: 0x45 maps bank 5 at 0x10000 + 5 * 0x4000 = 0x24000, clears the ninth x scroll bit
    // (bit 5) and sets the ninth y scroll bit (bit 6).
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data & 0x0F), 0x4000);
    pf2_scroll[0] = static_cast<int32_t>((data >> 5) & 1);
    pf2_scroll[2] = static_cast<int32_t>((data >> 6) & 1);
    const uint32_t pc = active_cpu_pc();
    // The data does not tell a reset from a plain bank change, so the address of the writing
    // instruction decides. Writes from elsewhere leave the second CPU running.
    if (pc == 0xFA51 || pc == 0xF9D2) drive_reset_line(1, LINE_PULSE);
}

void srdarwin_flip_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 0xFF);
    // Just a change of value is passed on to the tilemap code. Text and sprites read
    // srdarwin_flip_screen directly, and any non-zero value turns them.
    if (v == srdarwin_flip_screen) return;
    srdarwin_flip_screen = v;
    tilemap_change_flip(nullptr, v ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

uint32_t srdarwin_bg_r(uint32_t offset) {
    return srdarwin_bgvideoram && offset < 0x400 ? srdarwin_bgvideoram[offset] : 0xFF;
}

void srdarwin_bg_w(uint32_t offset, uint32_t data) {
    if (!srdarwin_bgvideoram || offset >= 0x400) return;
    srdarwin_bgvideoram[offset] = static_cast<uint8_t>(data);
    // Undoes the address sum of srdarwin_get_tile_info: offset 0x86 is column 3, row 2. Either
    // byte of the pair marks the same tile.
    if (srdarwin_tilemap)
        tilemap_invalidate_tile(srdarwin_tilemap, static_cast<int>((offset >> 1) & 31), static_cast<int>(offset >> 6));
}

// Makes the bitmaps and the playfield RAM, returning 0 on success and 1 on failure. The RAM starts
// zeroed, and all words are flagged so that the first frame fills the bitmaps.
int32_t dec8_video_start() {
    pf_bitmap = host_bitmap_alloc(512, 512, Machine->color_depth);
    pf_bitmap_2 = host_bitmap_alloc(512, 512, Machine->color_depth);
    pf_ram = new (std::nothrow) uint8_t[PF_BYTES]();
    pf_dirty = new (std::nothrow) uint8_t[PF_WORDS];
    if (!pf_bitmap || !pf_bitmap_2 || !pf_ram || !pf_dirty) {
        // Copes with any mix of made and missing buffers, as it tests or safely deletes each
        // pointer.
        dec8_video_stop();
        return 1;
    }
    std::memset(pf_dirty, 1, PF_WORDS);
    blank_sprite = 0;
    const GraphicsSet* sprites = Machine->gfx[1];
    if (sprites && sprites->pen_usage) {
        for (int i = 0; i < 4095 && i < sprites->total_elements; i++) {
            // Bit 0 stands for pen 0, so a usage below 2 means that the element draws nothing but
            // pen 0. The first such element wins; if there is none, element 0 is kept.
            if (sprites->pen_usage[i] < 2) {
                blank_sprite = i;
                break;
            }
        }
    }
    const char* name = Machine->gamedrv ? Machine->gamedrv->name : "";
    // Only these two games show the second bitmap in lastmiss_draw_screen.
    front_layer_enabled = std::strcmp(name, "breywood") == 0 || std::strcmp(name, "shackled") == 0;
    return 0;
}

void dec8_video_stop() {
    if (pf_bitmap) host_bitmap_free(pf_bitmap);
    if (pf_bitmap_2) host_bitmap_free(pf_bitmap_2);
    // Nulling the pointers matters: the screens and the playfield handlers test them to see
    // whether a start is in force.
    pf_bitmap = pf_bitmap_2 = nullptr;
    delete[] pf_ram;
    pf_ram = nullptr;
    delete[] pf_dirty;
    pf_dirty = nullptr;
}

int32_t srdarwin_video_start() {
    // 32 columns by 16 rows of 16 x 16 tiles, matching the 0x400 bytes that srdarwin_bg_w accepts.
    // Split mode lets the screen draw the map in two parts with sprites between them.
    srdarwin_tilemap = tilemap_new(srdarwin_get_tile_info, TILEMAP_SPLIT, 16, 16, 32, 16);
    if (!srdarwin_tilemap) return 1;
    srdarwin_tilemap->transmask[0] = 0x00FF;  // the whole tile behind the sprites
    srdarwin_tilemap->transmask[1] = 0xFF00;
    // The flip latch outlives the game; the new map turns with it as the
    // text does, or a write of the same value would never reach the map.
    if (srdarwin_flip_screen) tilemap_change_flip(srdarwin_tilemap, TILEMAP_FLIPX | TILEMAP_FLIPY);
    return 0;
}

void ghostb_draw_screen(Bitmap* bitmap, int32_t) {
    if (!pf_bitmap || !pf_ram) return;
    draw_dirty(pf_bitmap, Machine->gfx[2], 0, Cells::halves);
    const ClipRect& visible = Machine->drv->visible_area;
    const int x = pf2_scroll[0] * 256 + pf2_scroll[1];
    int y = -(pf2_scroll[2] * 256 + pf2_scroll[3]);
    // Bit 2 of control register 0 adds a scroll value per row, stored high byte first, to the
    // global one: an entry of 0x0010 with x = 0x20 gives -16 - 32 = -48.
    if ((pf2_control[0] & 4) && ghostb_row_scroll) {
        int rows[256];
        for (int k = 0; k < 256; k++) rows[k] = -(ghostb_row_scroll[2 * k] << 8 | ghostb_row_scroll[2 * k + 1]) - x;
        bitmap_blit_scrolled(bitmap, pf_bitmap, 256, rows, 1, &y, &visible, TRANSPARENCY_OPAQUE, 0);
    } else {
        int sx = -x;
        bitmap_blit_scrolled(bitmap, pf_bitmap, 1, &sx, 1, &y, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    draw_wide_sprites(bitmap, 0);
    draw_text(bitmap, 0x0C, 2);
}

void cobracom_draw_screen(Bitmap* bitmap, int32_t) {
    if (!pf_bitmap || !pf_ram) return;
    palette_reset_used_colors();
    mark(0, 256, USED);
    // Must follow the call that marks the whole range, as mark overwrites. These are the pens that
    // let lower layers show through.
    for (int c : {64, 192, 208, 224, 240}) mark(c, 1, USED_TRANSPARENT);
    apply_palette();
    // Bytes 0-2047 the back playfield (set 3), 2048-4095 the front one.
    draw_dirty(pf_bitmap_2, Machine->gfx[3], 0, Cells::halves);
    // The two playfields use separate halves of pf_ram, so each call clears flags the other never
    // looks at.
    draw_dirty(pf_bitmap, Machine->gfx[2], 1024, Cells::halves);
    // From back to front: back playfield, sprites without bit 6, front playfield, sprites with bit
    // 6, text.
    copy_scrolled(bitmap, pf_bitmap_2, pf1_scroll, TRANSPARENCY_OPAQUE);
    draw_column_sprites(bitmap, 1);
    copy_scrolled(bitmap, pf_bitmap, pf2_scroll, TRANSPARENCY_ONE_PEN, 1);
    draw_column_sprites(bitmap, 2);
    draw_text(bitmap, 0xE0, 5);
}

void srdarwin_draw_screen(Bitmap* bitmap, int32_t) {
    if (!srdarwin_tilemap) return;
    tilemap_change_scrollx(srdarwin_tilemap, 0, pf2_scroll[0] * 256 + pf2_scroll[1]);
    tilemap_fetch_tiles(srdarwin_tilemap);
    // Sits between fetching and painting, so that after a palette change the whole map is painted
    // again in this same frame.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(srdarwin_tilemap);
    tilemap_paint_tiles(srdarwin_tilemap);
    tilemap_copy_to_bitmap(bitmap, srdarwin_tilemap, TILEMAP_BACK);
    // Sprites of colour 0 go between the two parts of the map; the other colours are drawn above
    // both.
    draw_compact_sprites(bitmap, 0);
    tilemap_copy_to_bitmap(bitmap, srdarwin_tilemap, 0);
    draw_compact_sprites(bitmap, 1);
    if (!videoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = srdarwin_flip_screen ? 1 : 0;
    for (int i = 0; i < 1024; i++) {
        // Text here is one byte per character, with code 0 left blank. Video RAM must hold at
        // least 1,024 bytes, since its size is not tested.
        if (!videoram[i]) continue;
        int x = 8 * (i & 31), y = 8 * (i >> 5);
        // Mirrors the 8-pixel cell within 256 pixels: x = 0 becomes 248.
        if (flip) x = 248 - x, y = 248 - y;
        drawgfx(bitmap, Machine->gfx[0], videoram[i], 0, flip, flip, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void gondo_draw_screen(Bitmap* bitmap, int32_t) {
    if (!pf_bitmap || !pf_ram) return;
    mark_gondo_style(false);
    apply_palette();
    // Pens 8-15 of every tile also go into the second bitmap, over a square wiped with sprite
    // element 0.
    draw_dirty(pf_bitmap, Machine->gfx[2], 0, Cells::grid, Front::all, 0xFF, 0);
    copy_scrolled(bitmap, pf_bitmap, pf2_scroll, TRANSPARENCY_OPAQUE);
    // Sprites with colour bit 3 set are covered by the tiles' front pens; the pass after the
    // second copy puts the others above them.
    draw_wide_sprites(bitmap, 2);
    copy_scrolled(bitmap, pf_bitmap_2, pf2_scroll, TRANSPARENCY_ONE_PEN);
    draw_wide_sprites(bitmap, 1);
    draw_text(bitmap, 0x70, 4);
}

void garyoret_draw_screen(Bitmap* bitmap, int32_t) {
    if (!pf_bitmap || !pf_ram) return;
    mark_gondo_style(false);
    apply_palette();
    // Has no front rule, so pf_bitmap_2 is not used and all sprites lie above the playfield.
    draw_dirty(pf_bitmap, Machine->gfx[2], 0, Cells::grid);
    copy_scrolled(bitmap, pf_bitmap, pf2_scroll, TRANSPARENCY_OPAQUE);
    draw_wide_sprites(bitmap, 0);
    draw_text(bitmap, 0x70, 4);
}

void oscar_draw_screen(Bitmap* bitmap, int32_t) {
    if (!pf_bitmap || !pf_ram) return;
    palette_reset_used_colors();
    mark(0, 512, USED);
    // Comes after the full range because mark overwrites; the other way round pen 0 would lose its
    // transparent mark.
    mark(0, 1, USED_TRANSPARENT);
    apply_palette();
    // Tiles with bit 7 set pass in front of all sprites with their pens 8-15. Sprite element 1
    // does the wiping here.
    draw_dirty(pf_bitmap, Machine->gfx[2], 0, Cells::halves, Front::bit7, 0xFF, 1, 7);
    copy_scrolled(bitmap, pf_bitmap, pf2_scroll, TRANSPARENCY_OPAQUE);
    draw_column_sprites(bitmap, 0);
    copy_scrolled(bitmap, pf_bitmap_2, pf2_scroll, TRANSPARENCY_ONE_PEN);
    draw_text(bitmap, 0xF0, 6);
}

void lastmiss_draw_screen(Bitmap* bitmap, int32_t) {
    if (!pf_bitmap || !pf_ram) return;
    mark_gondo_style(true);
    apply_palette();
    // Tiles in colours 8-15 give the front layer all pens but 0-3. The second bitmap is kept up to
    // date even for games that never show it.
    draw_dirty(pf_bitmap, Machine->gfx[2], 0, Cells::quadrants, Front::high_colours, 0x0F,
               static_cast<uint32_t>(blank_sprite));
    copy_scrolled(bitmap, pf_bitmap, pf2_scroll, TRANSPARENCY_OPAQUE);
    draw_wide_sprites(bitmap, 0);
    if (front_layer_enabled) copy_scrolled(bitmap, pf_bitmap_2, pf2_scroll, TRANSPARENCY_ONE_PEN);
    draw_text(bitmap, 0xF0, 6);
}
