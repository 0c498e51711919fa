// Terra Cresta board: 68000 I/O, PROM palette and video.
#include "boardvideo/terracre.h"

#include <cstring>
#include <new>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Handles the board's input and output words, builds the palette tables from the PROMs and draws
// the screen. Background RAM writes flag changed words; the refresh repaints those cells in a
// cached bitmap, blits it with the scroll latch, then draws sprites and characters over it. The
// palette setup also stores the bank PROM pointer that the sprite pass needs, so sprites are
// skipped until it has run.
uint8_t* terracre_bgram = nullptr;
int32_t terracre_bgram_size = 0;
uint16_t terracre_scroll = 0;

namespace {
uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;
// Points into the caller's colour PROM data and is not owned, so that data must stay valid while
// sprites are drawn.
const uint8_t* sprite_bank_prom = nullptr;

// Reads in host byte order; an odd offset is rounded down, so offset 5 reads bytes 4 and 5.
uint16_t host_word(const uint8_t* base, uint32_t offset) {
    uint16_t w;
    std::memcpy(&w, base + (offset & ~1u), 2);
    return w;
}
}  // namespace

void nichibutsu_prom_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom, int text_entries,
                             int bg_start, int sprite_start, const uint8_t** bank_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
    for (int j = 0; j < text_entries; j++) colortable[j] = static_cast<uint16_t>(j);
    for (int i = 0; i < 256; i++) {
        const int pen = i & 15;
        // Pens 0-7 take their bank from bits 4-5 of the entry, pens 8-15 from bits 6-7. Entry 0x95
        // has pen 5 and bank 1, giving 192 + 5 + 16 = 213; entry 0x9A has pen 10 and bank 2,
        // giving 192 + 10 + 32 = 234.
        colortable[bg_start + i] = static_cast<uint16_t>(
            pen < 8 ? 192 + (i & 15) + (i & 0x30) : 192 + (i & 15) + 16 * ((i >> 6) & 3));
    }
    const uint8_t* lookup = color_prom + 0x300;
    for (int n = 0; n < 256; n++) {
        const int k = n >> 4;
        for (int p = 0; p < 16; p++) {
            const int j = 16 * (n & 15) + p;
            // The high nibble of n holds two bank numbers, bits 0-1 for pens 0-7 and bits 2-3 for
            // pens 8-15. With n = 0x62 and pen 9, k is 6, the bank is 16 and the lookup index is
            // 41.
            const int bank = p < 8 ? 16 * (k & 3) : 16 * ((k >> 2) & 3);
            colortable[sprite_start + 16 * n + p] = static_cast<uint16_t>(0x80 | (lookup[j] & 15) | bank);
        }
    }
    if (bank_prom) *bank_prom = color_prom + 0x400;
}

uint32_t terracre_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(0);
        case 2: return read_input_port(1);
        // Port 2 fills the high byte only; the low byte reads 0.
        case 4: return (read_input_port(2) << 8) & 0xFFFF;
        case 6: return (read_input_port(3) | (read_input_port(4) << 8)) & 0xFFFF;
        default: return 0xFFFF;
    }
}

void terracre_output_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 2:
            // The high half of `data` masks the bits to keep, the low half supplies the new ones:
            // 0x1234 written with 0xFF000056 becomes 0x1256.
            terracre_scroll = static_cast<uint16_t>((terracre_scroll & (data >> 16)) | (data & 0xFFFF));
            break;
        // Bit 0 is set so that even command 0 latches a nonzero value: 0 gives 1, 5 gives 0x0B.
        case 12: write_sound_latch1_w(0, ((data & 0x7F) << 1) | 1); break;
        default: logerror("OUTPUT [%x] <- %08x\n", offset, data); break;
    }
}

uint32_t terracre_sound_latch_clear_r(uint32_t) {
    clear_sound_latch1_w(0, 0);
    return 0;
}

uint32_t terracre_bgram_r(uint32_t offset) {
    if (!terracre_bgram || (offset & ~1u) + 2 > static_cast<uint32_t>(terracre_bgram_size)) return 0xFFFF;
    return host_word(terracre_bgram, offset);
}

void terracre_bgram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!terracre_bgram || offset + 2 > static_cast<uint32_t>(terracre_bgram_size)) return;
    const uint16_t old = host_word(terracre_bgram, offset);
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    // Rewriting the same word leaves the cached cell alone.
    if (now == old) return;
    std::memcpy(terracre_bgram + offset, &now, 2);
    if (bg_dirty) bg_dirty[offset] = bg_dirty[offset + 1] = 1;
}

void terracre_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // Text takes entries 0-15, the background 16-271 and the sprites 272-4367.
    nichibutsu_prom_palette(palette, colortable, color_prom, 16, 16, 272, &sprite_bank_prom);
}

int32_t terracre_video_start() {
    if (generic_vh_start()) return 1;
    const int32_t size = terracre_bgram_size > 0 ? terracre_bgram_size : 0;
    // At least one byte is allocated, so a board without background RAM can still start.
    bg_dirty = new (std::nothrow) uint8_t[size > 0 ? size : 1];
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bg_bitmap = host_bitmap_alloc(1024, 256, depth);
    if (!bg_dirty || !bg_bitmap) {
        // Reached with either allocation missing; stop frees whichever one succeeded.
        terracre_video_stop();
        return 1;
    }
    std::memset(bg_dirty, 1, static_cast<size_t>(size > 0 ? size : 1));
    return 0;
}

void terracre_video_stop() {
    delete[] bg_dirty;
    bg_dirty = nullptr;
    if (bg_bitmap) host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    generic_vh_shutdown();
}

void terracre_screen_refresh(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    // 1. Background cells whose word changed.
    if (bg_bitmap && bg_dirty && terracre_bgram) {
        for (int col = 0; col < 64; col++) {
            for (int row = 0; row < 16; row++) {
                // Columns are 64 bytes apart, but only the first 32 bytes hold drawn rows. Column
                // 3, row 5 is offset 202, drawn at x 48, y 80.
                const uint32_t offs = 64u * col + 2u * row;
                if (offs + 2 > static_cast<uint32_t>(terracre_bgram_size)) continue;
                if (!bg_dirty[offs] && !bg_dirty[offs + 1]) continue;
                bg_dirty[offs] = bg_dirty[offs + 1] = 0;
                const uint16_t w = host_word(terracre_bgram, offs);
                drawgfx(bg_bitmap, Machine->gfx[1], w & 0x1FF, (w >> 11) & 15, 0, 0, 16 * col, 16 * row, nullptr,
                        TRANSPARENCY_OPAQUE, 0);
            }
        }
    }
    // 2. The background, or colour 0 when bit 13 of the scroll blanks it.
    if ((terracre_scroll & 0x2000) || !bg_bitmap) {
        bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    } else {
        // The 10-bit scroll spans the bitmap's 1,024 pixels; there is no vertical scroll.
        const int scroll = -static_cast<int>(terracre_scroll & 0x3FF);
        bitmap_blit_scrolled(bitmap, bg_bitmap, 1, &scroll, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    // 3. Sprites in RAM order.
    if (spriteram && sprite_bank_prom) {
        for (int offs = 0; offs + 8 <= spriteram_size && offs < 0x200; offs += 8) {
            const uint16_t w0 = host_word(spriteram, offs);
            const uint16_t w1 = host_word(spriteram, offs + 2);
            const uint16_t w2 = host_word(spriteram, offs + 4);
            const uint16_t w3 = host_word(spriteram, offs + 6);
            const uint32_t code = (w1 & 0xFF) | ((w2 & 2) << 7);
            // Two neighbouring codes share one bank PROM entry. Its low nibble becomes the
            // colour's high nibble, matching n in the sprite table built by
            // nichibutsu_prom_palette.
            const uint32_t colour = ((sprite_bank_prom[code >> 1] << 4) & 0xFF) | ((w2 >> 4) & 15);
            // Bit 0 of w2 is bit 8 of x: w2 = 0x33 and w3 = 0x20 give 0x120 - 128 = 160.
            const int x = ((((w2 << 8) & 0x1FF) | (w3 & 0xFF))) - 128;
            const int y = 240 - (w0 & 0xFF);
            drawgfx(bitmap, Machine->gfx[2], code, colour, w2 & 4, w2 & 8, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }
    // 4. Characters, last word first.
    if (videoram) {
        for (int n = 1023; n >= 0; n--) {
            if (2 * n + 2 > videoram_size) continue;
            const uint16_t w = host_word(videoram, 2u * n);
            // Column-major with pen 15 transparent: word 67 is column 2, row 3, at x 16, y 24.
            drawgfx(bitmap, Machine->gfx[0], w & 0xFF, 0, 0, 0, 8 * (n >> 5), 8 * (n & 31), &visible,
                    TRANSPARENCY_ONE_PEN, 15);
        }
    }
}

void terracre_reset_state() {
    terracre_scroll = 0;
}
