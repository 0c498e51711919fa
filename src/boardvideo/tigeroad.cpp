// Tiger Road board video.
#include "boardvideo/tigeroad.h"

#include <algorithm>
#include <cstring>

#include "core/machine.h"
#include "core/romload.h"
#include "core/video_services.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

// Register writes latch flip, background bank and scroll in these globals, and each frame is drawn
// from them, the map ROM, the sprite RAM and the text RAM, with nothing cached in between. The two
// background passes share one walk over the map and differ in the pens they leave out. Flip is
// handled inside each layer, which mirrors both the positions and the tile flips, so a change of
// geometry belongs in both branches.
int32_t tigeroad_flip = 0;
int32_t tigeroad_bg_bank = 0;
uint16_t tigeroad_scroll[2] = {0, 0};

namespace {
uint16_t get_word(const uint8_t* base, int32_t size, uint32_t offset) {
    // Both bytes must lie inside the RAM, or the word reads as 0.
    if (!base || size < 0 || offset + 2 > uint32_t(size)) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}
}  // namespace

// Only a write that reaches the upper byte counts.
void tigeroad_videoctrl_w(uint32_t, uint32_t data) {
    // The high half of data marks the bits to keep, as tigeroad_scroll_w applies it; a kept bit in
    // the upper byte means the write missed it.
    if ((data >> 16) & 0xFF00) return;
    const uint32_t h = (data >> 8) & 0xFF;
    tigeroad_flip = (h >> 1) & 1;
    tigeroad_bg_bank = (h >> 2) & 1;
    coin_meter_w(0, h & 0x40);
    coin_meter_w(1, h & 0x80);
}

void tigeroad_scroll_w(uint32_t offset, uint32_t data) {
    uint16_t& w = tigeroad_scroll[(offset >> 1) & 1];
    // Kept bits come from the old value: 0x1234 with data 0xFF000056 becomes 0x1256.
    w = static_cast<uint16_t>((w & (data >> 16)) | (data & 0xFFFF));
}

// The map holds blocks of 8 x 8 tiles (128 bytes each, 16 block columns
// per block row); map rows go up the screen.
void tigeroad_draw_background(Bitmap* bitmap, int pass) {
    const uint8_t* map = memory_region_base(MEMREGION_GFX4);
    const int64_t map_size = memory_region_size(MEMREGION_GFX4);
    if (!map) return;
    const GraphicsSet* gfx = Machine->gfx[1];
    const ClipRect* clip = &Machine->drv->visible_area;
    const int sx = tigeroad_scroll[0], sy = tigeroad_scroll[1];
    int mr = (sy >> 5) & 127;
    // Rows start at the bottom and climb as mr rises: sy 40 gives mr 1 at y0 232, then mr 2 at
    // 200. A tile at -31 still shows one line.
    for (int y0 = 224 + (sy & 31); y0 >= -31; y0 -= 32, mr = (mr + 1) & 127) {
        int d = (sx >> 5) & 127;
        for (int x0 = -(sx & 31); x0 < 256; x0 += 32, d = (d + 1) & 127) {
            // Tile within the block first, then the block: d 10 and mr 9 give 16 + 4 + 128 + 2048
            // = 2196.
            const uint32_t offset = ((mr & 7) << 4) + ((d & 7) << 1) + ((d >> 3) << 7) + (mr >> 3) * 2048u;
            if (int64_t(offset) + 1 >= map_size) continue;
            const uint8_t a = map[offset + 1];
            const bool upper = (a & 0x10) != 0;
            if (pass == 1 && !upper) continue;
            // Set bits are the pens left out. An upper tile shows pens 0-8 in pass 0 and 9-15 in
            // pass 1; other tiles are drawn whole in pass 0.
            const uint32_t mask = upper ? (pass == 0 ? 0xFE00 : 0x01FF) : 0;
            const uint32_t element = 1024u * uint32_t(tigeroad_bg_bank) + map[offset] + 256u * (a >> 6);
            const int flipx = (a >> 5) & 1;
            if (!tigeroad_flip)
                drawgfx(bitmap, gfx, element, a & 0x0F, flipx, 0, x0, y0, clip, TRANSPARENCY_PEN_MASK, mask);
            else
                drawgfx(bitmap, gfx, element, a & 0x0F, !flipx, 1, 224 - x0, 224 - y0, clip, TRANSPARENCY_PEN_MASK,
                        mask);
        }
    }
}

void tigeroad_draw_sprites(Bitmap* bitmap, const ClipRect* clip) {
    const GraphicsSet* gfx = Machine->gfx[2];
    const int records = spriteram && spriteram_size > 0 ? spriteram_size / 8 : 0;
    for (int i = records - 1; i >= 0; i--) {
        const uint32_t o = 8u * uint32_t(i);
        const uint16_t code = get_word(spriteram, spriteram_size, o) & 0xFFF;
        // This code marks an empty record; the walk goes on, as later ones may be in use.
        if (code == 0xFFF) continue;
        const uint16_t attr = get_word(spriteram, spriteram_size, o + 2);
        int y = get_word(spriteram, spriteram_size, o + 4) & 0x1FF;
        int x = get_word(spriteram, spriteram_size, o + 6) & 0x1FF;
        // Nine-bit positions wrap so that sprites can slide in from the left or bottom edge: 500
        // becomes -12, while 256 stays as it is.
        if (y >= 257) y -= 512;
        if (x >= 257) x -= 512;
        const uint32_t colour = (attr >> 2) & 0x0F;
        const int flipx = (attr >> 1) & 1, flipy = attr & 1;
        if (!tigeroad_flip)
            drawgfx(bitmap, gfx, code, colour, flipx, flipy, x, 240 - y, clip, TRANSPARENCY_ONE_PEN, 15);
        else
            drawgfx(bitmap, gfx, code, colour, !flipx, !flipy, 240 - x, y, clip, TRANSPARENCY_ONE_PEN, 15);
    }
}

void tigeroad_draw_text(Bitmap* bitmap) {
    const GraphicsSet* gfx = Machine->gfx[0];
    const ClipRect* clip = &Machine->drv->visible_area;
    const int words = videoram && videoram_size > 0 ? std::min(videoram_size / 2, 1024) : 0;
    for (int i = 0; i < words; i++) {
        const uint16_t w = get_word(videoram, videoram_size, 2u * uint32_t(i));
        // Bits 14-15 count 256s and bit 13 adds 1,024: 0x6041 gives 65 + 256 + 1024 = 1345.
        const uint32_t element = (w & 0xFFu) + 256u * (w >> 14) + ((w & 0x2000) ? 1024u : 0u);
        const uint32_t colour = (w >> 8) & 0x0F;
        const int col = i % 32, row = i / 32;
        const int flipy = (w >> 12) & 1;
        if (!tigeroad_flip)
            drawgfx(bitmap, gfx, element, colour, 0, flipy, 8 * col, 8 * row, clip, TRANSPARENCY_ONE_PEN, 3);
        else
            drawgfx(bitmap, gfx, element, colour, 1, !flipy, 8 * (31 - col), 8 * (31 - row), clip,
                    TRANSPARENCY_ONE_PEN, 3);
    }
}

void tigeroad_draw_screen(Bitmap* bitmap, int32_t) {
    // Colour changes are applied before the first layer is drawn.
    palette_apply_changes();
    tigeroad_draw_background(bitmap, 0);
    tigeroad_draw_sprites(bitmap, &Machine->drv->visible_area);
    tigeroad_draw_background(bitmap, 1);
    tigeroad_draw_text(bitmap);
}

void tigeroad_video_reset_persistent_state() {
    tigeroad_flip = tigeroad_bg_bank = 0;
    tigeroad_scroll[0] = tigeroad_scroll[1] = 0;
}
