/*
 * Handles the board's memory writes, CPU control lines, command answers, colours and picture. CPU
 * writes land in the main CPU's memory region or behind the tile RAM pointers, and drawing reads
 * them back later. The background lives in a cached bitmap: a write flags the changed cell, and
 * the screen update redraws flagged cells before copying the bitmap out, while sprites and text
 * are drawn afresh on top. A flip write flags the whole cache. Video start must come before the
 * background can appear, because the flag list is empty until then.
 */
#include "boardvideo/retofinv.h"

#include <vector>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"

uint8_t* retofinv_fg_videoram = nullptr;
uint8_t* retofinv_fg_colorram = nullptr;
uint8_t* retofinv_bg_videoram = nullptr;
uint8_t* retofinv_bg_colorram = nullptr;
uint8_t* retofinv_fg_bank = nullptr;
uint8_t* retofinv_bg_bank = nullptr;
RetofinvState retofinv;

namespace {

constexpr uint32_t RAM_BYTES = 0x400;
// One flag per background cell. The list is empty while the video is stopped, which makes the
// write handlers and the screen update pass over it.
std::vector<uint8_t> bg_dirty;
Bitmap* bg_bitmap = nullptr;
// Bank bit the cached bitmap was last drawn with; a different bit at the next update redraws all
// cells.
int bg_bank = 0;

// Main-CPU region bytes: shared RAM and sprite RAM live there.
uint8_t* main_ram(uint32_t address) {
    uint8_t* base = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    return base && address < static_cast<uint32_t>(size) ? base + address : nullptr;
}

// A missing RAM pointer or an offset past 0x3FF reads as 0xFF.
uint32_t read_at(const uint8_t* ram, uint32_t offset) { return ram && offset < RAM_BYTES ? ram[offset] : 0xFF; }

void mark_bg_all() { std::fill(bg_dirty.begin(), bg_dirty.end(), 1); }

// Reverses the order of bits 4-7 and keeps bits 0-3: 0x35 becomes 0xC5.
uint8_t swap_high_nibble(uint8_t v) {
    uint8_t high = 0;
    for (int b = 0; b < 4; b++)
        if (v & (0x10 << b)) high |= static_cast<uint8_t>(0x80 >> b);
    return static_cast<uint8_t>((v & 0x0F) | high);
}

// Reads three parallel 128-byte tables, two bytes per sprite: a holds code and colour, b the upper
// eight bits of the position, c the size flags and the lowest position bits.
void draw_sprites(Bitmap* bitmap) {
    const uint8_t* a = main_ram(0x8F00);
    const uint8_t* b = main_ram(0x9700);
    const uint8_t* c = main_ram(0x9F00);
    if (!a || !b || !c) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* gfx = Machine->gfx[2];
    const int flip = retofinv.flip ? 1 : 0;
    const auto put = [&](uint32_t code, uint32_t colour, int x, int y) {
        drawgfx(bitmap, gfx, code, colour, flip, flip, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    };
    for (int i = 0; i < 128; i += 2) {
        uint32_t code = a[i];
        const uint32_t colour = a[i + 1] & 0x3Fu;
        const uint8_t flags = c[i];
        // The nine-bit position counts from the right: b = 100 with bit 7 of c set gives 201, so x
        // is 110.
        int x = 311 - ((b[i + 1] << 1) | (c[i + 1] >> 7));
        const int y = (b[i] << 1) | (flags >> 7);
        // Neither size bit set means a single 16-pixel tile; only here is code 152 drawn as 151.
        if ((flags & 0x0C) == 0) {
            if (code == 152) code = 151;
            put(code, colour, x, y);
            continue;
        }
        // Bit 2 draws a column of two tiles, code + 2 above code. Flipping swaps the two, since
        // each tile is also turned on its own.
        if (flags & 0x04) {
            if ((flags & 0x08) && flip) x -= 16;
            put(flip ? code + 2 : code, colour, x, y + 16);
            put(flip ? code : code + 2, colour, x, y);
        }
        // Bit 3 draws the column of codes + 1 and + 3, 16 pixels left of x, or right of it when
        // flipped. With both bits set, the earlier shift by 16 makes a flipped sprite cover the
        // same two columns as an unflipped one.
        if (flags & 0x08) {
            x += flip ? 16 : -16;
            put(flip ? code + 3 : code + 1, colour, x, y + 16);
            put(flip ? code + 1 : code + 3, colour, x, y);
        }
    }
}

// Redraws all 1024 cells each time, so text writes need no flags. RAM rows 0 and 1 become the
// opaque columns at x = 8 and 0, rows 30 and 31 those at x = 280 and 272. The other rows fill x =
// 16 to 264 from right to left and let the picture show through pen 0.
void draw_foreground(Bitmap* bitmap) {
    if (!retofinv_fg_videoram || !retofinv_fg_colorram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = retofinv.flip ? 1 : 0;
    const uint32_t bank = retofinv_fg_bank ? 256u * *retofinv_fg_bank : 0;
    for (int r = 0; r < 32; r++)
        for (int c = 0; c < 32; c++) {
            const int offs = r * 32 + c;
            int x, y;
            bool opaque = true;
            if (r < 2)
                x = 8 * (1 - r), y = 8 * (31 - c);
            else if (r >= 30)
                x = 8 * (65 - r), y = 8 * (31 - c);
            else
                x = 8 * (33 - c), y = 8 * (31 - r), opaque = false;
            // Mirrors within 288 by 256 pixels: the cell at x = 280, y = 0 moves to x = 0, y =
            // 248.
            if (flip) x = 280 - x, y = 248 - y;
            drawgfx(bitmap, Machine->gfx[0], retofinv_fg_videoram[offs] + bank, retofinv_fg_colorram[offs], flip, flip,
                    x, y, &visible, opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
}

}  // namespace

void retofinv_reset_for_test() { retofinv = RetofinvState{}; }

uint32_t retofinv_zero_r(uint32_t) { return 0; }
uint32_t retofinv_mcu_status_r(uint32_t) { return 0x30; }

// The window covers region bytes 0x8800-0x9FFF, so it also holds the three sprite tables and the
// bytes at 0x9800 that the command routine reads.
uint32_t retofinv_shared_ram_r(uint32_t offset) {
    const uint8_t* p = offset < 0x1800 ? main_ram(0x8800 + offset) : nullptr;
    return p ? *p : 0xFF;
}

void retofinv_shared_ram_w(uint32_t offset, uint32_t data) {
    uint8_t* p = offset < 0x1800 ? main_ram(0x8800 + offset) : nullptr;
    if (p) *p = static_cast<uint8_t>(data);
}

uint32_t retofinv_fg_videoram_r(uint32_t offset) { return read_at(retofinv_fg_videoram, offset); }
uint32_t retofinv_fg_colorram_r(uint32_t offset) { return read_at(retofinv_fg_colorram, offset); }
uint32_t retofinv_bg_videoram_r(uint32_t offset) { return read_at(retofinv_bg_videoram, offset); }
uint32_t retofinv_bg_colorram_r(uint32_t offset) { return read_at(retofinv_bg_colorram, offset); }

void retofinv_fg_videoram_w(uint32_t offset, uint32_t data) {
    if (retofinv_fg_videoram && offset < RAM_BYTES) retofinv_fg_videoram[offset] = static_cast<uint8_t>(data);
}

void retofinv_fg_colorram_w(uint32_t offset, uint32_t data) {
    if (retofinv_fg_colorram && offset < RAM_BYTES) retofinv_fg_colorram[offset] = static_cast<uint8_t>(data);
}

void retofinv_bg_videoram_w(uint32_t offset, uint32_t data) {
    // An unchanged byte returns early, so rewriting the same tile costs no redraw.
    if (!retofinv_bg_videoram || offset >= RAM_BYTES || retofinv_bg_videoram[offset] == (data & 0xFF)) return;
    retofinv_bg_videoram[offset] = static_cast<uint8_t>(data);
    if (offset < bg_dirty.size()) bg_dirty[offset] = 1;
}

void retofinv_bg_colorram_w(uint32_t offset, uint32_t data) {
    if (!retofinv_bg_colorram || offset >= RAM_BYTES || retofinv_bg_colorram[offset] == (data & 0xFF)) return;
    retofinv_bg_colorram[offset] = static_cast<uint8_t>(data);
    if (offset < bg_dirty.size()) bg_dirty[offset] = 1;
}

void retofinv_flip_w(uint32_t, uint32_t data) {
    retofinv.flip = static_cast<uint8_t>(data);
    // Every cell's place and orientation in the cache depends on the flip, so each write here,
    // even of the same value, forces a full redraw.
    mark_bg_all();
    if (bg_bitmap && Machine->pens) bitmap_paint_rect(bg_bitmap, Machine->pens[0], nullptr);
}

void retofinv_reset_sound_w(uint32_t, uint32_t data) {
    if (data & 0xFF) drive_reset_line(2, LINE_PULSE);
}

void retofinv_reset_sub_w(uint32_t, uint32_t data) {
    if (data & 0xFF) drive_reset_line(1, LINE_PULSE);
}

// The sense is inverted: zero halts the sub CPU and any other byte lets it run.
void retofinv_halt_sub_w(uint32_t, uint32_t data) { drive_halt_line(1, (data & 0xFF) ? LINE_CLEAR : LINE_ASSERT); }

void retofinv_sound_command_w(uint32_t, uint32_t data) {
    // Latched before the interrupt is raised, so the sound CPU finds the new command when it
    // responds.
    write_sound_latch1_w(0, data);
    drive_irq_line(2, 0, LINE_HOLD);
}

void retofinv_sound_reply_w(uint32_t, uint32_t data) { retofinv.sound_reply = static_cast<uint8_t>(data); }
uint32_t retofinv_sound_reply_r(uint32_t) { return retofinv.sound_reply; }

// A byte with bit 7 set answers 0x3B and makes the next byte an operand that is echoed back: 0x80
// then 0x55 leaves 0x55. Other bytes act at once on the previous answer; those below 0x10 except 1
// and 2, and 0x30, leave it unchanged.
void retofinv_mcu_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    RetofinvState& s = retofinv;
    if (s.mcu_previous & 0x80) {
        s.mcu_answer = static_cast<uint8_t>(data);
        // Cleared so that an operand with bit 7 set does not itself start another pair.
        s.mcu_previous = 0;
        return;
    }
    if (data == 0x01) {
        // Bits 3-4 of the last answer become a number from 1 to 4: 0x18 gives 4.
        s.mcu_answer = static_cast<uint8_t>(((s.mcu_answer >> 3) & 3) + 1);
    } else if (data == 0x02) {
        s.mcu_answer &= 3;
    } else if (data < 0x10 || data == 0x30) {
    } else if (data >= 0x40 && data <= 0x42) {
        const uint8_t* p = main_ram(0x9800 + (data - 0x40));
        s.mcu_answer = p ? *p : 0;
    } else {
        s.mcu_answer = 0x3B;
    }
    s.mcu_previous = static_cast<uint8_t>(data);
}

uint32_t retofinv_mcu_data_r(uint32_t) { return retofinv.mcu_answer; }

void retofinv_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    // The four weights add up to 255; a value of 5 gives 14 + 67 = 81.
    const auto level = [](int v) { return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); };
    for (int i = 0; i < 256; i++) {
        *palette++ = level(color_prom[0x200 + i]);
        *palette++ = level(color_prom[0x100 + i]);
        *palette++ = level(color_prom[i]);
    }
    // Code k is a pair: entry 0 is colour 0 and entry 1 is colour k.
    for (int k = 0; k < 256; k++) colortable[2 * k] = 0, colortable[2 * k + 1] = static_cast<uint16_t>(k);
    // Fills entries 512-2559 and reads the PROM data up to 0xAFF; each byte needs its upper four
    // bits reversed to give a colour number.
    for (int k = 0; k < 1024; k++) {
        colortable[1536 + k] = swap_high_nibble(color_prom[0x300 + k]);
        colortable[512 + k] = swap_high_nibble(color_prom[0x700 + k]);
    }
}

int32_t retofinv_video_start() {
    // All cells start flagged, so the first update fills the new bitmap.
    bg_dirty.assign(RAM_BYTES, 1);
    bg_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height,
                                  Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth);
    if (!bg_bitmap) {
        bg_dirty.clear();
        return 1;
    }
    bg_bank = 0;
    return 0;
}

void retofinv_video_stop() {
    host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    bg_dirty.clear();
}

void retofinv_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (bg_bitmap && retofinv_bg_videoram && retofinv_bg_colorram && !bg_dirty.empty()) {
        const int bank = retofinv_bg_bank ? (*retofinv_bg_bank & 1) : 0;
        // The bank bit adds 256 to every code (byte 0x20 in bank 1 is tile 0x120), so a change
        // affects cells whose RAM was never written.
        const bool all = bank != bg_bank;
        bg_bank = bank;
        const int flip = retofinv.flip ? 1 : 0;
        for (int r = 31; r >= 0; r--)
            for (int c = 31; c >= 0; c--) {
                const int n = r * 32 + c;
                if (!bg_dirty[static_cast<size_t>(n)] && !all) continue;
                bg_dirty[static_cast<size_t>(n)] = 0;
                const uint32_t code = static_cast<uint32_t>(bank << 8) | retofinv_bg_videoram[n];
                // RAM column 0 is the rightmost, at x = 264, and column 31 sits at x = 16;
                // flipped, they trade places. The offset of 16 leaves room for two edge columns of
                // text.
                const int x = 8 * (flip ? c : 31 - c) + 16, y = 8 * (flip ? r : 31 - r);
                drawgfx(bg_bitmap, Machine->gfx[1], code, retofinv_bg_colorram[n] & 0x3Fu, flip, flip, x, y, &visible,
                        TRANSPARENCY_OPAQUE, 0);
            }
        bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    // Text comes last, so its opaque edge columns cover any sprite that reaches them.
    draw_sprites(bitmap);
    draw_foreground(bitmap);
}
