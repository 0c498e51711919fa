// The Xain'd Sleena board: see the header.
#include "boardvideo/xain.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

uint8_t* xain_sharedram = nullptr;
uint8_t* xain_charram = nullptr;
uint8_t* xain_bgram0 = nullptr;
uint8_t* xain_bgram1 = nullptr;
int32_t xain_flip = 0;

namespace {

Tilemap* bg0_tilemap = nullptr;
Tilemap* bg1_tilemap = nullptr;
Tilemap* char_tilemap = nullptr;
uint8_t scroll_bytes[4][2] = {};  // layer 0 x, layer 0 y, layer 1 x, layer 1 y

// Four quarters of 16x16 cells.
uint32_t bg_index(int col, int row) {
    // The low nibbles pick a cell within a 16x16 quarter, and bit 4 of col and of row picks the
    // quarter. Column 17, row 2 gives 2 * 16 + 1 + 256 = 289; column 3, row 20 gives 4 * 16 + 3 +
    // 512 = 579.
    return static_cast<uint32_t>((row & 15) * 16 + (col & 15) + 256 * ((col >> 4) & 1) + 512 * ((row >> 4) & 1));
}

void bg_tile(const uint8_t* ram, int set, int col, int row) {
    const uint32_t i = bg_index(col, row);
    // The attribute sits 0x400 bytes above its code byte: bits 0 to 2 extend the code, bits 4 to 6
    // are the colour, bit 7 flips horizontally. Code 0x12 with attribute 0x95 is tile 0x512 in
    // colour 1, flipped. A RAM that is not attached reads as tile 0, colour 0.
    const uint8_t a = ram ? ram[i + 0x400] : 0;
    tile_info_set(Machine->gfx[set], (ram ? ram[i] : 0) + 256u * (a & 7), (a >> 4) & 7);
    tile_info.flags = (a & 0x80) ? TILE_FLIPX : 0;
}

void xain_get_bg0_tile_info(int col, int row) { bg_tile(xain_bgram0, 2, col, row); }
void xain_get_bg1_tile_info(int col, int row) { bg_tile(xain_bgram1, 1, col, row); }

void xain_get_char_tile_info(int col, int row) {
    // Unlike the backgrounds this layer is laid out in plain rows. The index stays below 0x400, so
    // the OR below works as an addition.
    const uint32_t i = static_cast<uint32_t>(col + 32 * row);
    const uint8_t a = xain_charram ? xain_charram[i | 0x400] : 0;
    tile_info_set(Machine->gfx[0], (xain_charram ? xain_charram[i] : 0) + 256u * (a & 3), a >> 5);
    tile_info.flags = 0;
}

void bg_invalidate(Tilemap* map, uint32_t o) {
    if (!map) return;
    // Inverse of bg_index, and the two must change together: offset 289 (0x121) leads back to
    // column 17, row 2. Bit 0x400 is not looked at, so a code byte and its attribute byte mark the
    // same cell.
    tilemap_invalidate_tile(map, static_cast<int>(((o >> 4) & 0x10) + (o & 0x0F)),
                            static_cast<int>(((o >> 5) & 0x10) + ((o >> 4) & 0x0F)));
}

void scroll_w(int which, uint32_t offset, uint32_t data) {
    // Each half of a scroll value is written on its own, so the byte is kept and joined with the
    // last value of the other half. It is stored even while there is no tilemap.
    scroll_bytes[which][offset & 1] = static_cast<uint8_t>(data);
    const int value = scroll_bytes[which][0] | scroll_bytes[which][1] << 8;
    Tilemap* map = which < 2 ? bg0_tilemap : bg1_tilemap;
    if (!map) return;
    if (which & 1)
        tilemap_change_scrolly(map, 0, value);
    else
        tilemap_change_scrollx(map, 0, value);
}

// Each sprite takes four bytes: y, attribute, low code byte, x. The loop stops before an
// incomplete last record, and later sprites are drawn over earlier ones.
void xain_draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& clip = Machine->drv->visible_area;
    const GraphicsSet* gfx = Machine->gfx[3];
    for (int32_t n = 0; n + 3 < spriteram_size; n += 4) {
        const uint8_t* s = spriteram + n;
        const uint8_t attr = s[1];
        // Attribute bits 0 to 2 extend the code, 3 to 5 are the colour, 6 flips horizontally and 7
        // makes the sprite two tiles high. 0xCB is code page 3, colour 1, flipped and tall.
        const uint32_t code = (attr & 7) * 256u + s[2];
        const uint32_t colour = (attr >> 3) & 7;
        int sx = 239 - s[3];
        // Positions count down from the right and bottom edges, and those far enough past the left
        // or top edge come back on the other side. An x byte of 245 gives -6 and stays; 250 gives
        // -11 and becomes 245.
        if (sx < -6) sx += 256;
        int sy = 240 - s[0];
        if (sy < -6) sy += 256;
        int flipx = (attr >> 6) & 1;
        const int flipy = xain_flip;
        // Mirroring follows the wrap above, so the wrap limits apply to unflipped coordinates.
        // Sprites have no vertical flip bit of their own; flipy follows the screen.
        if (xain_flip) {
            sx = 239 - sx;
            sy = 240 - sy;
            flipx = !flipx;
        }
        // A tall sprite is anchored at its lower tile, with the first code 16 pixels above it, or
        // below it on a flipped screen so that the halves stay in order. Both halves sit one pixel
        // further left than a single tile would.
        if (attr & 0x80) {
            drawgfx(bitmap, gfx, code, colour, flipx, flipy, sx - 1, xain_flip ? sy + 16 : sy - 16, &clip,
                    TRANSPARENCY_ONE_PEN, 0);
            drawgfx(bitmap, gfx, code + 1, colour, flipx, flipy, sx - 1, sy, &clip, TRANSPARENCY_ONE_PEN, 0);
        } else {
            drawgfx(bitmap, gfx, code, colour, flipx, flipy, sx, sy, &clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

}  // namespace

void xain_reset_for_test() { xain_flip = 0; }

// Four calls a frame: the NMI at the second, a FIRQ held until the program
// clears it at the others.
int32_t xain_interrupt() {
    if (interrupt_loop_index() == 2)
        drive_nmi_line(0, LINE_PULSE);
    else
        drive_irq_line(0, 1, LINE_ASSERT);
    return 0;
}

// Reads past the 0x2000 bytes, or before the RAM is attached, return 0xFF.
uint32_t xain_sharedram_r(uint32_t offset) { return xain_sharedram && offset < 0x2000 ? xain_sharedram[offset] : 0xFF; }

// The two CPUs hand work over through bytes 0x3D and 0x3E: a change lets the
// other CPU run before the writer goes on.
void xain_sharedram_w(uint32_t offset, uint32_t data) {
    if (!xain_sharedram || offset >= 0x2000) return;
    // The comparison has to come before the store, after which old and new value would be equal.
    if ((offset == 0x3D || offset == 0x3E) && xain_sharedram[offset] != (data & 0xFF)) hold_active_cpu_for_timeslice();
    xain_sharedram[offset] = static_cast<uint8_t>(data);
}

void xain_sound_command_w(uint32_t offset, uint32_t data) {
    // The latch is written before the interrupt is raised, so the command is posted ahead of the
    // CPU being told about it.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(2, 1);  // the audio 6809's IRQ
}

void xain_firqa_clear_w(uint32_t, uint32_t) { drive_irq_line(0, 1, LINE_CLEAR); }
void xain_irqa_clear_w(uint32_t, uint32_t) { drive_irq_line(0, 0, LINE_CLEAR); }
void xain_irqa_assert_w(uint32_t, uint32_t) { drive_irq_line(0, 0, LINE_ASSERT); }
void xain_irqb_assert_w(uint32_t, uint32_t) { drive_irq_line(1, 0, LINE_ASSERT); }
void xain_irqb_clear_w(uint32_t, uint32_t) { drive_irq_line(1, 0, LINE_CLEAR); }

void xain_ym2203_irq(int32_t state) { drive_irq_line(2, 1, state ? LINE_ASSERT : LINE_CLEAR); }

void xain_main_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The bank is a 16K window. With bit 3 set it starts at 0x10000 and the region must hold
    // 0x14000 bytes; if the region is too small, the previous bank stays in place.
    const uint32_t offset = (data & 0x08) ? 0x10000 : 0x4000;
    if (rom && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(offset + 0x4000))
        set_memory_bank(1, rom + offset);
}

void xain_sub_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    const uint32_t offset = (data & 0x01) ? 0x10000 : 0x4000;
    if (rom && memory_region_size(MEMREGION_CPU2) >= static_cast<int32_t>(offset + 0x4000))
        set_memory_bank(2, rom + offset);
}

void xain_scrollx0_w(uint32_t offset, uint32_t data) { scroll_w(0, offset, data); }
void xain_scrolly0_w(uint32_t offset, uint32_t data) { scroll_w(1, offset, data); }
void xain_scrollx1_w(uint32_t offset, uint32_t data) { scroll_w(2, offset, data); }
void xain_scrolly1_w(uint32_t offset, uint32_t data) { scroll_w(3, offset, data); }

void xain_flipscreen_w(uint32_t, uint32_t data) {
    xain_flip = static_cast<int32_t>(data & 1);
    // Sprites do not pass through a tilemap, so xain_draw_sprites reads xain_flip and does its own
    // mirroring.
    tilemap_change_flip(nullptr, xain_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

void xain_charram_w(uint32_t offset, uint32_t data) {
    if (!xain_charram || offset >= 0x800 || xain_charram[offset] == (data & 0xFF)) return;
    xain_charram[offset] = static_cast<uint8_t>(data);
    // Masking the row to five bits folds the attribute half onto the code half: offset 0x443 is
    // column 3, row 34 & 31 = 2.
    if (char_tilemap) tilemap_invalidate_tile(char_tilemap, static_cast<int>(offset & 31), static_cast<int>((offset >> 5) & 31));
}

void xain_bgram0_w(uint32_t offset, uint32_t data) {
    if (!xain_bgram0 || offset >= 0x800 || xain_bgram0[offset] == (data & 0xFF)) return;
    xain_bgram0[offset] = static_cast<uint8_t>(data);
    bg_invalidate(bg0_tilemap, offset);
}

void xain_bgram1_w(uint32_t offset, uint32_t data) {
    if (!xain_bgram1 || offset >= 0x800 || xain_bgram1[offset] == (data & 0xFF)) return;
    xain_bgram1[offset] = static_cast<uint8_t>(data);
    bg_invalidate(bg1_tilemap, offset);
}

int32_t xain_vh_start() {
    for (auto& b : scroll_bytes) b[0] = b[1] = 0;
    bg0_tilemap = tilemap_new(xain_get_bg0_tile_info, TILEMAP_OPAQUE, 16, 16, 32, 32);
    bg1_tilemap = tilemap_new(xain_get_bg1_tile_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    char_tilemap = tilemap_new(xain_get_char_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    if (!bg0_tilemap || !bg1_tilemap || !char_tilemap) return 1;
    // Pen 0 lets the layers beneath show through; the rear layer is opaque and needs no such pen.
    bg1_tilemap->transparent_pen = 0;
    char_tilemap->transparent_pen = 0;
    return 0;
}

void xain_video_update(Bitmap* bitmap, int32_t) {
    if (!bg0_tilemap || !bg1_tilemap || !char_tilemap) return;
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    // The upper 128 palette entries are marked as a block, without looking at which pens are
    // drawn. This has to fall between the reset of the marks and palette_apply_changes.
    if (colors_in_use)
        for (int i = 128; i < 256; i++) colors_in_use[i] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // Tile pixels cached with the old pens must be invalidated before the paint step below, or
    // they would be copied out in stale colours.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, bg0_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, bg1_tilemap, 0);
    xain_draw_sprites(bitmap);
    tilemap_copy_to_bitmap(bitmap, char_tilemap, 0);
}
