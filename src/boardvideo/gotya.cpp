/*
 * Keeps the playfield in a cache bitmap, redraws just its dirty cells, and builds each frame by
 * copying that bitmap with a scroll, then drawing sprites and finally the status columns on top.
 * Control writes only store state for the next update, except that a flip change marks the
 * playfield dirty, because cached tiles are already flipped. The video start must succeed first,
 * as it provides the flags and the cache; the update draws nothing while a buffer is missing.
 */
#include "boardvideo/gotya.h"

#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

GotyaState gotya;
uint8_t* gotya_scroll = nullptr;
uint8_t* gotya_foreground = nullptr;
uint8_t* gotya_spriteram = nullptr;

void gotya_reset_for_test() { gotya = GotyaState{}; }

void gotya_video_control_w(uint32_t, uint32_t data) {
    gotya.scroll_bit_8 = data & 1;
    const uint8_t flip = (data >> 1) & 1;
    // The old flip is read back from last_control, so that field may be overwritten only after
    // this test.
    if (flip != ((gotya.last_control >> 1) & 1) && video_dirty_cells && videoram_size > 0)
        std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
    gotya.flip = flip;
    gotya.last_control = static_cast<uint8_t>(data);
}

void gotya_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 8; i++) {
        // Bits 0-2 are red, 3-5 green and 6-7 blue. The byte 0xC7 gives red 255, green 0 and blue
        // 222, the highest blue that two bits can reach.
        const uint8_t v = prom[i];
        palette[3 * i + 0] = static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((v >> 3) & 1) + 71 * ((v >> 4) & 1) + 151 * ((v >> 5) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((v >> 6) & 1) + 151 * ((v >> 7) & 1));
    }
    for (int i = 0; i < 64; i++) colortable[i] = prom[0x20 + i] & 7;
}

// One dirty flag per video RAM byte and a playfield 512 pixels wide; the
// generic stop frees both.
int32_t gotya_vh_start() { return generic_vh_start_sized(512, Machine->drv->screen_height); }

void gotya_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !gotya_scroll || !gotya_foreground ||
        !gotya_spriteram)
        return;
    const ClipRect* clip = &Machine->drv->visible_area;
    const int f = gotya.flip;
    const GraphicsSet* tiles = Machine->gfx[0];
    const GraphicsSet* sprites = Machine->gfx[1];
    if (!tiles || !sprites) return;
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int e = i & 31, r = (i >> 5) & 31;
        // The first 1024 cells form the right half of the cache. Cell 0 goes to (504, 248), or to
        // (256, 0) when flipped; cell 1024 goes to (248, 248).
        const int x = ((i < 1024 ? 32 : 0) + (f ? e : 31 - e)) * 8, y = (f ? r : 31 - r) * 8;
        drawgfx(video_temp_bitmap, tiles, videoram[i], colorram[i] & 0x0F, f, f, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        gotya.cells_drawn++;
    }
    // A low byte of 32 with bit 8 set scrolls by 32 + 256 + 16 = 304 pixels.
    const int scroll = *gotya_scroll + 256 * gotya.scroll_bit_8 + 16;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scroll, 0, nullptr, clip, TRANSPARENCY_OPAQUE, 0);

    // Each sprite has y and attribute at k and k + 1, x and colour 16 bytes further on. X counts
    // from the right: 16 gives 240, and attribute bit 0 adds 256.
    for (int k = 2; k <= 12; k += 2) {
        const uint8_t a = gotya_spriteram[k + 1], x0 = gotya_spriteram[k + 16], y0 = gotya_spriteram[k];
        drawgfx(bitmap, sprites, a >> 2, gotya_spriteram[k + 17] & 0x0F, f, f, 256 * (a & 1) + 256 - x0,
                f ? 240 - y0 : y0, clip, TRANSPARENCY_ONE_PEN, 0);
    }

    // Pairs of screen column and byte column in the status RAM; a tile's colour lies 16 bytes
    // after its code. When flipped, screen column 0 becomes 35, at x 280.
    static constexpr int columns[6][2] = {{0, 1}, {1, 0}, {2, 2}, {33, 13}, {35, 14}, {34, 15}};
    for (const auto& c : columns) {
        const int m = c[0], b = c[1];
        for (int n = 29; n >= 0; n--) {
            const uint8_t* cell = gotya_foreground + 32 * n + b;
            drawgfx(bitmap, tiles, cell[0], cell[16] & 0x0F, f, f, (f ? 35 - m : m) * 8, (f ? n : 31 - n) * 8, clip,
                    TRANSPARENCY_OPAQUE, 0);
        }
    }
}
