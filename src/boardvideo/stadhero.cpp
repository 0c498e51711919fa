// Stadium Hero video.
#include "boardvideo/stadhero.h"

#include <cstring>
#include <new>

#include "boardvideo/decospr.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/word_ram.h"

// Builds each frame in a fixed order: mark the pens in use, refresh the cached playfield bitmap,
// copy it scrolled, draw the sprites, then the text on top. The RAM handlers feed this, but only
// playfield writes leave a dirty flag, since text is read afresh from its RAM every frame. A
// palette change flags every playfield cell, because the cached bitmap holds finished pen values.
// stadhero_video_start has to succeed before there is a playfield to draw.
uint8_t* stadhero_pf1_data = nullptr;
uint8_t* stadhero_pf2_data = nullptr;
uint16_t stadhero_pf2_control_0[4], stadhero_pf2_control_1[4];

namespace {

constexpr uint32_t PF1_BYTES = 0x800;   // 1,024 cells
constexpr uint32_t PF2_BYTES = 0x2000;  // 4,096 cells
constexpr uint32_t SPRITE_BYTES = 0x800;
constexpr int TEXT_COLOURS = 0, TILE_COLOURS = 512, SPRITE_COLOURS = 256;

Bitmap* pf2_bitmap = nullptr;
// One flag per byte of playfield RAM; pf2_update tests and clears just the even offsets, one for
// each 16-bit cell.
uint8_t* pf2_dirty = nullptr;

// Bit mask of the pens a tile uses. A missing or empty set gives 0, so nothing is marked; a set
// without usage data gives all ones, so no pen is missed. Codes past the end wrap.
uint32_t usage(const GraphicsSet* g, uint32_t code) {
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] : ~0u;
}

constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;

// Pens 0-7 of each colour code in use: pen 0 gets `pen0`, the others USED.
void mark(int first, const uint32_t (&masks)[16], uint8_t pen0) {
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++) {
        if (!masks[c]) continue;
        for (int p = 0; p < 8; p++) {
            const int colour = first + 8 * c + p;
            if (colour >= total) break;
            // Once a colour code is in use, its pen 0 takes the caller's flag whether or not mask
            // bit 0 is set.
            if (p == 0) colors_in_use[colour] |= pen0;
            else if (masks[c] & (1u << p)) colors_in_use[colour] |= USED;
        }
    }
}

void mark_colours() {
    palette_reset_used_colors();
    if (colors_in_use) {
        uint32_t text[16] = {}, tiles[16] = {};
        for (uint32_t o = 0; o < PF1_BYTES; o += 2) {
            const uint16_t w = word_ram_get(stadhero_pf1_data, PF1_BYTES, o);
            text[w >> 12] |= usage(Machine->gfx[0], w & 0x0FFFu);
        }
        for (uint32_t o = 0; o < PF2_BYTES; o += 2) {
            const uint16_t w = word_ram_get(stadhero_pf2_data, PF2_BYTES, o);
            tiles[w >> 12] |= usage(Machine->gfx[1], w & 0x0FFFu);
        }
        // draw_text treats pen 0 as transparent, so that pen is marked as such.
        mark(TEXT_COLOURS, text, USED | COLOR_USE_TRANSPARENT);
        // Every tile pen in use counts, pen 0 included.
        for (int c = 0; c < 16; c++)
            if (tiles[c] & 1u) colors_in_use[TILE_COLOURS + 8 * c] |= USED;
        // The flag 0 leaves pen 0 as the loop above set it.
        mark(TILE_COLOURS, tiles, 0);
        const size_t sprite_bytes = spriteram && spriteram_size >= static_cast<int32_t>(SPRITE_BYTES) ? SPRITE_BYTES : 0;
        deco_mark_sprite_colours(Machine->gfx[2], deco_sprites_stadhero, spriteram, sprite_bytes, SPRITE_COLOURS, true,
                                 0);
    }
    // Pens may have moved, so cells already drawn hold stale values and all have to be redrawn.
    if (palette_apply_changes() && pf2_dirty) std::memset(pf2_dirty, 1, PF2_BYTES);
}

void pf2_update() {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g || !pf2_bitmap || !pf2_dirty) return;
    for (int p = 0; p < 16; p++) {
        for (int k = 0; k < 256; k++) {
            // Pages run down first, then right. Offset 0xA22 is page 5, cell 17: the page starts
            // at (256, 256) and the cell lands at (272, 272).
            const uint32_t offset = 2u * static_cast<uint32_t>(p * 256 + k);
            if (!pf2_dirty[offset]) continue;
            pf2_dirty[offset] = 0;
            const uint16_t w = word_ram_get(stadhero_pf2_data, PF2_BYTES, offset);
            drawgfx(pf2_bitmap, g, w & 0x0FFFu, w >> 12, 0, 0, 256 * (p / 4) + 16 * (k % 16), 256 * (p % 4) + 16 * (k / 16),
                    nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
}

void draw_text(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    for (int n = 1023; n >= 0; n--) {
        const uint16_t w = word_ram_get(stadhero_pf1_data, PF1_BYTES, 2u * static_cast<uint32_t>(n));
        // A zero word is taken as a blank cell and never drawn.
        if (w == 0) continue;
        drawgfx(bitmap, g, w & 0x0FFFu, w >> 12, 0, 0, 8 * (n % 32), 8 * (n / 32), &Machine->drv->visible_area,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void stadhero_pf1_data_w(uint32_t offset, uint32_t data) { word_ram_put(stadhero_pf1_data, PF1_BYTES, offset, data); }
uint32_t stadhero_pf1_data_r(uint32_t offset) { return word_ram_get(stadhero_pf1_data, PF1_BYTES, offset); }

void stadhero_pf2_data_w(uint32_t offset, uint32_t data) {
    // The flag goes on the even offset, the one pf2_update looks at, whichever byte of the word
    // was addressed.
    if (word_ram_put(stadhero_pf2_data, PF2_BYTES, offset, data) && pf2_dirty) pf2_dirty[offset & ~1u] = 1;
}
uint32_t stadhero_pf2_data_r(uint32_t offset) { return word_ram_get(stadhero_pf2_data, PF2_BYTES, offset); }

void stadhero_pf2_control_0_w(uint32_t offset, uint32_t data) {
    // Four words, repeating every 8 bytes: offset 10 reaches word 1.
    word_keep_mask(stadhero_pf2_control_0[(offset / 2) & 3], data);
}
void stadhero_pf2_control_1_w(uint32_t offset, uint32_t data) {
    word_keep_mask(stadhero_pf2_control_1[(offset / 2) & 3], data);
}

void stadhero_spriteram_mirror_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    // The whole word has to fit: 0x7FE is the last offset in the 0x800 bytes.
    if (!spriteram || offset + 2 > SPRITE_BYTES || spriteram_size < static_cast<int32_t>(SPRITE_BYTES)) return;
    const uint16_t w = static_cast<uint16_t>(data);
    std::memcpy(spriteram + offset, &w, 2);
}

int32_t stadhero_video_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    pf2_bitmap = host_bitmap_alloc(1024, 1024, depth);
    if (!pf2_bitmap) return 1;
    pf2_dirty = new (std::nothrow) uint8_t[PF2_BYTES];
    if (!pf2_dirty) {
        host_bitmap_free(pf2_bitmap);
        pf2_bitmap = nullptr;
        return 1;
    }
    // Every cell starts dirty, so the first frame fills the whole bitmap.
    std::memset(pf2_dirty, 1, PF2_BYTES);
    return 0;
}

void stadhero_video_stop() {
    if (pf2_bitmap) host_bitmap_free(pf2_bitmap);
    pf2_bitmap = nullptr;
    delete[] pf2_dirty;
    pf2_dirty = nullptr;
}

void stadhero_draw_screen(Bitmap* bitmap, int32_t) {
    mark_colours();
    pf2_update();
    // Words 0 and 1 are the x and y scroll, negated because a larger value moves the picture left
    // or up: 16 becomes -16.
    int sx = -static_cast<int>(stadhero_pf2_control_1[0]), sy = -static_cast<int>(stadhero_pf2_control_1[1]);
    // The copy is opaque, so it has to come before the sprites and text.
    bitmap_blit_scrolled(bitmap, pf2_bitmap, 1, &sx, 1, &sy, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    const size_t sprite_bytes = spriteram && spriteram_size >= static_cast<int32_t>(SPRITE_BYTES) ? SPRITE_BYTES : 0;
    deco_draw_sprites(bitmap, Machine->gfx[2], deco_sprites_stadhero, spriteram, sprite_bytes, DecoSpritePass{}, false);
    draw_text(bitmap);
}

const Bitmap* stadhero_pf2_bitmap() { return pf2_bitmap; }

void stadhero_video_reset_state() {
    std::memset(stadhero_pf2_control_0, 0, sizeof stadhero_pf2_control_0);
    std::memset(stadhero_pf2_control_1, 0, sizeof stadhero_pf2_control_1);
}
