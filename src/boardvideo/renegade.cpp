// The Renegade board: see the header.
#include "boardvideo/renegade.h"

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Runs the board's interrupts, sound commands, ROM bank, scrolling and picture. Tile RAM writes
// store the byte and invalidate one tile, and the tilemap system calls the tile-info functions
// back for the tiles it must refresh. Scroll writes only change renegade_scrollx, which
// renegade_video_update passes on before it draws background, sprites and text in that order.
// renegade_vh_start must have created both tilemaps before a frame can be drawn.
uint8_t* renegade_textram = nullptr;
int32_t renegade_scrollx = 0;
int32_t renegade_flip = 0;
int32_t renegade_bank = 0;
int32_t renegade_interrupt_toggle = 0;

namespace {

Tilemap* bg_tilemap = nullptr;
Tilemap* fg_tilemap = nullptr;

constexpr int ADPCM_BLOCKS = 16;  // 8 KB each in the 128 KB sample region

// The attribute byte lies 0x400 after the code byte. Its low three bits choose one of eight
// graphics sets and its top three the colour: 0xA3 gives set 4, colour 5.
void renegade_get_bg_tile_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(col + 64 * row);
    const uint8_t a = videoram ? videoram[i + 0x400] : 0;
    const GraphicsSet* gfx = Machine->gfx[1 + (a & 7)];
    tile_info_set(gfx, videoram ? videoram[i] : 0, a >> 5);
}

void renegade_get_fg_tile_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(col + 32 * row);
    const uint8_t a = renegade_textram ? renegade_textram[i + 0x400] : 0;
    // The two low attribute bits extend the code past 255: byte 0x10 with attribute 0x42 is
    // character 0x210 in colour 1.
    const uint32_t code = (renegade_textram ? renegade_textram[i] : 0) + 256u * (a & 3);
    tile_info_set(Machine->gfx[0], code, a >> 6);
}

// Draws 96 records of four bytes: y, attribute, code, x. Later records cover earlier ones.
void renegade_draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& clip = Machine->drv->visible_area;
    for (int n = 0; n < 96; n++) {
        const uint8_t* s = spriteram + 4 * n;
        const int s0 = s[0];
        if (s0 > 224) continue;
        // 249-255 become -7 to -1, so a sprite can slide partly off the left edge.
        const int x = s[3] >= 249 ? s[3] - 256 : s[3];
        const uint8_t attr = s[1];
        // Attribute 0xD2, for example, means set 11, colour 1, flipped in x and double height.
        const GraphicsSet* gfx = Machine->gfx[9 + (attr & 0x0F)];
        const uint32_t colour = (attr >> 4) & 3;
        const int flipx = (attr >> 6) & 1;
        if (attr & 0x80) {
            // A tall sprite puts the next code in the place a single one would take and its own
            // code 16 lines higher: with s0 at 100 they are at y 156 and 140.
            drawgfx(bitmap, gfx, s[2] + 1u, colour, flipx, 0, x, 256 - s0, &clip, TRANSPARENCY_ONE_PEN, 0);
            drawgfx(bitmap, gfx, s[2], colour, flipx, 0, x, 240 - s0, &clip, TRANSPARENCY_ONE_PEN, 0);
        } else {
            drawgfx(bitmap, gfx, s[2], colour, flipx, 0, x, 256 - s0, &clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

}  // namespace

void renegade_reset_for_test() {
    renegade_scrollx = renegade_flip = renegade_bank = renegade_interrupt_toggle = 0;
}

// One NMI then one IRQ a frame, the NMI first after the program starts.
int32_t renegade_interrupt() {
    const int32_t was = renegade_interrupt_toggle;
    renegade_interrupt_toggle = !was;
    return was ? interrupt_gen_irq() : interrupt_gen_nmi();
}

void renegade_sound_command_w(uint32_t offset, uint32_t data) {
    // The latch is filled before the interrupt is raised, so the sound CPU finds the new command
    // there.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);  // the 6809's IRQ
}

void renegade_ym3526_irq(int32_t state) { drive_irq_line(1, 1, state); }  // the 6809's FIRQ

// Values 0x2C-0x3B play one of the sixteen 8 KB blocks; lower values are
// ignored, higher ones would read past the sample region.
void renegade_adpcm_play_w(uint32_t, uint32_t data) {
    const int32_t n = static_cast<int32_t>(data & 0xFF) - 0x2C;
    if (n < 0) return;
    if (n >= ADPCM_BLOCKS) {
        logerror("renegade: ADPCM block %d lies past the sample region; ignored\n", n);
        return;
    }
    // The start is in bytes but the length is in 4-bit samples, two to a byte, so 0x4000 covers
    // one 8 KB block. Value 0x2F gives block 3, starting at 0x6000.
    ADPCM_play_range(0, n * 0x2000, 0x4000);
}

void renegade_bankswitch_w(uint32_t, uint32_t data) {
    const int32_t bit = static_cast<int32_t>(data & 1);
    // Skipping equal values relies on renegade_bank matching what is mapped, which is why a start
    // resets it.
    if (bit == renegade_bank) return;
    renegade_bank = bit;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const uint32_t offset = bit ? 0x10000 : 0x4000;
    if (!rom || memory_region_size(MEMREGION_CPU1) < static_cast<int32_t>(offset + 0x4000)) return;
    set_memory_bank(1, rom + offset);
}

void renegade_scroll0_w(uint32_t, uint32_t data) {
    // Each scroll write replaces its own half and keeps the other, so the order does not matter:
    // 0x23 here and 0x01 to the high half give 0x123.
    renegade_scrollx = (renegade_scrollx & 0xFF00) | static_cast<int32_t>(data & 0xFF);
}

void renegade_scroll1_w(uint32_t, uint32_t data) {
    renegade_scrollx = (renegade_scrollx & 0x00FF) | static_cast<int32_t>((data & 0xFF) << 8);
}

void renegade_flipscreen_w(uint32_t, uint32_t data) {
    // The register is active low: zero turns the flip on.
    renegade_flip = (data & 0xFF) == 0;
    tilemap_change_flip(nullptr, renegade_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

void renegade_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset >= 0x800 || videoram[offset] == (data & 0xFF)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    // Code and attribute bytes of a tile reduce to the same index, the inverse of col + 64 * row:
    // offset 0x4C5 gives 197, column 5 of row 3.
    const int i = static_cast<int>(offset & 0x3FF);
    if (bg_tilemap) tilemap_invalidate_tile(bg_tilemap, i & 63, i >> 6);
}

void renegade_textram_w(uint32_t offset, uint32_t data) {
    if (!renegade_textram || offset >= 0x800 || renegade_textram[offset] == (data & 0xFF)) return;
    renegade_textram[offset] = static_cast<uint8_t>(data);
    // This map is 32 wide, so the split is at five bits and must match col + 32 * row in the tile
    // callback.
    const int i = static_cast<int>(offset & 0x3FF);
    if (fg_tilemap) tilemap_invalidate_tile(fg_tilemap, i & 31, i >> 5);
}

int32_t renegade_vh_start() {
    // Every start puts bank 1 back on the CPU's own memory (bit 0 clear).
    renegade_bank = 0;
    renegade_flip = 0;
    bg_tilemap = tilemap_new(renegade_get_bg_tile_info, TILEMAP_OPAQUE, 16, 16, 64, 16);
    fg_tilemap = tilemap_new(renegade_get_fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    if (!bg_tilemap || !fg_tilemap) return 1;
    // Pen 0 of the text is left undrawn, so the background and sprites show through.
    fg_tilemap->transparent_pen = 0;
    tilemap_change_scroll_offset_x(bg_tilemap, 256, 0);
    tilemap_change_scroll_offset_y(fg_tilemap, 0, 16);
    tilemap_change_scroll_offset_y(bg_tilemap, 0, 16);
    return 0;
}

void renegade_video_update(Bitmap* bitmap, int32_t) {
    if (!bg_tilemap || !fg_tilemap) return;
    tilemap_change_scrollx(bg_tilemap, 0, renegade_scrollx);
    tilemap_change_scrolly(bg_tilemap, 0, 0);
    tilemap_change_scrolly(fg_tilemap, 0, 0);
    tilemap_fetch_tiles(nullptr);
    // All 256 colours stay in use: the palette RAM is small and every layer
    // can reach any of it.
    palette_reset_used_colors();
    if (colors_in_use)
        for (int i = 0; i < Machine->drv->total_colors && i < 256; i++) colors_in_use[i] = COLOR_USE_VISIBLE;
    // A palette change can leave already painted tiles with outdated pens, so their pixels are
    // invalidated before the paint step below redraws them.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    tilemap_copy_to_bitmap(bitmap, bg_tilemap, 0);
    renegade_draw_sprites(bitmap);
    tilemap_copy_to_bitmap(bitmap, fg_tilemap, 0);
}
