// D-Con board: inputs, the sound mailbox and the video.
#include "boardvideo/dcon.h"

#include <cstring>

#include "boardsound/seibu.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Layer writes change word RAM and invalidate the matching tile in a tilemap, if the word really
// changed. Each frame dcon_video_update loads the scroll words, brings tiles and palette up to
// date, then stacks the layers with sprite passes between them. Sprites have no cache and are read
// from sprite RAM during the draw. The RAM pointers may be null, in which case reads give zero and
// writes are dropped. Inputs are packed from the port readers, and sound writes go straight on to
// the Seibu code.
uint8_t* dcon_back_data = nullptr;
uint8_t* dcon_fore_data = nullptr;
uint8_t* dcon_mid_data = nullptr;
uint8_t* dcon_text_ram = nullptr;
uint8_t* dcon_scroll_ram = nullptr;
uint16_t dcon_layer_control = 0;

namespace {

// 32 x 32 cells of two bytes; the text layer's 64 x 32 cells need twice that.
constexpr uint32_t LAYER_BYTES = 0x800;
constexpr uint32_t TEXT_BYTES = 0x1000;
constexpr uint32_t SCROLL_BYTES = 12;
constexpr uint32_t SPRITE_BYTES = 0x800;  // 256 entries of four words
constexpr int SPRITE_SET = 4;

Tilemap* bg_layer = nullptr;
Tilemap* fg_layer = nullptr;
Tilemap* mid_layer = nullptr;
Tilemap* tx_layer = nullptr;

// Odd offsets are rounded down to their word, and a missing base or an offset past the end reads
// as 0, so callers need no checks of their own.
uint16_t get_word(const uint8_t* base, uint32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

// A masked store (the keep-mask in the upper half); true when the word changed.
bool put_word(uint8_t* base, uint32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return false;
    uint16_t old;
    std::memcpy(&old, base + offset, 2);
    // With 0x1234 stored, data 0xFF000056 keeps the upper byte and gives 0x1256.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return false;
    std::memcpy(base + offset, &now, 2);
    return true;
}

// Word 0x5123 is tile 0x123 in colour 5. The tile number wraps at the size of the set, and total
// falls back to 1 for a missing or empty set so that the modulo never divides by zero.
void set_tile(int set, uint16_t w) {
    const GraphicsSet* g = Machine->gfx[set];
    const uint32_t total = g && g->total_elements > 0 ? static_cast<uint32_t>(g->total_elements) : 1;
    tile_info_set(g, (w & 0xFFFu) % total, w >> 12);
    tile_info.flags = 0;
    tile_info.priority = 0;
}

// The tilemap callbacks number cells row by row: column 3, row 2 is word 67, byte offset 134.
// layer_w turns an offset back into a cell the same way, so the two must agree on the column
// count.
void bg_info(int col, int row) { set_tile(1, get_word(dcon_back_data, LAYER_BYTES, 2u * (32u * row + col))); }
void fg_info(int col, int row) { set_tile(2, get_word(dcon_fore_data, LAYER_BYTES, 2u * (32u * row + col))); }
void mid_info(int col, int row) { set_tile(3, get_word(dcon_mid_data, LAYER_BYTES, 2u * (32u * row + col))); }
void text_info(int col, int row) { set_tile(0, get_word(dcon_text_ram, TEXT_BYTES, 2u * (64u * row + col))); }

void layer_w(uint8_t* base, uint32_t size, Tilemap* map, int cols, uint32_t offset, uint32_t data) {
    // The store comes first in the test, so RAM is still updated when the tilemap doesn't exist
    // yet.
    if (!put_word(base, size, offset, data) || !map) return;
    const int w = static_cast<int>(offset / 2);
    tilemap_invalidate_tile(map, w % cols, w / cols);
}

uint16_t sprite_word(int entry, int n) { return get_word(spriteram, SPRITE_BYTES, 8u * entry + 2u * n); }
// sprite_word checks offsets against SPRITE_BYTES, not the real size, so both sprite routines must
// ask this first.
bool sprites_present() { return spriteram && spriteram_size >= static_cast<int32_t>(SPRITE_BYTES); }

// Nine bits of position, with bit 15 taking off 512: 0x01F0 is 496 and 0x81F0 is -16, which lets a
// sprite hang over the left or top edge.
int signed9(uint16_t w) { return (w & 0x1FF) - ((w & 0x8000) ? 512 : 0); }

void mark_sprite_colours() {
    const GraphicsSet* g = Machine->gfx[SPRITE_SET];
    if (!colors_in_use || !sprites_present() || !g || g->total_elements <= 0) return;
    const uint32_t total = static_cast<uint32_t>(g->total_elements);
    uint32_t usage[64] = {};
    // Entries are counted whether or not their draw bit (0x8000) is set.
    for (int e = 0; e < 256; e++) {
        const uint16_t w0 = sprite_word(e, 0), w1 = sprite_word(e, 1);
        // Two three-bit fields hold width and height less one: 0x0480 has 1 in both, so the sprite
        // is 2 x 2 and uses four tiles.
        const uint32_t tiles = (((w0 >> 10) & 7) + 1) * (((w0 >> 7) & 7) + 1);
        for (uint32_t k = 0; k < tiles; k++) {
            const uint32_t code = ((w1 & 0x3FFFu) + k) & 0x3FFF;
            usage[w0 & 0x3F] |= g->pen_usage ? g->pen_usage[code % total] : ~0u;
        }
    }
    const int colours = Machine->drv->total_colors;
    // Stops at pen 14, because pen 15 is the one draw_sprites leaves out.
    for (int c = 0; c < 64; c++)
        for (int p = 0; p < 15; p++)
            if ((usage[c] & (1u << p)) && 16 * c + p < colours)
                colors_in_use[16 * c + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void draw_sprites(Bitmap* bitmap, int priority) {
    const GraphicsSet* g = Machine->gfx[SPRITE_SET];
    if (!sprites_present() || !g || g->total_elements <= 0) return;
    const uint32_t total = static_cast<uint32_t>(g->total_elements);
    const ClipRect& visible = Machine->drv->visible_area;
    // Runs from the last entry to the first, so where sprites of one priority overlap the lower
    // entry ends on top.
    for (int e = 255; e >= 0; e--) {
        const uint16_t w0 = sprite_word(e, 0), w1 = sprite_word(e, 1);
        if (!(w0 & 0x8000) || (w1 >> 14) != priority) continue;
        const int width = ((w0 >> 10) & 7) + 1, height = ((w0 >> 7) & 7) + 1;
        const int x = signed9(sprite_word(e, 2)), y = signed9(sprite_word(e, 3));
        uint32_t tile = w1 & 0x3FFFu;
        // Tiles run down each column before moving right: a 2 x 2 sprite from tile 0x100 has 0x101
        // below it and 0x102 to its right.
        for (int i = 0; i < width; i++)
            for (int j = 0; j < height; j++, tile++)
                drawgfx(bitmap, g, tile % total, w0 & 0x3F, 0, 0, x + 16 * i, y + 16 * j, &visible,
                        TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

// Two 8-bit ports share a word: offset 0 has port 3 in the upper byte and port 4 in the lower,
// offset 2 has port 1 over port 0. Other offsets than 0, 2 and 4 read as all ones.
uint32_t dcon_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return (read_input_port(4) & 0xFF) | (read_input_port(3) & 0xFF) << 8;
        case 2: return (read_input_port(0) & 0xFF) | (read_input_port(1) & 0xFF) << 8;
        case 4: return read_input_port(2) & 0xFFFF;
        default: return 0xFFFF;
    }
}

void dcon_sound_w(uint32_t offset, uint32_t data) { seibu_main_w(offset, data); }
void dcon_init() { seibu_install_speedup(1); }

uint32_t dcon_background_r(uint32_t offset) { return get_word(dcon_back_data, LAYER_BYTES, offset); }
uint32_t dcon_foreground_r(uint32_t offset) { return get_word(dcon_fore_data, LAYER_BYTES, offset); }
uint32_t dcon_midground_r(uint32_t offset) { return get_word(dcon_mid_data, LAYER_BYTES, offset); }
uint32_t dcon_text_r(uint32_t offset) { return get_word(dcon_text_ram, TEXT_BYTES, offset); }
void dcon_background_w(uint32_t offset, uint32_t data) {
    layer_w(dcon_back_data, LAYER_BYTES, bg_layer, 32, offset, data);
}
void dcon_foreground_w(uint32_t offset, uint32_t data) {
    layer_w(dcon_fore_data, LAYER_BYTES, fg_layer, 32, offset, data);
}
void dcon_midground_w(uint32_t offset, uint32_t data) {
    layer_w(dcon_mid_data, LAYER_BYTES, mid_layer, 32, offset, data);
}
void dcon_text_w(uint32_t offset, uint32_t data) { layer_w(dcon_text_ram, TEXT_BYTES, tx_layer, 64, offset, data); }

// A set bit hides a layer: 1 background, 2 midground, 4 foreground. No bit here touches the text
// layer. The merged word is kept because the update also looks at bit 1.
void dcon_layer_control_w(uint32_t, uint32_t data) {
    dcon_layer_control = static_cast<uint16_t>((dcon_layer_control & (data >> 16)) | (data & 0xFFFF));
    if (fg_layer) tilemap_change_enable(fg_layer, !(dcon_layer_control & 4));
    if (mid_layer) tilemap_change_enable(mid_layer, !(dcon_layer_control & 2));
    if (bg_layer) tilemap_change_enable(bg_layer, !(dcon_layer_control & 1));
}

// Returns 1 if any tilemap can't be made. The transparent pens are set only after that check, as
// it is what proves the pointers usable.
int32_t dcon_video_start() {
    dcon_layer_control = 0;
    bg_layer = tilemap_new(bg_info, TILEMAP_OPAQUE, 16, 16, 32, 32);
    fg_layer = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    mid_layer = tilemap_new(mid_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    tx_layer = tilemap_new(text_info, TILEMAP_TRANSPARENT, 8, 8, 64, 32);
    if (!bg_layer || !fg_layer || !mid_layer || !tx_layer) return 1;
    fg_layer->transparent_pen = 15;
    mid_layer->transparent_pen = 15;
    tx_layer->transparent_pen = 15;
    return 0;
}

void dcon_video_update(Bitmap* bitmap, int32_t) {
    if (!bg_layer || !fg_layer || !mid_layer || !tx_layer) return;
    auto scroll = [](uint32_t n) { return static_cast<int>(get_word(dcon_scroll_ram, SCROLL_BYTES, 2 * n)); };
    tilemap_change_scrollx(bg_layer, 0, scroll(0));
    tilemap_change_scrolly(bg_layer, 0, scroll(1));
    tilemap_change_scrollx(mid_layer, 0, scroll(2));
    tilemap_change_scrolly(mid_layer, 0, scroll(3));
    tilemap_change_scrollx(fg_layer, 0, scroll(4));
    tilemap_change_scrolly(fg_layer, 0, scroll(5));

    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    mark_sprite_colours();
    // Painted tiles hold finished pens, so a palette change makes them all stale. This must come
    // before tilemap_paint_tiles, which then repaints them for this same frame.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    // The background is the only opaque layer. With it off the area is filled instead, or the last
    // frame would show through the layers above.
    if (dcon_layer_control & 1) bitmap_paint_rect(bitmap, transparent_platform_pen, &Machine->drv->visible_area);
    else tilemap_copy_to_bitmap(bitmap, bg_layer, 0);
    // Sprite priority picks the layer to sit on: 2 goes over the background, 1 over the midground,
    // 0 and then 3 over the foreground. Text covers them all.
    draw_sprites(bitmap, 2);
    tilemap_copy_to_bitmap(bitmap, mid_layer, 0);
    draw_sprites(bitmap, 1);
    tilemap_copy_to_bitmap(bitmap, fg_layer, 0);
    draw_sprites(bitmap, 0);
    draw_sprites(bitmap, 3);
    tilemap_copy_to_bitmap(bitmap, tx_layer, 0);
}
