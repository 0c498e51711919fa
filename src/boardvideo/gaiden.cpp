// Ninja Gaiden board. Each layer RAM holds its attribute words first and its
// code words in the second half. Sprites name an 8 x 8 block inside a 64 x 64
// element as their start and are drawn as rectangles cut from the element;
// priority-3 sprites show only where the screen holds the shared transparent
// pen (pen 0 of the back layer).
#include "boardvideo/gaiden.h"

#include <algorithm>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/sprite.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

uint8_t* gaiden_text_ram = nullptr;
uint8_t* gaiden_fore_ram = nullptr;
uint8_t* gaiden_back_ram = nullptr;
Tilemap* gaiden_text_tilemap = nullptr;
Tilemap* gaiden_fore_tilemap = nullptr;
Tilemap* gaiden_back_tilemap = nullptr;
SpriteList* gaiden_sprite_list = nullptr;
uint16_t gaiden_text_scroll_x = 0, gaiden_text_scroll_y = 0, gaiden_fore_scroll_x = 0, gaiden_fore_scroll_y = 0,
         gaiden_back_scroll_x = 0, gaiden_back_scroll_y = 0;

namespace {

// Each cell has one attribute word and one code word, so a layer needs 4 bytes a cell: 32 x 32
// cells give 0x1000 bytes and 64 x 32 cells give 0x2000.
constexpr uint32_t TEXT_BYTES = 0x1000;
constexpr uint32_t LAYER_BYTES = 0x2000;
constexpr uint32_t SPRITE_BYTES = 0x2000;
// The list reads 8 words a sprite, so 128 sprites use the first 0x800 bytes of sprite RAM; the
// rest is only stored and read back.
constexpr int SPRITES = 128;
constexpr int SPRITE_SET = 3;
constexpr int ELEMENT_SIZE = 64;

// The tile callbacks' selectors: the set, and the RAM being fetched.
int gaiden_tile_gfx = 0;
const uint8_t* gaiden_tile_ram = nullptr;
uint32_t gaiden_tile_ram_bytes = 0;

// Works on whatever RAM and set the selectors name, so it is meaningful only inside a fetch()
// call. The colour is attribute bits 4-7: 0x0030 gives colour 3.
void tile(uint32_t cell, uint32_t code_words, uint32_t code_mask) {
    const uint16_t attr = word_ram_index(gaiden_tile_ram, gaiden_tile_ram_bytes, cell);
    const uint16_t code = word_ram_index(gaiden_tile_ram, gaiden_tile_ram_bytes, code_words + cell);
    tile_info_set(Machine->gfx[gaiden_tile_gfx], code & code_mask, (attr >> 4) & 15u);
    tile_info.flags = 0;
    tile_info.priority = 0;
}

// The code half starts right after the attribute half, at word 32 x 32 = 1024 here and at 64 x 32
// = 2048 for the two larger layers.
void gaiden_text_tile_info(int col, int row) { tile(uint32_t(col + 32 * row), 1024, 0x7FF); }
void gaiden_layer_tile_info(int col, int row) { tile(uint32_t(col + 64 * row), 2048, 0xFFF); }

// The tile callbacks receive only a column and a row, and fore and back share one callback, so the
// selectors must be set before tilemap_fetch_tiles runs.
void fetch(Tilemap* map, int gfx, const uint8_t* ram, uint32_t bytes) {
    gaiden_tile_gfx = gfx;
    gaiden_tile_ram = ram;
    gaiden_tile_ram_bytes = bytes;
    tilemap_fetch_tiles(map);
}

// Reads the low nine bits as a signed number, which lets a sprite start left of or above the
// screen: 0x0FF is 255, 0x100 is -256, 0x1FF is -1.
int nine_bits(uint16_t w) {
    const int v = w & 0x1FF;
    return v >= 256 ? v - 512 : v;
}

// Translates sprite RAM into the sprite manager's entries. Word 0 holds flips (bits 0-1),
// visibility (bit 2), flicker (bit 5) and priority (bits 6-7); word 1 the code, word 2 size and
// colour, words 3 and 4 y and x.
void gaiden_build_sprite_list() {
    if (!gaiden_sprite_list) return;
    const GraphicsSet* gfx = Machine->gfx[SPRITE_SET];
    for (int i = 0; i < SPRITES; i++) {
        SpriteEntry& e = gaiden_sprite_list->sprite[i];
        const uint32_t base = 8 * uint32_t(i);
        const uint16_t w0 = word_ram_index(spriteram, SPRITE_BYTES, base);
        // A hidden sprite only loses its flags; its other fields keep what an earlier frame left
        // there.
        if (!(w0 & 4)) {
            e.flags = 0;
            continue;
        }
        const uint16_t code = word_ram_index(spriteram, SPRITE_BYTES, base + 1);
        const uint16_t w2 = word_ram_index(spriteram, SPRITE_BYTES, base + 2);
        // The upper ten code bits name the 64 x 64 element. The modulo keeps both the pen data
        // address and the pen_usage index inside the set, and needs total_elements to be nonzero.
        const uint32_t element = (uint32_t(code) >> 6) % uint32_t(gfx->total_elements);
        // Square sizes of 8, 16, 32 or 64 pixels for size values 0 to 3.
        const int size = 8 << (w2 & 3);
        e.priority = (w0 >> 6) & 3;
        e.flags = SPRITE_VISIBLE | ((w0 & 0x20) ? SPRITE_FLICKER : 0) |
                  (e.priority == 3 ? SPRITE_TRANSPARENCY_THROUGH : 0) | ((w0 & 1) ? SPRITE_FLIPX : 0) |
                  ((w0 & 2) ? SPRITE_FLIPY : 0);
        e.pen_data = gfx->gfxdata + size_t(element) * size_t(gfx->char_modulo);
        e.line_offset = gfx->line_modulo;
        e.tile_width = e.tile_height = ELEMENT_SIZE;
        // The low six code bits interleave the block position: even bits build x, odd bits build
        // y. Code 6 has bits 1 and 2 set, so the rectangle starts at x 16, y 8 of the element.
        e.x_offset = (code & 1 ? 8 : 0) + (code & 4 ? 16 : 0) + (code & 16 ? 32 : 0);
        e.y_offset = (code & 2 ? 8 : 0) + (code & 8 ? 16 : 0) + (code & 32 ? 32 : 0);
        // Cut at the element's edge, so nothing past the element is read.
        e.total_width = std::min(size, ELEMENT_SIZE - e.x_offset);
        // With y_offset 48 and size 32 only 64 - 48 = 16 rows remain.
        e.total_height = std::min(size, ELEMENT_SIZE - e.y_offset);
        e.pal_data = gfx->colortable + 16u * ((w2 >> 4) & 15u);
        e.pen_usage = gfx->pen_usage ? gfx->pen_usage[element] : 0;
        e.x = nine_bits(word_ram_index(spriteram, SPRITE_BYTES, base + 4));
        e.y = nine_bits(word_ram_index(spriteram, SPRITE_BYTES, base + 3));
    }
}

// The column count doubles as the layer kind: 32 selects the text RAM size and cell layout, any
// other value those of the 64-column layers. No tile is invalidated when word_ram_put returns
// false or the tilemap does not exist yet.
void layer_write(uint8_t* ram, Tilemap* map, uint32_t offset, uint32_t data, int cols) {
    if (!word_ram_put(ram, cols == 32 ? TEXT_BYTES : LAYER_BYTES, offset, data) || !map) return;
    // Masking the row folds the code half onto the attribute half, so a write to either word of a
    // cell invalidates the same tile. Text word 1061 (1024 + 37) gives column 5 and row 33 & 31 =
    // 1, as word 37 does.
    const uint32_t w = offset / 2;
    if (cols == 32)
        tilemap_invalidate_tile(map, int(w & 31), int((w >> 5) & 31));
    else
        tilemap_invalidate_tile(map, int(w & 63), int((w >> 6) & 31));
}

}  // namespace

int32_t gaiden_vblank_interrupt() { return 5; }

// Packs two 8-bit ports into a word, the lower-numbered port in the low byte; offsets other than
// 0, 2 and 4 read as 0.
uint32_t gaiden_inputs_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(4) & 0xFF;
        case 2: return (read_input_port(0) & 0xFF) | (read_input_port(1) & 0xFF) << 8;
        case 4: return (read_input_port(2) & 0xFF) | (read_input_port(3) & 0xFF) << 8;
        default: return 0;
    }
}

// A low-byte write (the mask keeps the high byte) latches the low byte, a
// high-byte write the high byte; a word write latches nothing. Each one
// raises the sound CPU's NMI.
void gaiden_sound_cmd_w(uint32_t, uint32_t data) {
    // The upper half of data is the mask of bits to keep, the lower half the value. Both
    // 0xFF000042 and 0x00FF4200 latch 0x42.
    const uint32_t mask = data >> 16;
    if (mask == 0xFF00)
        write_sound_latch1_w(0, data & 0xFF);
    else if (mask == 0x00FF)
        write_sound_latch1_w(0, (data >> 8) & 0xFF);
    // Comes after the latch writes, so the NMI handler finds the new command already in place.
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

// Follows the level of state rather than pulsing: the line stays asserted until a call with 0
// clears it. CPU 1 is also the one that gaiden_sound_cmd_w interrupts.
void gaiden_ym2203_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

// Merges the write into the stored value first, then passes on the whole value. It is stored even
// when there is no tilemap, and gaiden_video_start picks it up later.
#define GAIDEN_SCROLL(name, value, map, setter)                      \
    void name(uint32_t, uint32_t data) {                             \
        word_keep_mask(value, data);                                          \
        if (map) setter(map, 0, value);                              \
    }
GAIDEN_SCROLL(gaiden_text_yscroll_w, gaiden_text_scroll_y, gaiden_text_tilemap, tilemap_change_scrolly)
GAIDEN_SCROLL(gaiden_text_xscroll_w, gaiden_text_scroll_x, gaiden_text_tilemap, tilemap_change_scrollx)
GAIDEN_SCROLL(gaiden_fore_yscroll_w, gaiden_fore_scroll_y, gaiden_fore_tilemap, tilemap_change_scrolly)
GAIDEN_SCROLL(gaiden_fore_xscroll_w, gaiden_fore_scroll_x, gaiden_fore_tilemap, tilemap_change_scrollx)
GAIDEN_SCROLL(gaiden_back_yscroll_w, gaiden_back_scroll_y, gaiden_back_tilemap, tilemap_change_scrolly)
GAIDEN_SCROLL(gaiden_back_xscroll_w, gaiden_back_scroll_x, gaiden_back_tilemap, tilemap_change_scrollx)
#undef GAIDEN_SCROLL

void gaiden_text_ram_w(uint32_t offset, uint32_t data) { layer_write(gaiden_text_ram, gaiden_text_tilemap, offset, data, 32); }
void gaiden_fore_ram_w(uint32_t offset, uint32_t data) { layer_write(gaiden_fore_ram, gaiden_fore_tilemap, offset, data, 64); }
void gaiden_back_ram_w(uint32_t offset, uint32_t data) { layer_write(gaiden_back_ram, gaiden_back_tilemap, offset, data, 64); }
// Nothing needs invalidating here, because gaiden_draw_screen rebuilds the whole sprite list from
// this RAM on each call.
void gaiden_sprite_ram_w(uint32_t offset, uint32_t data) { word_ram_put(spriteram, SPRITE_BYTES, offset, data); }

// The read handlers get byte offsets and halve them, since word_ram_index counts words.
uint32_t gaiden_text_ram_r(uint32_t offset) { return word_ram_index(gaiden_text_ram, TEXT_BYTES, offset / 2); }
uint32_t gaiden_fore_ram_r(uint32_t offset) { return word_ram_index(gaiden_fore_ram, LAYER_BYTES, offset / 2); }
uint32_t gaiden_back_ram_r(uint32_t offset) { return word_ram_index(gaiden_back_ram, LAYER_BYTES, offset / 2); }
uint32_t gaiden_sprite_ram_r(uint32_t offset) { return word_ram_index(spriteram, SPRITE_BYTES, offset / 2); }

// Returns 1 if the sprite list or one of the tilemaps could not be made. The null check must come
// before the settings below, which write through these pointers.
int32_t gaiden_video_start() {
    gaiden_sprite_list = sprite_list_new(SPRITES, 0);
    gaiden_text_tilemap = tilemap_new(gaiden_text_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    gaiden_fore_tilemap = tilemap_new(gaiden_layer_tile_info, TILEMAP_TRANSPARENT, 16, 16, 64, 32);
    gaiden_back_tilemap = tilemap_new(gaiden_layer_tile_info, TILEMAP_OPAQUE, 16, 16, 64, 32);
    if (!gaiden_sprite_list || !gaiden_text_tilemap || !gaiden_fore_tilemap || !gaiden_back_tilemap) return 1;
    gaiden_sprite_list->sprite_type = SPRITE_TYPE_UNPACK;
    gaiden_sprite_list->max_priority = 3;
    gaiden_text_tilemap->transparent_pen = 0;
    gaiden_fore_tilemap->transparent_pen = 0;
    transparent_color_index = 512;
    // Hands over scroll values that were written while the tilemaps did not exist, when the scroll
    // handlers could only store them.
    tilemap_change_scrollx(gaiden_text_tilemap, 0, gaiden_text_scroll_x);
    tilemap_change_scrolly(gaiden_text_tilemap, 0, gaiden_text_scroll_y);
    tilemap_change_scrollx(gaiden_fore_tilemap, 0, gaiden_fore_scroll_x);
    tilemap_change_scrolly(gaiden_fore_tilemap, 0, gaiden_fore_scroll_y);
    tilemap_change_scrollx(gaiden_back_tilemap, 0, gaiden_back_scroll_x);
    tilemap_change_scrolly(gaiden_back_tilemap, 0, gaiden_back_scroll_y);
    return 0;
}

// The core frees the tilemaps and sprite lists after this.
void gaiden_video_stop() {
    // With the pointers null, drawing returns at once and the RAM and scroll handlers only store
    // values, so none of them touches freed objects.
    gaiden_sprite_list = nullptr;
    gaiden_text_tilemap = gaiden_fore_tilemap = gaiden_back_tilemap = nullptr;
}

void gaiden_draw_screen(Bitmap* bitmap, int32_t) {
    if (!gaiden_back_tilemap) return;
    // The steps build on each other: fetch tiles, build the sprite list, settle the palette, paint
    // the tiles, and only then compose the screen.
    fetch(gaiden_back_tilemap, 1, gaiden_back_ram, LAYER_BYTES);
    fetch(gaiden_fore_tilemap, 2, gaiden_fore_ram, LAYER_BYTES);
    fetch(gaiden_text_tilemap, 0, gaiden_text_ram, TEXT_BYTES);

    gaiden_build_sprite_list();
    palette_reset_used_colors();
    sprite_lists_prepare();
    // Marks the first pen of each 16-colour group as transparent. This makes pen 0 of the back
    // layer the shared transparent pen that priority-3 sprites look for.
    if (colors_in_use)
        for (int c = 0; c < Machine->drv->total_colors; c += 16)
            colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    // A palette change can move colours to other pens, which makes tile pixels painted earlier
    // stale, so they are invalidated before the paint step.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    // Composes from back to front. Priority 3 has to follow the back layer directly, as these
    // sprites test the pens it left on the screen; priority 0 ends up above the text.
    tilemap_copy_to_bitmap(bitmap, gaiden_back_tilemap, 0);
    sprite_list_render(gaiden_sprite_list, 3);
    sprite_list_render(gaiden_sprite_list, 2);
    tilemap_copy_to_bitmap(bitmap, gaiden_fore_tilemap, 0);
    sprite_list_render(gaiden_sprite_list, 1);
    tilemap_copy_to_bitmap(bitmap, gaiden_text_tilemap, 0);
    sprite_list_render(gaiden_sprite_list, 0);
}

// Only the stored values change. Tilemaps that already exist keep their scroll until the next
// scroll write or video start.
void gaiden_reset_state() {
    gaiden_text_scroll_x = gaiden_text_scroll_y = 0;
    gaiden_fore_scroll_x = gaiden_fore_scroll_y = 0;
    gaiden_back_scroll_x = gaiden_back_scroll_y = 0;
}
