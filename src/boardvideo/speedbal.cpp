/*
 * Keeps two cached layers in step with the board's RAM and composes each frame from them. A write
 * handler stores its byte and flags the cell; the update redraws just the flagged cells, then lays
 * down background, characters and sprites in that order. Before drawing, it marks the pens the
 * three layers can show, because applying the palette may flag every cell again. speedbal_vh_start
 * has to succeed before the update draws anything, and after speedbal_vh_stop the update returns
 * at once.
 */
#include "boardvideo/speedbal.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t* speedbal_sharedram = nullptr;
uint8_t* speedbal_background_videoram = nullptr;
int32_t speedbal_background_videoram_size = 0;
uint8_t* speedbal_foreground_videoram = nullptr;
int32_t speedbal_foreground_videoram_size = 0;
uint32_t speedbal_tiles_drawn = 0, speedbal_chars_drawn = 0;

namespace {

// Two bytes describe a cell, so the byte sizes are halved: 256 background cells and 1,024
// character cells.
constexpr int BG_CELLS = 0x200 / 2, FG_CELLS = 0x800 / 2;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

uint8_t* bg_dirty = nullptr;
uint8_t* fg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;
Bitmap* fg_bitmap = nullptr;

// Also cleans up after a start that failed halfway: pointers may be null, and each is cleared so a
// second call frees nothing twice.
void release() {
    std::free(bg_dirty), bg_dirty = nullptr;
    std::free(fg_dirty), fg_dirty = nullptr;
    if (bg_bitmap) host_bitmap_free(bg_bitmap), bg_bitmap = nullptr;
    if (fg_bitmap) host_bitmap_free(fg_bitmap), fg_bitmap = nullptr;
}

// Bit p of the result means pen p occurs in the element. A missing set uses no pens; one without a
// usage table counts as using all 16.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : 0xFFFFu;
}

// The used pens of each colour code of a set, marked from `base`.
void mark(int base, const uint32_t (&pens)[16], bool pen0_transparent) {
    const int total = Machine->drv->total_colors;
    for (int k = 0; k < 16; k++)
        for (int p = 0; p < 16; p++)
            if ((pens[k] >> p & 1) && base + 16 * k + p < total)
                colors_in_use[base + 16 * k + p] = (p == 0 && pen0_transparent) ? USED_TRANSPARENT : USED;
}

// The first byte holds the low code bits in reverse order, and a clear bit 6 in the second adds
// 256: b1 0x01 with b2 0x00 gives 128 + 256 = 384.
uint32_t sprite_code(uint8_t b1, uint8_t b2) {
    uint32_t code = 0;
    for (int i = 0; i < 8; i++) code |= ((b1 >> i) & 1u) << (7 - i);
    return code + ((b2 & 0x40) ? 0 : 256);
}

// Attribute bits 4 and 5 become code bits 8 and 9: bytes 0x12, 0x30 give 0x12 + 0x300 = 0x312. The
// low nibble is the colour.
uint32_t cell_code(const uint8_t* ram, int n) { return ram[2 * n] + 16u * (ram[2 * n + 1] & 0x30); }

}  // namespace

// Inverts the region in place, so a second run over the same data would undo the first.
void speedbal_game_init() {
    uint8_t* r = memory_region_base(0x8B);
    const int32_t n = memory_region_size(0x8B);
    for (int32_t i = 0; r && i < n; i++) r[i] = static_cast<uint8_t>(~r[i]);
}

uint32_t speedbal_sharedram_r(uint32_t offset) {
    return speedbal_sharedram && offset < 0x400 ? speedbal_sharedram[offset] : 0xFF;
}
void speedbal_sharedram_w(uint32_t offset, uint32_t data) {
    if (speedbal_sharedram && offset < 0x400) speedbal_sharedram[offset] = static_cast<uint8_t>(data);
}

uint32_t speedbal_background_r(uint32_t offset) {
    return speedbal_background_videoram && offset < 0x200 ? speedbal_background_videoram[offset] : 0xFF;
}
void speedbal_background_w(uint32_t offset, uint32_t data) {
    if (!speedbal_background_videoram || offset >= 0x200) return;
    speedbal_background_videoram[offset] = static_cast<uint8_t>(data);
    // Both bytes of a cell share one flag, hence the halved offset.
    if (bg_dirty) bg_dirty[offset >> 1] = 1;
}
uint32_t speedbal_foreground_r(uint32_t offset) {
    return speedbal_foreground_videoram && offset < 0x800 ? speedbal_foreground_videoram[offset] : 0xFF;
}
void speedbal_foreground_w(uint32_t offset, uint32_t data) {
    if (!speedbal_foreground_videoram || offset >= 0x800) return;
    speedbal_foreground_videoram[offset] = static_cast<uint8_t>(data);
    if (fg_dirty) fg_dirty[offset >> 1] = 1;
}

int32_t speedbal_vh_start() {
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height, depth = Machine->color_depth;
    bg_dirty = static_cast<uint8_t*>(std::malloc(BG_CELLS));
    fg_dirty = static_cast<uint8_t*>(std::malloc(FG_CELLS));
    bg_bitmap = bg_dirty && fg_dirty ? host_bitmap_alloc(2 * w, 2 * h, depth) : nullptr;
    fg_bitmap = bg_bitmap ? host_bitmap_alloc(w, h, depth) : nullptr;
    // The allocations are chained, so a null last bitmap covers a failure at any step.
    if (!fg_bitmap) {
        release();
        return 1;
    }
    std::memset(bg_dirty, 1, BG_CELLS);
    std::memset(fg_dirty, 1, FG_CELLS);
    return 0;
}

void speedbal_vh_stop() { release(); }

void speedbal_video_update(Bitmap* bitmap, int32_t) {
    // A non-null background bitmap implies the other bitmap and both flag arrays, since start
    // keeps all four or none.
    if (!bg_bitmap || !speedbal_background_videoram || !speedbal_foreground_videoram || !spriteram) return;
    const GraphicsSet* chars = Machine->gfx[0];
    const GraphicsSet* tiles = Machine->gfx[1];
    const GraphicsSet* sprites = Machine->gfx[2];
    const uint8_t* bg = speedbal_background_videoram;
    const uint8_t* fg = speedbal_foreground_videoram;
    const int sprite_entries = (spriteram_size < 0x100 ? spriteram_size : 0x100) / 4;

    palette_reset_used_colors();
    // Sprites own colours 0-255, characters 256-511 and tiles 512-767. Pens are gathered per
    // colour code first, so each colour is marked once per layer.
    if (colors_in_use) {
        uint32_t pens[16] = {};
        for (int n = 0; n < BG_CELLS; n++) pens[bg[2 * n + 1] & 0x0F] |= usage(tiles, cell_code(bg, n));
        mark(512, pens, false);
        std::memset(pens, 0, sizeof pens);
        for (int n = 0; n < sprite_entries; n++) {
            const uint8_t* s = spriteram + 4 * n;
            pens[s[2] & 0x0F] |= usage(sprites, sprite_code(s[1], s[2]));
        }
        mark(0, pens, true);
        std::memset(pens, 0, sizeof pens);
        for (int n = 0; n < FG_CELLS; n++) pens[fg[2 * n + 1] & 0x0F] |= usage(chars, cell_code(fg, n));
        mark(256, pens, true);
    }
    // The cached pixels were drawn with the old pens, so both layers must be redrawn in full.
    if (palette_apply_changes()) {
        std::memset(bg_dirty, 1, BG_CELLS);
        std::memset(fg_dirty, 1, FG_CELLS);
    }

    const ClipRect* clip = &Machine->drv->visible_area;
    for (int n = 0; n < BG_CELLS; n++) {
        if (!bg_dirty[n]) continue;
        bg_dirty[n] = 0;
        // Cells run down a column, and columns run from right to left: cell 0 lands at (240, 0),
        // cell 17 at (224, 16).
        if (tiles)
            drawgfx(bg_bitmap, tiles, cell_code(bg, n), bg[2 * n + 1] & 0x0F, 0, 0, (15 - (n >> 4)) * 16, (n & 15) * 16,
                    nullptr, TRANSPARENCY_OPAQUE, 0);
        speedbal_tiles_drawn++;
    }
    bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_OPAQUE, 0);

    for (int n = 0; n < FG_CELLS; n++) {
        if (!fg_dirty[n]) continue;
        fg_dirty[n] = 0;
        if (chars)
            drawgfx(fg_bitmap, chars, cell_code(fg, n), fg[2 * n + 1] & 0x0F, 0, 0, (31 - (n >> 5)) * 8, (n & 31) * 8,
                    nullptr, TRANSPARENCY_OPAQUE, 0);
        speedbal_chars_drawn++;
    }
    // Characters were drawn opaque, pen 0 included; that pen was marked transparent above, and
    // this copy skips it.
    bitmap_blit(bitmap, fg_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_ONE_PEN, transparent_platform_pen);

    if (!sprites) return;
    for (int n = 0; n < sprite_entries; n++) {
        const uint8_t* s = spriteram + 4 * n;
        // Both coordinates count backwards: s[3] = 43 and s[0] = 39 place the sprite at (200,
        // 200).
        drawgfx(bitmap, sprites, sprite_code(s[1], s[2]), s[2] & 0x0F, 0, 0, 243 - s[3], 239 - s[0], clip,
                TRANSPARENCY_ONE_PEN, 0);
    }
}
