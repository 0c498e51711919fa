// Haunted Castle video (see hcastle.h). A playfield's cell is redrawn after
// any write to its attribute or code byte (even of the same value), and
// every cell after a palette change or a change of the playfield's tile bank
// base; a change of the colour bank in register 6 alone waits for those.
// Colours 0, 16, 32 and 48 are the transparent ones of playfield 1.
#include "boardvideo/hcastle.h"

#include <cstring>
#include <initializer_list>

#include "boardvideo/contra.h"
#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

// Keeps two tile playfields as ready-drawn bitmaps and composes them with two sprite lists. Video
// RAM writes store a byte and mark it dirty; control writes go on to the K007121 registers, and
// those to register 3 also latch half a sprite RAM. hcastle_video_update settles the palette and
// tile bases first, redraws the dirty cells, then copies the playfields and draws the sprites in
// the order the graphics bank chooses. hcastle_video_start must have succeeded, since the update
// does nothing without both bitmaps.
uint8_t *hcastle_pf1_videoram = nullptr, *hcastle_pf2_videoram = nullptr;
Bitmap *hcastle_pf1_bitmap = nullptr, *hcastle_pf2_bitmap = nullptr;
int hcastle_gfx_bank = 0;

namespace {

// Each playfield's RAM is two halves of 0x800 bytes, for the left and right 32 columns; a half
// holds 0x400 attributes, then 0x400 codes.
constexpr int PF_RAM = 0x1000;
uint8_t hcastle_pf1_dirty[PF_RAM], hcastle_pf2_dirty[PF_RAM];
// The tile bases of the last update, kept to notice a change.
int hcastle_old_pf1_base = 0, hcastle_old_pf2_base = 0;
int cells_drawn[2] = {0, 0};

void video_w(uint8_t* ram, uint8_t* dirty, uint32_t offset, uint32_t data) {
    // Offsets wrap at 0x1000, which keeps both the RAM and the dirty array in range.
    offset &= PF_RAM - 1;
    if (ram) ram[offset] = static_cast<uint8_t>(data);
    dirty[offset] = 1;
}

// Playfield `pf` (0 or 1): every dirty cell drawn into its bitmap.
void draw_playfield(int pf, const uint8_t* ram, uint8_t* dirty, Bitmap* dest, int base) {
    const GraphicsSet* gfx = Machine->gfx[pf];
    // An empty set is refused because its count divides below. Returning here leaves the dirty
    // flags set, so the cells are still drawn once RAM, bitmap and graphics exist.
    if (!ram || !dest || !gfx || gfx->total_elements <= 0) return;
    const uint8_t* r = K007121_registers[pf];
    const uint32_t count = static_cast<uint32_t>(gfx->total_elements);
    for (int m = 0; m < 32; m++)
        for (int n = 0; n < 64; n++) {
            // Row 2, column 35 gives 0x800 + 64 + 3 = 0x843, with its code at 0xC43.
            const int o = (n < 32 ? 0 : 0x800) + m * 32 + (n & 31);
            if (!dirty[o] && !dirty[o + 0x400]) continue;
            dirty[o] = dirty[o + 0x400] = 0;
            const int a = ram[o], v = ram[o + 0x400];
            const int bank = K007121_tile_bank(a, r, 0);
            // The modulo keeps a bank beyond the loaded graphics inside the set.
            const uint32_t tile = static_cast<uint32_t>(v + 256 * bank + base) % count;
            // Register 6 bits 4-5 step the colour by 32: 0x10 there and attribute bits of 3 give
            // 32 + 16 + 3 = 51.
            const uint32_t colour = static_cast<uint32_t>((r[6] & 0x30) * 2 + 16 + (a & 7));
            drawgfx(dest, gfx, tile, colour, 0, 0, 8 * n, 8 * m, nullptr, TRANSPARENCY_OPAQUE, 0);
            cells_drawn[pf]++;
        }
}

void copy_playfield(Bitmap* bitmap, Bitmap* src, int chip, int transparency) {
    const uint8_t* r = K007121_registers[chip];
    // The x scroll spans two registers: r[0] = 0x20 and r[1] = 1 move the playfield 288 pixels
    // left.
    int sx = -(r[0] + 256 * r[1]);
    int sy = -r[2];
    // The bitmaps were filled opaquely, so what shows through is decided only at this copy, by
    // comparing with transparent_platform_pen.
    bitmap_blit_scrolled(bitmap, src, 1, &sx, 1, &sy, &Machine->drv->visible_area, transparency,
                         transparency == TRANSPARENCY_OPAQUE ? 0 : transparent_platform_pen);
}

void hcastle_draw_sprites(Bitmap* bitmap, const uint8_t* buffer, int chip) {
    if (!buffer) return;
    // Only controller 0 has its sprites moved by the graphics bank. The colour base is made from
    // register 6 like the tiles', but without their extra 16.
    const int bank_base = chip == 0 ? (hcastle_gfx_bank & 1) * 0x4000 : 0;
    K007121_draw_sprites(chip, bitmap, buffer, (K007121_registers[chip][6] & 0x30) * 2, 0, bank_base);
}

// One half of a sprite RAM (by data bit 3) into its buffer.
void latch_sprites(bool second, uint32_t data) {
    const uint8_t* ram = second ? spriteram2 : spriteram;
    const int32_t size = second ? spriteram2_size : spriteram_size;
    // Both halves must exist, since the data may choose the upper one. A RAM that is too small
    // leaves the buffer as it was.
    if (!ram || size < 0x1000) return;
    // Bit 3 set takes the first half, clear the second. The update draws from the buffers, not
    // from this RAM.
    const uint8_t* from = (data & 8) ? ram : ram + 0x800;
    if (second)
        spriteram2_buffer_fill(from, 0x800);
    else
        spriteram_buffer_fill(from, 0x800);
}

}  // namespace

void hcastle_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // The two-controller table of the Contra board: PROMs 0x000/0x100 for
    // controller 0's sprites and tiles, 0x200/0x300 for controller 1's.
    contra_palette_setup(palette, colortable, color_prom);
}

void hcastle_pf1_control_w(uint32_t offset, uint32_t data) {
    // Any write to register 3 latches, even one that repeats its value, and the half comes from
    // the byte being written, not from the stored register.
    if ((offset & 7) == 3) latch_sprites(false, data);
    K007121_register_0_w(offset, data);
}

void hcastle_pf2_control_w(uint32_t offset, uint32_t data) {
    if ((offset & 7) == 3) latch_sprites(true, data);
    K007121_register_1_w(offset, data);
}

void hcastle_pf1_video_w(uint32_t offset, uint32_t data) { video_w(hcastle_pf1_videoram, hcastle_pf1_dirty, offset, data); }
void hcastle_pf2_video_w(uint32_t offset, uint32_t data) { video_w(hcastle_pf2_videoram, hcastle_pf2_dirty, offset, data); }

uint32_t hcastle_gfxbank_r(uint32_t) { return static_cast<uint32_t>(hcastle_gfx_bank); }
// Nothing is marked dirty here; the next update compares the tile bases and finds a change of bit
// 1.
void hcastle_gfxbank_w(uint32_t, uint32_t data) { hcastle_gfx_bank = static_cast<int>(data & 0xFF); }

int32_t hcastle_video_start() {
    // Follows the screen bitmap's depth if there is one, as the playfields are copied onto the
    // picture.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    hcastle_pf1_bitmap = host_bitmap_alloc(512, 256, depth);
    if (!hcastle_pf1_bitmap) return 1;
    hcastle_pf2_bitmap = host_bitmap_alloc(512, 256, depth);
    if (!hcastle_pf2_bitmap) {
        // Frees the first bitmap so that a failed start leaves neither behind.
        host_bitmap_free(hcastle_pf1_bitmap);
        hcastle_pf1_bitmap = nullptr;
        return 1;
    }
    // New bitmaps hold no tiles yet, so every cell must count as changed.
    std::memset(hcastle_pf1_dirty, 1, sizeof hcastle_pf1_dirty);
    std::memset(hcastle_pf2_dirty, 1, sizeof hcastle_pf2_dirty);
    cells_drawn[0] = cells_drawn[1] = 0;
    return 0;
}

void hcastle_video_stop() {
    host_bitmap_free(hcastle_pf1_bitmap);
    host_bitmap_free(hcastle_pf2_bitmap);
    // Nulling the pointers makes a later update return early.
    hcastle_pf1_bitmap = hcastle_pf2_bitmap = nullptr;
}

void hcastle_video_update(Bitmap* bitmap, int32_t) {
    if (!hcastle_pf1_bitmap || !hcastle_pf2_bitmap) return;
    palette_reset_used_colors();
    if (colors_in_use) {
        const int total = Machine->drv->total_colors;
        for (int i = 0; i < 128 && i < total; i++) colors_in_use[i] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        // Runs after the loop above because it overwrites four of its entries with the transparent
        // flag.
        for (int i : {0, 16, 32, 48})
            if (i < total) colors_in_use[i] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    }
    const int pf1_base = 0x2000 * (K007121_registers[0][3] & 1);
    // Graphics bank bit 1 and register 3 bit 0 add up: both set give 0x4000 + 0x2000 = 0x6000.
    const int pf2_base = 0x4000 * ((hcastle_gfx_bank >> 1) & 1) + 0x2000 * (K007121_registers[1][3] & 1);
    // palette_apply_changes stands first so that it runs at every update; later in the chain, a
    // changed base would skip it. Any of the three causes redraws both playfields.
    if (palette_apply_changes() || pf1_base != hcastle_old_pf1_base || pf2_base != hcastle_old_pf2_base) {
        std::memset(hcastle_pf1_dirty, 1, sizeof hcastle_pf1_dirty);
        std::memset(hcastle_pf2_dirty, 1, sizeof hcastle_pf2_dirty);
    }
    hcastle_old_pf1_base = pf1_base;
    hcastle_old_pf2_base = pf2_base;
    draw_playfield(0, hcastle_pf1_videoram, hcastle_pf1_dirty, hcastle_pf1_bitmap, pf1_base);
    draw_playfield(1, hcastle_pf2_videoram, hcastle_pf2_dirty, hcastle_pf2_bitmap, pf2_base);
    // Playfield 2 is copied opaquely and so must come first; anything drawn earlier would be
    // covered.
    copy_playfield(bitmap, hcastle_pf2_bitmap, 1, TRANSPARENCY_OPAQUE);
    // Bit 2 decides whether playfield 1 goes under or over the sprites. In both cases controller
    // 1's sprites are drawn after controller 0's and cover them.
    if (hcastle_gfx_bank & 4) {
        copy_playfield(bitmap, hcastle_pf1_bitmap, 0, TRANSPARENCY_ONE_PEN);
        hcastle_draw_sprites(bitmap, spriteram_buffered, 0);
        hcastle_draw_sprites(bitmap, spriteram2_buffered, 1);
    } else {
        hcastle_draw_sprites(bitmap, spriteram_buffered, 0);
        hcastle_draw_sprites(bitmap, spriteram2_buffered, 1);
        copy_playfield(bitmap, hcastle_pf1_bitmap, 0, TRANSPARENCY_ONE_PEN);
    }
}

// The count grows until the next video start, so a test compares two readings. The mask keeps the
// index at 0 or 1.
int hcastle_cells_drawn(int playfield) { return cells_drawn[playfield & 1]; }

// Dirty flags, cell counts and sprite buffers are left alone.
void hcastle_reset_for_tests() {
    hcastle_gfx_bank = 0;
    hcastle_old_pf1_base = hcastle_old_pf2_base = 0;
}
