// Bombjack Twin: sample banks, palette, background and sprites.
#include "boardvideo/bjtwin.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "soundchips/adpcm.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"

uint8_t* bjtwin_workram = nullptr;
uint8_t* bjtwin_mainram = nullptr;
uint8_t* bjtwin_videoram = nullptr;
int32_t bjtwin_videoram_size = 0;
uint32_t bjtwin_cells_drawn = 0;

namespace {

constexpr int CELLS = 2048;
constexpr uint32_t SPRITE_BASE = 0x8000, MAIN_BYTES = 0x10000;

int flip = 0;
// Banks are multiples of 0x800, so -1 matches none and the first update redraws every cell.
int last_bank = -1;
uint8_t* dirty = nullptr;
Bitmap* background = nullptr;

// Reads a word in host byte order at an even offset; a missing buffer or an offset past its end
// reads as 0, which the sprite loop takes as a hidden sprite.
uint16_t get_word(const uint8_t* base, uint32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

uint32_t video_bytes() { return bjtwin_videoram && bjtwin_videoram_size > 0 ? uint32_t(bjtwin_videoram_size) : 0; }
uint16_t cell(int i) { return get_word(bjtwin_videoram, video_bytes(), 2u * i); }
// Records are 16 bytes. The drawing uses word 0 (shown if not zero), 1 (size), 3 (first code), 4
// (x), 6 (y) and 7 (colour).
uint16_t sprite_word(int n, int k) {
    return get_word(bjtwin_mainram, MAIN_BYTES, SPRITE_BASE + 16u * n + 2u * k);
}
void dirty_all() {
    if (dirty) std::memset(dirty, 1, CELLS);
}

}  // namespace

void bjtwin_oki_bank_w(uint32_t offset, uint32_t data) {
    if (data & 0x00FF0000) return;  // the low byte not written
    // Offsets 0-6 are the four voices of the first chip and 8-14 those of the second: a 3 written
    // at offset 10 puts voice 1 of chip 1 at 0x30000.
    const int32_t bank = static_cast<int32_t>(data & 0x0F) * 0x10000;
    if (offset > 14 || (offset & 1)) return;
    OKIM6295_set_voice_base(static_cast<int32_t>(offset / 8), static_cast<int32_t>((offset / 2) & 3), bank);
}

uint32_t bjtwin_background_r(uint32_t offset) { return get_word(bjtwin_videoram, video_bytes(), offset); }

void bjtwin_background_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (offset + 2 > video_bytes()) return;
    uint16_t old;
    std::memcpy(&old, bjtwin_videoram + offset, 2);
    // The upper half of data masks the bits to keep, and the lower half is or-ed in, so it must be
    // 0 where bits are kept. Old 0x1234 with data 0xFF000056 gives 0x1256.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    // An unchanged word leaves its cell clean, which saves a redraw.
    if (now == old) return;
    std::memcpy(bjtwin_videoram + offset, &now, 2);
    if (dirty && offset / 2 < CELLS) dirty[offset / 2] = 1;
}

void bjtwin_palette_ram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!palette_ram || offset + 2 > 0x800) return;
    uint16_t v;
    std::memcpy(&v, palette_ram + offset, 2);
    v = static_cast<uint16_t>((v & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(palette_ram + offset, &v, 2);
    // Each channel has its upper four bits in a nibble and its lowest bit in bits 3, 2 or 1. The
    // five bits are stretched to eight: 31 gives 255, and word 0x8008 gives red 17, or 140.
    auto c = [&](int shift, int low) {
        const int v5 = ((v >> shift) & 15) << 1 | ((v >> low) & 1);
        return static_cast<uint8_t>(v5 * 8 + (v5 >> 2));
    };
    palette_change_color(static_cast<int>(offset / 2), c(12, 3), c(8, 2), c(4, 1));
}

void bjtwin_flipscreen_w(uint32_t, uint32_t data) {
    if (static_cast<int>(data & 1) == flip) return;
    flip = data & 1;
    // The cached background holds cells already flipped and placed, so all of them are stale.
    dirty_all();
}

// Zeroes the top byte of the start and end addresses in each bank's 128-entry sample table.
// Addresses then stay within 64K, and the bank base set for the voice supplies the rest.
void bjtwin_game_init() {
    for (uint32_t region : {MEMREGION_SOUND1, MEMREGION_SOUND2}) {
        uint8_t* rom = memory_region_base(region);
        const int32_t size = memory_region_size(region);
        for (int32_t bank = 0; rom && bank + 0x400 <= size; bank += 0x10000)
            for (int32_t e = 0; e < 128; e++) rom[bank + 8 * e] = rom[bank + 8 * e + 3] = 0;
    }
}

int32_t bjtwin_vh_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    dirty = new (std::nothrow) uint8_t[CELLS];
    background = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    if (!dirty || !background) {
        // Either allocation may have succeeded, so the stop routine releases what there is and
        // clears both pointers.
        bjtwin_vh_stop();
        return 1;
    }
    dirty_all();
    return 0;
}

void bjtwin_vh_stop() {
    delete[] dirty;
    dirty = nullptr;
    host_bitmap_free(background);
    background = nullptr;
}

void bjtwin_video_update(Bitmap* bitmap, int32_t) {
    // The low four bits of the register count banks of 0x800 tiles: 3 gives 0x1800.
    const int bank = (get_word(bjtwin_workram, bjtwin_workram ? 2 : 0, 0) & 0x0F) * 0x800;
    const int total = Machine->drv->total_colors;
    palette_reset_used_colors();
    if (colors_in_use) {
        for (int i = 0; i < CELLS; i++)
            for (int p = 0; p < 16; p++) colors_in_use[(cell(i) >> 12) * 16 + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        for (int n = 0; n < 256; n++) {
            if (!sprite_word(n, 0)) continue;
            const int c = sprite_word(n, 7) % 16;
            for (int p = 0; p < 16 && 256 + 16 * c + p < total; p++)
                colors_in_use[256 + 16 * c + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
    }
    // palette_apply_changes stands first so that it runs every frame; after the bank test it would
    // be skipped whenever the bank changed.
    if (palette_apply_changes() || bank != last_bank) {
        last_bank = bank;
        dirty_all();
    }
    const GraphicsSet* chars = Machine->gfx[0];
    const GraphicsSet* tiles = Machine->gfx[1];
    if (background && dirty && chars && tiles && chars->total_elements > 0 && tiles->total_elements > 0) {
        for (int i = CELLS - 1; i >= 0; i--) {
            if (!dirty[i]) continue;
            dirty[i] = 0;
            bjtwin_cells_drawn++;
            const uint16_t w = cell(i);
            const bool banked = w & 0x800;
            const GraphicsSet* g = banked ? tiles : chars;
            // Only cells with bit 11 set use the bank. Word 0xA812 with bank 0x1800 is tile 0x1812
            // of the second set in colour 10.
            const uint32_t code = ((w & 0x7FFu) | (banked ? uint32_t(bank) : 0)) % uint32_t(g->total_elements);
            // Cells run down the columns, 32 to each: cell 70 is column 2, row 6, drawn at (16,
            // 48), or at (360, 200) when flipped.
            const int col = i >> 5, row = i & 31;
            drawgfx(background, g, code, w >> 12, flip, flip, flip ? (47 - col) * 8 : col * 8,
                    flip ? (31 - row) * 8 : row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
    const ClipRect& visible = Machine->drv->visible_area;
    if (background) bitmap_blit(bitmap, background, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    const GraphicsSet* sprites = Machine->gfx[2];
    if (!sprites || sprites->total_elements <= 0) return;
    // Later records are drawn over earlier ones.
    for (int n = 0; n < 256; n++) {
        if (!sprite_word(n, 0)) continue;
        const uint16_t size = sprite_word(n, 1);
        int x0 = (sprite_word(n, 4) & 0x1FF) + 64, y0 = sprite_word(n, 6) & 0x1FF, step = 16;
        // Flipping mirrors the start and steps backwards, so the blocks of a large sprite keep
        // their places relative to each other: x word 100 starts at 164, or 203 flipped.
        if (flip) x0 = 367 - x0, y0 = 239 - y0, step = -16;
        uint32_t e = sprite_word(n, 3);
        const int colour = sprite_word(n, 7) % 16;
        int y = y0;
        // The size is a byte: columns - 1 in its low nibble, rows - 1 in
        // its high one (the word's upper byte plays no part).
        for (int r = 0; r <= ((size >> 4) & 15); r++, y += step) {
            // Codes count on along a row and into the next: size 0x21 is two columns by three rows
            // and uses six codes in sequence. Masking with 0x1FF wraps positions at 512.
            int x = x0;
            for (int c = 0; c <= (size & 15); c++, x += step, e++)
                drawgfx(bitmap, sprites, (e & 0x1FFF) % uint32_t(sprites->total_elements), colour, flip, flip,
                        x & 0x1FF, y & 0x1FF, &visible, TRANSPARENCY_ONE_PEN, 15);
        }
    }
}

void bjtwin_reset_state() {
    flip = 0;
    last_bank = -1;
    bjtwin_cells_drawn = 0;
}
