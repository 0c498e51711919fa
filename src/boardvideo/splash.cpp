// Splash: the pixel bitmap, the two tile layers, sprites and the sound
// command.
#include "boardvideo/splash.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

uint8_t* splash_pixelram = nullptr;
uint8_t* splash_videoram = nullptr;
uint8_t* splash_vregs = nullptr;
uint8_t* splash_spriteram = nullptr;

namespace {

constexpr uint32_t PIXEL_BYTES = 0x40000;
constexpr uint32_t VIDEO_BYTES = 0x1800;
constexpr uint32_t SPRITE_BYTES = 0x1000;

Tilemap* fg_map = nullptr;  // 8x8
Tilemap* bg_map = nullptr;  // 16x16
Bitmap* pixel_bitmap = nullptr;

// Rounds odd offsets down to the word and reads 0 where there is no memory.
uint16_t get_word(const uint8_t* base, uint32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

// Stores the masked word; returns it.
uint16_t put_word(uint8_t* base, uint32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    // The upper half of data is a mask of the bits to keep, the lower half the new bits: 0x1234
    // written with 0xFF0000AB becomes 0x12AB. New bits are ORed in, so they must be zero where the
    // mask keeps the old ones.
    w = static_cast<uint16_t>((w & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(base + offset, &w, 2);
    return w;
}

void set_tile(int set, uint32_t code, uint32_t colour, int flags) {
    const GraphicsSet* g = Machine->gfx[set];
    // With no set the total becomes 1, which keeps the remainder below defined.
    const uint32_t total = g && g->total_elements > 0 ? static_cast<uint32_t>(g->total_elements) : 1;
    tile_info_set(g, code % total, colour);
    tile_info.flags = flags;
    tile_info.priority = 0;
}

// The map fills the first 0x1000 bytes, 64 words to a row. The word 0x5123 is tile 0x2123 in
// colour 5.
void fg_info(int col, int row) {
    const uint16_t w = get_word(splash_videoram, VIDEO_BYTES, 2u * (64u * row + col));
    set_tile(0, (w & 0xFFFu) | 0x2000, w >> 12, 0);
}
// This map follows at 0x1000, 32 words to a row, with the flips in the two lowest bits: 0x3006 is
// tile 0xC01 in colour 3, flipped in x.
void bg_info(int col, int row) {
    const uint16_t w = get_word(splash_videoram, VIDEO_BYTES, 0x1000 + 2u * (32u * row + col));
    set_tile(1, ((w >> 2) & 0x3FFu) | 0xC00, w >> 12, ((w & 2) ? TILE_FLIPX : 0) | ((w & 1) ? TILE_FLIPY : 0));
}

}  // namespace

uint32_t splash_pixelram_r(uint32_t offset) { return get_word(splash_pixelram, PIXEL_BYTES, offset); }

void splash_pixelram_w(uint32_t offset, uint32_t data) {
    // This bound also keeps y below within the bitmap's 256 lines.
    if (offset + 2 > PIXEL_BYTES || !splash_pixelram) return;
    const uint16_t w = put_word(splash_pixelram, PIXEL_BYTES, offset, data);
    const int x = static_cast<int>((offset / 2) & 0x1FF) - 9, y = static_cast<int>(offset / 1024);
    if (x < 0 || !pixel_bitmap || !Machine->pens) return;
    // The bitmap's 256 colours start at 768; the word's high byte does not affect the pixel.
    const int colour = 768 + (w & 0xFF);
    if (colour < Machine->drv->total_colors) pixel_plot_current(pixel_bitmap, x, y, Machine->pens[colour]);
}

uint32_t splash_videoram_r(uint32_t offset) { return get_word(splash_videoram, VIDEO_BYTES, offset); }

void splash_videoram_w(uint32_t offset, uint32_t data) {
    if (offset + 2 > VIDEO_BYTES || !splash_videoram) return;
    put_word(splash_videoram, VIDEO_BYTES, offset, data);
    // Flags only the tile whose word was written: offset 0x1042 is word 33 of this map, column 1,
    // row 1.
    if (offset >= 0x1000) {
        const int n = static_cast<int>((offset - 0x1000) / 2);
        if (bg_map) tilemap_invalidate_tile(bg_map, n & 31, n >> 5);
    } else {
        const int n = static_cast<int>(offset / 2);
        if (fg_map) tilemap_invalidate_tile(fg_map, n & 63, n >> 6);
    }
}

void splash_sh_irqtrigger_w(uint32_t, uint32_t data) {
    if (data & 0x00FF0000) return;  // the low byte not written
    // The latch is filled before the interrupt so that the sound CPU finds the new command when it
    // responds.
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, 0xFF);
}

void splash_palette_ram_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset + 2 > 0x1000) return;
    const uint16_t w = put_word(palette_ram, 0x1000, offset, data);
    // Takes four bits per component and scales by 17, so 15 reaches 255: the word 0x4000 gives red
    // 8 * 17 = 136 and no green or blue.
    auto c = [&](int shift) { return static_cast<uint8_t>(((w >> shift) & 15) * 17); };
    palette_change_color(static_cast<int>(offset / 2), c(11), c(6), c(1));
}

int32_t splash_vh_start() {
    fg_map = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    bg_map = tilemap_new(bg_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    pixel_bitmap = host_bitmap_alloc(512, 256, depth);
    if (!fg_map || !bg_map || !pixel_bitmap) {
        splash_vh_stop();
        return 1;
    }
    // Pen 0 is see-through in both maps, so the layers beneath show in the gaps.
    fg_map->transparent_pen = 0;
    bg_map->transparent_pen = 0;
    tilemap_change_scrollx(fg_map, 0, 4);
    return 0;
}

void splash_vh_stop() {
    host_bitmap_free(pixel_bitmap);
    pixel_bitmap = nullptr;
    fg_map = bg_map = nullptr;  // the tilemap system frees its maps
}

void splash_video_update(Bitmap* bitmap, int32_t) {
    if (!fg_map || !bg_map) return;
    // The first register word scrolls the 8x8 map, the second the 16x16 one; without registers
    // both scrolls are 0.
    tilemap_change_scrolly(fg_map, 0, get_word(splash_vregs, splash_vregs ? 4 : 0, 0));
    tilemap_change_scrolly(bg_map, 0, get_word(splash_vregs, splash_vregs ? 4 : 0, 2));
    tilemap_fetch_tiles(nullptr);
    // Tile pixels already rendered used the old pens, so they must be invalidated before the paint
    // step.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    const ClipRect& visible = Machine->drv->visible_area;
    // The pixel bitmap goes first because its opaque copy would cover anything drawn earlier.
    if (pixel_bitmap) bitmap_blit(bitmap, pixel_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    tilemap_copy_to_bitmap(bitmap, bg_map, 0);
    const GraphicsSet* g = Machine->gfx[1];
    if (g && g->total_elements > 0) {
        for (uint32_t n = 0; n < 256; n++) {
            const uint16_t w0 = get_word(splash_spriteram, SPRITE_BYTES, 8 * n),
                           w1 = get_word(splash_spriteram, SPRITE_BYTES, 8 * n + 2),
                           w2 = get_word(splash_spriteram, SPRITE_BYTES, 8 * n + 4),
                           w3 = get_word(splash_spriteram, SPRITE_BYTES, 8 * n + 6),
                           extra = get_word(splash_spriteram, SPRITE_BYTES, 0x800 + 8 * n);
            // The code's high four bits come from the fourth word: w3 = 0x42 and w0 = 0x31 give
            // 0x231, and bit 6 of w3 flips it in x.
            const uint32_t code = ((w3 & 0x0Fu) << 8 | (w0 & 0xFFu)) % uint32_t(g->total_elements);
            // A parallel table 0x800 bytes further on supplies the ninth x bit and the colour: w2
            // = 0x10 with extra = 0x8300 gives x = 16 + 256 - 8 = 264 and colour 16 + 3 = 19.
            const int x = (w2 & 0xFF) + ((extra & 0x8000) ? 256 : 0) - 8, y = 240 - (w1 & 0xFF);
            drawgfx(bitmap, g, code, 16 + ((extra >> 8) & 0x0F), (w3 >> 6) & 1, (w3 >> 7) & 1, x, y, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }
    // Copied last, so the 8x8 tiles cover the sprites.
    tilemap_copy_to_bitmap(bitmap, fg_map, 0);
}
