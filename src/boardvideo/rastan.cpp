// Rastan, Rainbow Islands and Jumping video: layer RAM with dirty cells,
// scroll and sprite-bank registers, colour marking and the three frames.
#include "boardvideo/rastan.h"

#include <cstring>
#include <new>

#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps each of two 64 x 64 cell layers as a 512 x 512 bitmap and composes them with sprites for
// three boards. All three frames take the same path: collect the pens used by cells and sprites,
// settle the palette, redraw the dirty cells, then copy layers and draw sprites in the board's own
// order. RAM writes flag changed cells, and a palette change flags them all. The scroll registers
// and sprite bank sit outside start and stop, so they outlive a restart.
uint8_t* rastan_videoram1 = nullptr;
int32_t rastan_videoram_size = 0;
uint8_t* rastan_videoram2 = nullptr;
uint8_t* rastan_spriteram = nullptr;
int32_t rastan_spriteram_size = 0;

namespace {

constexpr int CELLS = 4096;
// A cell is two words, attributes first and then the tile code.
constexpr int LAYER_BYTES = CELLS * 4;
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

uint8_t* dirty[2] = {nullptr, nullptr};
Bitmap* layer_bitmap[2] = {nullptr, nullptr};
uint16_t scrollx[2] = {0, 0};
uint16_t scrolly[2] = {0, 0};
int sprite_bank = 0;
int cells_redrawn = 0;
// One mask per colour code, bit p standing for pen p. The draw functions clear it at the start of
// a frame.
uint32_t pen_masks[128];

uint16_t load_word(const uint8_t* base, int32_t size, uint32_t offset) {
    // Null RAM or an offset past the end reads as 0. The sprite loops rely on this: they can visit
    // all 256 records of a smaller RAM, because code 0 is skipped.
    if (!base || offset + 2 > static_cast<uint32_t>(size)) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

uint16_t layer_word(int layer, uint32_t offset) {
    return load_word(layer ? rastan_videoram2 : rastan_videoram1, LAYER_BYTES, offset);
}
uint16_t sprite_word(uint32_t offset) { return load_word(rastan_spriteram, rastan_spriteram_size, offset); }

void layer_w(int layer, uint32_t offset, uint32_t data) {
    uint8_t* ram = layer ? rastan_videoram2 : rastan_videoram1;
    offset &= ~1u;
    if (!ram || offset + 2 > static_cast<uint32_t>(LAYER_BYTES)) return;
    const uint16_t old = load_word(ram, LAYER_BYTES, offset);
    // The upper half of data holds the bits to keep: 0xFF000012 over 0x3456 gives 0x3412.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return;
    std::memcpy(ram + offset, &now, 2);
    // Four bytes make a cell, so a change to either word flags the same one.
    if (dirty[layer]) dirty[layer][offset / 4] = 1;
}

void keep_mask_w(uint16_t* words, uint32_t offset, uint32_t data) {
    // Word 0 belongs to the first layer and word 1 to the second; writes beyond them are ignored.
    const uint32_t i = (offset & ~1u) / 2;
    if (i > 1) return;
    words[i] = static_cast<uint16_t>((words[i] & (data >> 16)) | (data & 0xFFFF));
}

uint32_t pen_usage(const GraphicsSet* set, uint32_t code) {
    if (!set || !set->pen_usage || set->total_elements <= 0) return 0;
    // Codes beyond the set wrap round, so the lookup stays inside the table.
    return set->pen_usage[code % static_cast<uint32_t>(set->total_elements)];
}

// How a board differs from Rastan.
struct Board {
    bool whole_word_codes;  // layer tile codes: the whole word (else bits 0-13)
    int transparent_pen;    // of the sprites and the layer-2 cells
    bool rainbow_marks;     // every used pen 3, then only pen T of colour 0 transparent
};
constexpr Board RASTAN{false, 0, false};
constexpr Board RAINBOW{false, 0, true};
constexpr Board JUMPING{true, 15, true};

uint32_t cell_code(const Board& b, uint16_t w) { return b.whole_word_codes ? w : (w & 0x3FFFu); }

void mark_layers(const Board& b) {
    const GraphicsSet* tiles = Machine->gfx[0];
    for (int layer = 0; layer < 2; layer++) {
        // Visits all cells and not just the dirty ones, since the masks are rebuilt from nothing
        // in each frame.
        for (int n = 0; n < CELLS; n++) {
            const uint16_t attr = layer_word(layer, 4 * n), code = layer_word(layer, 4 * n + 2);
            pen_masks[attr & 0x7F] |= pen_usage(tiles, cell_code(b, code));
        }
    }
}

// Turns the masks into palette marks, 16 entries per colour code: code 5 with mask 0x0009 marks
// entries 80 and 83. It must follow the marking of both cells and sprites, and precede
// redraw_layers.
void apply_marks(const Board& b) {
    if (colors_in_use) {
        for (int c = 0; c < 128; c++) {
            const uint32_t m = pen_masks[c];
            if (!m) continue;
            for (int p = 0; p < 16; p++)
                if (m & (1u << p)) colors_in_use[16 * c + p] = USED;
            // Rastan makes pen 0 of each used colour transparent, and this has to overwrite the
            // plain mark set just above.
            if (!b.rainbow_marks) colors_in_use[16 * c] = USED_TRANSPARENT;
        }
        if (b.rainbow_marks) colors_in_use[b.transparent_pen] = USED_TRANSPARENT;
    }
    // The layer bitmaps hold pens, so after a remap all cells of both layers are drawn again.
    if (palette_apply_changes()) {
        for (uint8_t* d : dirty)
            if (d) std::memset(d, 1, CELLS);
    }
}

void redraw_layers(const Board& b, bool layer2_over_tile0) {
    const GraphicsSet* tiles = Machine->gfx[0];
    cells_redrawn = 0;
    for (int layer = 0; layer < 2; layer++) {
        if (!dirty[layer] || !layer_bitmap[layer]) continue;
        const ClipRect whole{0, 511, 0, 511};
        for (int n = 0; n < CELLS; n++) {
            if (!dirty[layer][n]) continue;
            dirty[layer][n] = 0;
            cells_redrawn++;
            const uint16_t attr = layer_word(layer, 4 * n), code = layer_word(layer, 4 * n + 2);
            // Cell 130 is column 2, row 2, so it lands at x 16, y 16.
            const int x = 8 * (n % 64), y = 8 * (n / 64);
            const int fx = (attr >> 14) & 1, fy = (attr >> 15) & 1;
            if (layer == 1 && layer2_over_tile0) {
                // A transparent draw leaves some pixels untouched, and the cell's previous picture
                // would show through them. Tile 0 in colour 0 is laid down first to replace it.
                drawgfx(layer_bitmap[1], tiles, 0, 0, 0, 0, x, y, &whole, TRANSPARENCY_OPAQUE, 0);
                drawgfx(layer_bitmap[1], tiles, cell_code(b, code), attr & 0x7F, fx, fy, x, y, &whole,
                        TRANSPARENCY_ONE_PEN, static_cast<uint32_t>(b.transparent_pen));
            } else {
                drawgfx(layer_bitmap[layer], tiles, cell_code(b, code), attr & 0x7F, fx, fy, x, y, &whole,
                        TRANSPARENCY_OPAQUE, 0);
            }
        }
    }
}

void copy_layer(Bitmap* bitmap, int layer, int sx, int sy, bool transparent) {
    if (!layer_bitmap[layer]) return;
    // The transparent copy skips pixels equal to transparent_platform_pen, which is how the marks
    // made in apply_marks become see-through.
    bitmap_blit_scrolled(bitmap, layer_bitmap[layer], 1, &sx, 1, &sy, &Machine->drv->visible_area,
                         transparent ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE, transparent_platform_pen);
}

// Rastan and Rainbow records: attributes, y, code, x.
struct RastanSprite {
    // The four words in the order they lie in RAM, 8 bytes per record.
    uint16_t attr, y, code, x;
};
RastanSprite rastan_sprite(int i) {
    return {sprite_word(8 * i), sprite_word(8 * i + 2), sprite_word(8 * i + 4), sprite_word(8 * i + 6)};
}

// Rainbow: codes from 4,096 come from the extra set.
const GraphicsSet* rainbow_set(uint32_t& code) {
    if (code >= 4096) {
        code -= 4096;
        return Machine->gfx[2];
    }
    return Machine->gfx[1];
}

}  // namespace

int rastan_sprite_position(uint16_t word) {
    const int v = word & 0x1FF;
    // Nine-bit positions above 400 are taken as negative, for sprites entering at the top or left:
    // 400 stays, 401 becomes -111 and 511 becomes -1.
    return v > 400 ? v - 512 : v;
}

// The stored y runs the other way: 400 gives -416, which is 96 in nine bits, and so 97. A stored
// 500 gives 508, then -4, and so -3.
int jumping_sprite_y(uint16_t word1) { return rastan_sprite_position(static_cast<uint16_t>(-word1 - 16)) + 1; }

int32_t rastan_video_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    for (int i = 0; i < 2; i++) {
        dirty[i] = new (std::nothrow) uint8_t[CELLS];
        layer_bitmap[i] = host_bitmap_alloc(512, 512, depth);
        if (!dirty[i] || !layer_bitmap[i]) {
            // A failure in either layer releases both; entries not yet allocated are null at the
            // first start and after a stop.
            rastan_video_stop();
            return 1;
        }
        std::memset(dirty[i], 1, CELLS);
    }
    return 0;
}

void rastan_video_stop() {
    for (int i = 0; i < 2; i++) {
        if (layer_bitmap[i]) host_bitmap_free(layer_bitmap[i]);
        layer_bitmap[i] = nullptr;
        delete[] dirty[i];
        dirty[i] = nullptr;
    }
}

uint32_t rastan_videoram1_r(uint32_t offset) { return layer_word(0, offset & ~1u); }
uint32_t rastan_videoram2_r(uint32_t offset) { return layer_word(1, offset & ~1u); }
void rastan_videoram1_w(uint32_t offset, uint32_t data) { layer_w(0, offset, data); }
void rastan_videoram2_w(uint32_t offset, uint32_t data) { layer_w(1, offset, data); }
void rastan_scrolly_w(uint32_t offset, uint32_t data) { keep_mask_w(scrolly, offset, data); }
void rastan_scrollx_w(uint32_t offset, uint32_t data) { keep_mask_w(scrollx, offset, data); }

void rastan_spritectrl_w(uint32_t offset, uint32_t data) {
    // Bits 5-7 select one of eight banks of 16 colours: 0x60 gives bank 3, colours 48-63. Only the
    // first word is a register.
    if ((offset & ~1u) == 0) sprite_bank = static_cast<int>((data & 0xFFFF) >> 5) & 7;
}

// Sprites go over both layers. Both passes use the same bank and skip code 0, so the pens marked
// are those about to be drawn.
void rastan_draw_screen(Bitmap* bitmap, int32_t) {
    palette_reset_used_colors();
    std::memset(pen_masks, 0, sizeof pen_masks);
    mark_layers(RASTAN);
    for (int i = 255; i >= 0; i--) {
        const RastanSprite s = rastan_sprite(i);
        if (s.code) pen_masks[sprite_bank * 16 + (s.attr & 0x0F)] |= pen_usage(Machine->gfx[1], s.code);
    }
    apply_marks(RASTAN);
    redraw_layers(RASTAN, false);
    // The 16-pixel shift applies to both layers, and the first is copied opaque because it is the
    // backdrop.
    copy_layer(bitmap, 0, scrollx[0] - 16, scrolly[0], false);
    copy_layer(bitmap, 1, scrollx[1] - 16, scrolly[1], true);
    const ClipRect& clip = Machine->drv->visible_area;
    // Records are drawn from last to first, so record 0 ends up on top.
    for (int i = 255; i >= 0; i--) {
        const RastanSprite s = rastan_sprite(i);
        if (!s.code) continue;
        drawgfx(bitmap, Machine->gfx[1], s.code, (s.attr & 0x0F) + 16u * sprite_bank, (s.attr >> 14) & 1,
                (s.attr >> 15) & 1, rastan_sprite_position(s.x), rastan_sprite_position(s.y), &clip, TRANSPARENCY_ONE_PEN, 0);
    }
}

void rainbow_draw_screen(Bitmap* bitmap, int32_t) {
    palette_reset_used_colors();
    std::memset(pen_masks, 0, sizeof pen_masks);
    mark_layers(RAINBOW);
    for (int i = 255; i >= 0; i--) {
        const RastanSprite s = rastan_sprite(i);
        if (!s.code) continue;
        uint32_t code = s.code;
        const GraphicsSet* set = rainbow_set(code);
        // Sprite colours start 16 codes up and wrap at 128: attribute 0x75 gives 0x85, which
        // becomes 5.
        pen_masks[(s.attr + 16) & 0x7F] |= pen_usage(set, code);
    }
    apply_marks(RAINBOW);
    redraw_layers(RAINBOW, true);
    copy_layer(bitmap, 0, scrollx[0] - 16, scrolly[0], false);
    const ClipRect& clip = Machine->drv->visible_area;
    for (int i = 255; i >= 0; i--) {
        const RastanSprite s = rastan_sprite(i);
        if (!s.code) continue;
        uint32_t code = s.code;
        const GraphicsSet* set = rainbow_set(code);
        drawgfx(bitmap, set, code, (s.attr + 16u) & 0x7F, (s.attr >> 14) & 1, (s.attr >> 15) & 1,
                rastan_sprite_position(s.x), rastan_sprite_position(s.y), &clip, TRANSPARENCY_ONE_PEN, 0);
    }
    // The second layer is copied after the sprites, which therefore pass behind it and show
    // through its transparent pixels.
    copy_layer(bitmap, 1, scrollx[1] - 16, scrolly[1], true);
}

void jumping_draw_screen(Bitmap* bitmap, int32_t) {
    palette_reset_used_colors();
    std::memset(pen_masks, 0, sizeof pen_masks);
    mark_layers(JUMPING);
    const GraphicsSet* sprites = Machine->gfx[1];
    // Records are 16 bytes here, and the count follows the RAM size up to 128.
    const int records = rastan_spriteram_size / 16 < 128 ? rastan_spriteram_size / 16 : 128;
    for (int i = 0; i < records; i++) {
        const uint16_t code = sprite_word(16 * i);
        // Codes outside the sprite set are not marked, where pen_usage alone would wrap them onto
        // another tile.
        if (sprites && code < sprites->total_elements)
            pen_masks[(sprite_word(16 * i + 8) + 16) & 0x7F] |= pen_usage(sprites, code);
    }
    apply_marks(JUMPING);
    redraw_layers(JUMPING, true);
    // The first layer's y scroll is negated on this board, and the cast keeps the negative value
    // from wrapping.
    copy_layer(bitmap, 0, scrollx[0] - 16, -static_cast<int>(scrolly[0]), false);
    const ClipRect& clip = Machine->drv->visible_area;
    for (int i = records - 1; i >= 0; i--) {
        const uint16_t code = sprite_word(16 * i);
        if (!code) continue;
        const uint16_t y = sprite_word(16 * i + 2), x = sprite_word(16 * i + 4), flags = sprite_word(16 * i + 6);
        const int sy = jumping_sprite_y(y);
        // Sprite x is stored 56 too high: 100 gives 44, and 40 gives -16 by way of 496.
        const int sx = rastan_sprite_position(static_cast<uint16_t>(x - 56));
        drawgfx(bitmap, sprites, code, (sprite_word(16 * i + 8) + 16u) & 0x7F, (flags >> 6) & 1, (flags >> 7) & 1,
                sx, sy, &clip, TRANSPARENCY_ONE_PEN, 15);
    }
    // The second layer stays at a fixed position and ignores its scroll registers. It goes over
    // the sprites, whose transparent pen is 15 here.
    copy_layer(bitmap, 1, -16, 0, true);
}

// Dirty flags and bitmaps are left alone, so cells already drawn are not drawn again because of
// this call.
void rastan_video_reset_for_test() {
    scrollx[0] = scrollx[1] = scrolly[0] = scrolly[1] = 0;
    sprite_bank = 0;
    cells_redrawn = 0;
}

int rastan_sprite_colour_bank() { return sprite_bank; }
int rastan_cells_redrawn() { return cells_redrawn; }
