// Dynamite Duke board: shared RAM, the mailbox window, the palette, the
// tile banks and controls, and the video.
#include "boardvideo/dynduke.h"

#include "boardsound/seibu.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Holds the board's memory handlers and composes its picture from three tile layers and buffered
// sprites. Writes to layer RAM store the byte and invalidate the tile it belongs to, while bank
// and palette-base changes invalidate whole layers. Each update sets scroll and enables, fetches
// tiles, settles the palette, paints the tiles and then interleaves layers with four sprite
// priorities. The layers must have been created by the start function before an update runs.
uint8_t* dynduke_shared_ram = nullptr;
uint8_t* dynduke_back_data = nullptr;
uint8_t* dynduke_fore_data = nullptr;
uint8_t* dynduke_text_ram = nullptr;
uint8_t* dynduke_scroll_ram = nullptr;
uint8_t* dynduke_control_ram = nullptr;
int32_t dynduke_back_enable = 1, dynduke_fore_enable = 1, dynduke_sprite_enable = 1;
int32_t dynduke_back_palbase = 0;
int32_t dynduke_back_bank = 0, dynduke_fore_bank = 0;
int32_t dynduke_flip = 0;

namespace {

constexpr uint32_t SHARED_SIZE = 0x1000;
constexpr uint32_t LAYER_SIZE = 0x800;
constexpr uint32_t PALETTE_SIZE = 0x1000;

Tilemap* bg_layer = nullptr;
Tilemap* fg_layer = nullptr;
Tilemap* tx_layer = nullptr;
// The banks as of the last gfxbank write, kept to tell whether a write really changes one.
int32_t old_back_bank = 0, old_fore_bank = 0;

uint8_t byte_of(const uint8_t* base, uint32_t size, uint32_t offset) { return base && offset < size ? base[offset] : 0; }
// Words are stored low byte first; bytes past the end or a null base read as 0.
uint16_t word_of(const uint8_t* base, uint32_t size, uint32_t word) {
    return static_cast<uint16_t>(byte_of(base, size, 2 * word) | byte_of(base, size, 2 * word + 1) << 8);
}
// Rotates the byte left by one, moving bit 7 to bit 0: 0x81 becomes 0x03.
int rotated(uint32_t n) {
    const uint8_t b = byte_of(dynduke_scroll_ram, 0x100, n);
    return ((b << 1) | (b >> 7)) & 0xFF;
}
// Bits 4-5 of the high byte become bits 8-9, giving 0 to 1023: a high byte of 0x10 and a low byte
// of 0x81 give 259.
int scroll(uint32_t high, uint32_t low) { return ((byte_of(dynduke_scroll_ram, 0x100, high) >> 4) & 3) << 8 | rotated(low); }

void set_tile(int set, uint32_t code, uint32_t colour) {
    tile_info_set(Machine->gfx[set], code, colour);
    tile_info.flags = 0;
    tile_info.priority = 0;
}
// The map runs down the columns. Word 0x3012 with bank 4096 and palette base 16 selects tile
// 0x1012 in colour 19.
void bg_info(int col, int row) {
    const uint16_t w = word_of(dynduke_back_data, LAYER_SIZE, 32u * col + row);
    set_tile(1, (w & 0xFFFu) + uint32_t(dynduke_back_bank), (w >> 12) + uint32_t(dynduke_back_palbase));
}
void fg_info(int col, int row) {
    const uint16_t w = word_of(dynduke_fore_data, LAYER_SIZE, 32u * col + row);
    set_tile(2, (w & 0xFFFu) + uint32_t(dynduke_fore_bank), w >> 12);
}
// Unlike the other two layers, text runs along the rows. Bytes 0x12, 0xC3 give code 0x312 in
// colour 3.
void text_info(int col, int row) {
    const uint32_t w = 32u * row + col;
    const uint8_t b0 = byte_of(dynduke_text_ram, LAYER_SIZE, 2 * w), b1 = byte_of(dynduke_text_ram, LAYER_SIZE, 2 * w + 1);
    set_tile(0, b0 | (b1 >> 6) << 8, b1 & 0x0F);
}

// The order must match the layer's info function, or the wrong tile is refreshed: offset 70 is
// word 35, which is column 1, row 3 in column-major order.
void layer_w(uint8_t* base, Tilemap* map, uint32_t offset, uint32_t data, bool column_major) {
    if (!base || offset >= LAYER_SIZE) return;
    base[offset] = static_cast<uint8_t>(data);
    const int w = static_cast<int>(offset / 2);
    if (!map) return;
    if (column_major) tilemap_invalidate_tile(map, w / 32, w % 32);
    else tilemap_invalidate_tile(map, w % 32, w / 32);
}

// Marks the colours the buffered sprites use, so that the palette keeps pens for them. Pen 15 is
// left out because the sprites draw it as transparent. Entries count whether or not they are
// shown.
void mark_sprite_colours() {
    if (!colors_in_use || !spriteram_buffered) return;
    const GraphicsSet* g = Machine->gfx[3];
    if (!g || !g->pen_usage || g->total_elements <= 0) return;
    uint32_t usage[32] = {};
    const uint32_t size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    for (uint32_t o = 0; o + 8 <= size && o < 4096; o += 8) {
        const uint32_t tile = (spriteram_buffered[o + 2] | spriteram_buffered[o + 3] << 8) & 0x3FFF;
        usage[spriteram_buffered[o + 1] & 0x1F] |= g->pen_usage[tile % static_cast<uint32_t>(g->total_elements)];
    }
    for (int c = 0; c < 32; c++)
        for (int p = 0; p < 15; p++)
            if (usage[c] & (1u << p)) colors_in_use[768 + 16 * c + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void draw_sprites(Bitmap* bitmap, int priority) {
    if (!dynduke_sprite_enable || !spriteram_buffered) return;
    const uint32_t size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    const ClipRect& visible = Machine->drv->visible_area;
    // Runs from the last entry to the first, so lower entries end up on top.
    for (int o = 4088; o >= 0; o -= 8) {
        if (static_cast<uint32_t>(o) + 8 > size) continue;
        const uint8_t* s = spriteram_buffered + o;
        if (s[7] != 0x0F || ((s[5] >> 5) & 3) != priority) continue;
        int y = s[0];
        // Bit 0 of byte 5 moves the sprite 256 pixels left, so it can hang over the left edge: 248
        // becomes -8.
        int x = s[4] - ((s[5] & 1) ? 256 : 0);
        int fx = s[1] & 0x20, fy = s[1] & 0x40;
        if (dynduke_flip) x = 240 - x, y = 240 - y, fx = !fx, fy = !fy;
        drawgfx(bitmap, Machine->gfx[3], (s[3] & 0x3F) << 8 | s[2], s[1] & 0x1F, fx, fy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

int32_t dynduke_interrupt() { return 50; }

uint32_t dynduke_shared_r(uint32_t offset) { return byte_of(dynduke_shared_ram, SHARED_SIZE, offset); }
void dynduke_shared_w(uint32_t offset, uint32_t data) {
    if (dynduke_shared_ram && offset < SHARED_SIZE) dynduke_shared_ram[offset] = static_cast<uint8_t>(data);
}

// Offsets repeat every 16. Reading offset 4 hands over mailbox byte 6 and clears it, so a value is
// delivered once; the case above the switch returns 1 without touching the mailbox.
uint32_t dynduke_sound_r(uint32_t offset) {
    offset &= 15;
    if (offset == 4 && Machine->sample_rate == 0 && (read_input_port(4) & 1)) return 1;
    switch (offset) {
        case 4: {
            const uint8_t v = seibu_mailbox[6];
            seibu_mailbox[6] = 0;
            return v;
        }
        case 6: return 0xA0;
        case 10: return 0;
        default: return seibu_mailbox[offset];
    }
}

// No sound CPU listens: the byte is stored, no interrupt is requested.
void dynduke_sound_w(uint32_t offset, uint32_t data) { seibu_mailbox_store(offset, data); }

// Either byte of a pair rebuilds the whole colour from both. Multiplying by 17 stretches 0-15 to
// 0-255: bytes 0x2F, 0x08 give red 255, green 34, blue 136.
void dynduke_palette_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset >= PALETTE_SIZE) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    const uint32_t even = offset & ~1u;
    const uint8_t lo = palette_ram[even], hi = palette_ram[even + 1];
    const uint8_t r = static_cast<uint8_t>((lo & 0x0F) * 17), g = static_cast<uint8_t>((lo >> 4) * 17);
    const uint8_t b = static_cast<uint8_t>((hi & 0x0F) * 17);
    const int c = static_cast<int>(offset / 2);
    palette_change_color(c, r, g, b);
    if (offset < 1024) {
        // Each group of 16 among the first 512 colours is repeated twice from colour 2048 on:
        // colour 18 also goes to 2082 and 2098. Both copies must follow every change.
        const int shadow = 0x800 + 32 * (c / 16) + c % 16;
        palette_change_color(shadow, r, g, b);
        palette_change_color(shadow + 16, r, g, b);
    }
}

uint32_t dynduke_bg_r(uint32_t offset) { return byte_of(dynduke_back_data, LAYER_SIZE, offset); }
uint32_t dynduke_fg_r(uint32_t offset) { return byte_of(dynduke_fore_data, LAYER_SIZE, offset); }
void dynduke_bg_w(uint32_t offset, uint32_t data) { layer_w(dynduke_back_data, bg_layer, offset, data, true); }
void dynduke_fg_w(uint32_t offset, uint32_t data) { layer_w(dynduke_fore_data, fg_layer, offset, data, true); }
void dynduke_text_w(uint32_t offset, uint32_t data) { layer_w(dynduke_text_ram, tx_layer, offset, data, false); }

void dynduke_gfxbank_w(uint32_t, uint32_t data) {
    dynduke_fore_bank = (data & 0x10) ? 4096 : 0;
    dynduke_back_bank = (data & 0x01) ? 4096 : 0;
    // Tile codes include the bank, so a new bank makes every tile of that layer stale; an
    // unchanged one costs nothing.
    if (dynduke_back_bank != old_back_bank && bg_layer) tilemap_invalidate_all_tiles(bg_layer);
    if (dynduke_fore_bank != old_fore_bank && fg_layer) tilemap_invalidate_all_tiles(fg_layer);
    old_back_bank = dynduke_back_bank;
    old_fore_bank = dynduke_fore_bank;
}

void dynduke_control_w(uint32_t offset, uint32_t data) {
    if (dynduke_control_ram && offset < 8) dynduke_control_ram[offset] = static_cast<uint8_t>(data);
    // Only offset 6 has an effect beyond storage. Its enable bits are inverted: a set bit hides
    // the background, foreground or sprites.
    if (offset != 6) return;
    dynduke_back_enable = (data & 1) ? 0 : 1;
    dynduke_fore_enable = (data & 4) ? 0 : 1;
    dynduke_sprite_enable = (data & 8) ? 0 : 1;
    const int32_t palbase = (data & 2) ? 16 : 0;
    if (palbase != dynduke_back_palbase && bg_layer) tilemap_invalidate_all_tiles(bg_layer);
    dynduke_back_palbase = palbase;
    dynduke_flip = (data & 0x40) ? 1 : 0;
    tilemap_change_flip(nullptr, dynduke_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

void dynduke_eof() { generic_spriteram_buffer_w(0, 0); }

int32_t dynduke_video_start() {
    bg_layer = tilemap_new(bg_info, TILEMAP_SPLIT, 16, 16, 32, 32);
    fg_layer = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 16, 16, 32, 32);
    tx_layer = tilemap_new(text_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    if (!bg_layer || !fg_layer || !tx_layer) return 1;
    // The masks part the 32 pens at 16, which lets the update copy this layer in two passes with
    // sprites between them.
    bg_layer->transmask[0] = 0x0000FFFF;
    bg_layer->transmask[1] = 0xFFFF0000;
    fg_layer->transparent_pen = 15;
    tx_layer->transparent_pen = 15;
    tilemap_change_flip(nullptr, dynduke_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    return 0;
}

void dynduke_video_update(Bitmap* bitmap, int32_t) {
    tilemap_change_scrolly(bg_layer, 0, scroll(2, 4));
    tilemap_change_scrollx(bg_layer, 0, scroll(18, 20));
    tilemap_change_scrolly(fg_layer, 0, scroll(34, 36));
    tilemap_change_scrollx(fg_layer, 0, scroll(50, 52));
    tilemap_change_enable(bg_layer, dynduke_back_enable);
    tilemap_change_enable(fg_layer, dynduke_fore_enable);
    tilemap_fetch_tiles(nullptr);
    // Usage is gathered afresh each frame, and the sprite colours must be marked before
    // palette_apply_changes acts on it.
    palette_reset_used_colors();
    mark_sprite_colours();
    // If pens moved, pixels already painted hold old values, so they are invalidated before the
    // paint step.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Something must cover the whole visible area first, or the previous frame would show through;
    // with the background off, a plain fill does it.
    if (dynduke_back_enable)
        tilemap_copy_to_bitmap(bitmap, bg_layer, TILEMAP_BACK);
    else
        bitmap_paint_rect(bitmap, transparent_platform_pen, &Machine->drv->visible_area);
    draw_sprites(bitmap, 0);
    draw_sprites(bitmap, 1);
    if (dynduke_back_enable) tilemap_copy_to_bitmap(bitmap, bg_layer, 0);
    draw_sprites(bitmap, 2);
    tilemap_copy_to_bitmap(bitmap, fg_layer, 0);
    draw_sprites(bitmap, 3);
    tilemap_copy_to_bitmap(bitmap, tx_layer, 0);
}

// Clears the remembered banks along with the current ones, so that the next gfxbank write compares
// against matching values.
void dynduke_reset_state() {
    dynduke_back_enable = dynduke_fore_enable = dynduke_sprite_enable = 1;
    dynduke_back_palbase = 0;
    dynduke_back_bank = dynduke_fore_bank = old_back_bank = old_fore_bank = 0;
    dynduke_flip = 0;
}
