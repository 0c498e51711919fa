// The Gals Panic board's video. Colours 0-1023 come from the palette RAM;
// colours 1024 and up are the 32,768 15-bit colours, so a background word w
// shows colour 1024 + (w >> 1), the colour a palette word w would give.
#include "boardvideo/galpanic.h"

#include <algorithm>
#include <cstring>

#include "core/machine.h"
#include "core/video_services.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/word_ram.h"

// Keeps a 256 x 256 direct-colour background, a foreground of pens and a list of sprites, and
// composes them. A background write goes to RAM and at once into video_temp_bitmap, while
// foreground and sprite writes wait in RAM until the update reads them. The update copies that
// bitmap, then paints the foreground and the sprites over it. The palette init must have filled
// the fixed colours for background words to show theirs.
uint8_t* galpanic_fgvideoram = nullptr;
int32_t galpanic_fgvideoram_size = 0;
uint8_t* galpanic_bgvideoram = nullptr;

namespace {

constexpr uint32_t LAYER_BYTES = 0x20000, PALETTE_BYTES = 0x800, SPRITE_BYTES = 0x4800;
constexpr uint32_t DIRECT_BASE = 1024, TOTAL_PENS = DIRECT_BASE + 32768;

// A size of zero or less falls back to the cap, as does a larger one: 0 with cap 0x20000 gives
// 0x20000.
uint32_t bounded(int32_t size, uint32_t most) { return size > 0 && uint32_t(size) < most ? uint32_t(size) : most; }

uint32_t fg_bytes() { return bounded(galpanic_fgvideoram_size, LAYER_BYTES); }
uint32_t sprite_bytes() { return bounded(spriteram_size, SPRITE_BYTES); }

// Repeats the top bits at the bottom so the full range is reached: 31 becomes 255 and 16 becomes
// 132.
uint8_t widen(uint32_t v) { return uint8_t((v << 3) | (v >> 2)); }

}  // namespace

uint32_t galpanic_fgvideoram_r(uint32_t offset) { return word_ram_get(galpanic_fgvideoram, fg_bytes(), offset); }
void galpanic_fgvideoram_w(uint32_t offset, uint32_t data) { word_ram_write(galpanic_fgvideoram, fg_bytes(), offset, data); }

uint32_t galpanic_bgvideoram_r(uint32_t offset) { return word_ram_get(galpanic_bgvideoram, LAYER_BYTES, offset); }

void galpanic_bgvideoram_w(uint32_t offset, uint32_t data) {
    const int32_t w = word_ram_write(galpanic_bgvideoram, LAYER_BYTES, offset, data);
    if (w < 0 || !video_temp_bitmap || !Machine->pens) return;
    // Byte offset 0x20A is word 0x105, so x 5, y 1. Word 0xFFFF picks pen 33791, the last one.
    const uint32_t i = offset / 2;
    pixel_plot_current(video_temp_bitmap, int(i & 0xFF), int(i >> 8), Machine->pens[DIRECT_BASE + (uint32_t(w) >> 1)]);
}

uint32_t galpanic_palette_ram_r(uint32_t offset) { return word_ram_get(palette_ram, PALETTE_BYTES, offset); }

void galpanic_palette_ram_w(uint32_t offset, uint32_t data) {
    const int32_t w = word_ram_write(palette_ram, PALETTE_BYTES, offset, data);
    if (w < 0) return;
    // Green sits in bits 11-15, red in 6-10 and blue in 1-5, so 0x07C0 is pure red.
    palette_change_color(int(offset / 2), widen((uint32_t(w) >> 6) & 31), widen((uint32_t(w) >> 11) & 31),
                         widen((uint32_t(w) >> 1) & 31));
}

uint32_t galpanic_spriteram_r(uint32_t offset) { return word_ram_get(spriteram, sprite_bytes(), offset); }
void galpanic_spriteram_w(uint32_t offset, uint32_t data) { word_ram_write(spriteram, sprite_bytes(), offset, data); }

// The index is a colour word already shifted right by one, so the fields sit one bit lower than in
// galpanic_palette_ram_w. The first 1024 entries are left to the palette RAM.
void galpanic_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    uint8_t* p = palette + 3 * DIRECT_BASE;
    for (uint32_t i = 0; i < 32768; i++) {
        *p++ = widen((i >> 5) & 31);
        *p++ = widen((i >> 10) & 31);
        *p++ = widen(i & 31);
    }
}

void galpanic_video_update(Bitmap* bitmap, int32_t) {
    palette_apply_changes();
    const ClipRect* visible = &Machine->drv->visible_area;
    if (video_temp_bitmap) bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, visible, TRANSPARENCY_OPAQUE, 0);
    const uint16_t* pens = Machine->pens;
    if (!pens) return;

    // Foreground: every non-zero word is a pen; a word past the pens is not
    // drawn. Rows outside the visible area are never shown, so not drawn.
    const uint32_t fg_words = galpanic_fgvideoram ? fg_bytes() / 2 : 0;
    // Negative bounds are raised to 0 before the unsigned cast, which would otherwise make them
    // huge indexes; min_y 16 starts at word 4096.
    const uint32_t first = uint32_t(std::max(visible->min_y, 0)) * 256;
    const uint32_t end = std::min(fg_words, uint32_t(std::max(visible->max_y + 1, 0)) * 256);
    for (uint32_t i = first; i < end; i++) {
        uint16_t w;
        std::memcpy(&w, galpanic_fgvideoram + 2 * i, 2);
        if (w == 0 || w >= TOTAL_PENS) continue;
        pixel_plot_current(bitmap, int(i & 0xFF), int(i >> 8), pens[w]);
    }

    const GraphicsSet* g = Machine->gfx[0];
    if (!g || !spriteram) return;
    int x = 0, y = 0;
    for (uint32_t o = 0; o + 16 <= sprite_bytes(); o += 16) {
        const uint16_t attr = word_ram_get(spriteram, sprite_bytes(), o + 6);
        const uint16_t w7 = word_ram_get(spriteram, sprite_bytes(), o + 14);
        int sx = word_ram_get(spriteram, sprite_bytes(), o + 8) - ((attr & 1) ? 256 : 0);
        int sy = word_ram_get(spriteram, sprite_bytes(), o + 10) + ((attr & 2) ? 256 : 0);
        // Bit 2 makes the position relative to the preceding sprite: after one at 100, 80, an
        // offset of 16, 0 lands at 116, 80.
        if (attr & 4) {
            sx += x;
            sy += y;
        }
        // Saved without the 16-line shift applied at the draw, so chained sprites do not
        // accumulate it.
        x = sx;
        y = sy;
        const uint32_t code = word_ram_get(spriteram, sprite_bytes(), o + 12) + 256u * (w7 & 0x1F);
        drawgfx(bitmap, g, code, (attr >> 4) & 0xF, (w7 >> 7) & 1, (w7 >> 6) & 1, sx, sy - 16, visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
