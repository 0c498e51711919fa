// Bionic Commando board video.
#include "boardvideo/bionicc.h"

#include <algorithm>
#include <cstring>

#include "core/machine.h"
#include "core/romload.h"
#include "core/video_services.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"
#include "video/word_ram.h"

uint8_t* bionicc_txvideoram = nullptr;
uint8_t* bionicc_fgvideoram = nullptr;
uint8_t* bionicc_bgvideoram = nullptr;
Tilemap* bionicc_tx_tilemap = nullptr;
Tilemap* bionicc_fg_tilemap = nullptr;
Tilemap* bionicc_bg_tilemap = nullptr;
int32_t bionicc_flip = 0;

namespace {
// The text layer holds 32 x 32 cells of two words, 0x1000 bytes; each scrolling layer holds 64 x
// 64 cells of two words, 0x4000 bytes.
constexpr uint32_t TX_SIZE = 0x1000;
constexpr uint32_t LAYER_SIZE = 0x4000;
constexpr uint32_t SPRITE_RECORDS = 160;

// The tile callback for one background cell: the low byte of its first word and bits 0-2 of its
// second give the tile, bits 3-4 the colour, bits 6-7 the flips. Code 0x12 with attribute 0x8B is
// tile 0x312 in colour 1, flipped in x.
void bg_tile_info(int col, int row) {
    // Rows of 64 cells, 4 bytes each: column 1 of row 2 starts at byte 516. The write handlers
    // undo this same sum, so the two must change together.
    const uint32_t cell = 4u * (64u * row + col);
    const uint16_t code = word_ram_get(bionicc_bgvideoram, LAYER_SIZE, cell);
    const uint16_t attr = word_ram_get(bionicc_bgvideoram, LAYER_SIZE, cell + 2);
    tile_info_set(Machine->gfx[1], (code & 0xFFu) + 256u * (attr & 7u), (attr >> 3) & 3);
    tile_info.flags = static_cast<uint8_t>(((attr & 0x80) ? TILE_FLIPX : 0) | ((attr & 0x40) ? TILE_FLIPY : 0));
    tile_info.priority = 0;
}

// Attribute bits 6 and 7 both set: a tile of priority class 2 (under the
// background), never flipped; otherwise bit 5 is the class.
void fg_tile_info(int col, int row) {
    const uint32_t cell = 4u * (64u * row + col);
    const uint16_t code = word_ram_get(bionicc_fgvideoram, LAYER_SIZE, cell);
    const uint16_t attr = word_ram_get(bionicc_fgvideoram, LAYER_SIZE, cell + 2);
    tile_info_set(Machine->gfx[2], (code & 0xFFu) + 256u * (attr & 7u), (attr >> 3) & 3);
    if ((attr & 0xC0) == 0xC0) {
        tile_info.priority = 2;
        tile_info.flags = 0;
    } else {
        // Class 0 is copied before the sprites and class 1 after them, so bit 5 lifts a tile above
        // the sprites.
        tile_info.priority = (attr & 0x20) ? 1 : 0;
        tile_info.flags = static_cast<uint8_t>(((attr & 0x80) ? TILE_FLIPX : 0) | ((attr & 0x40) ? TILE_FLIPY : 0));
    }
}

void tx_tile_info(int col, int row) {
    const uint32_t cell = 32u * row + col;
    const uint16_t code = word_ram_get(bionicc_txvideoram, TX_SIZE, 2 * cell);
    // Attributes form a second table 0x800 bytes after the codes, unlike the other two layers,
    // where the two words sit side by side.
    const uint16_t attr = word_ram_get(bionicc_txvideoram, TX_SIZE, 2 * (0x400 + cell));
    tile_info_set(Machine->gfx[0], (code & 0xFFu) + 256u * ((attr >> 6) & 3u), attr & 0x3F);
    tile_info.flags = 0;
    tile_info.priority = 0;
}

// A record is four words: code, attribute, y and x. A size of zero or less becomes 0, so it never
// turns into a huge unsigned bound.
uint16_t sprite_word(uint32_t record, uint32_t word) {
    const uint32_t size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    return word_ram_get(spriteram_buffered, size, 8 * record + 2 * word);
}
// At most 160 records (1,280 bytes), fewer if the sprite RAM is smaller, none without a buffer.
uint32_t sprite_records() {
    const uint32_t size = spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    return spriteram_buffered ? std::min<uint32_t>(SPRITE_RECORDS, size / 8) : 0;
}
}  // namespace

uint32_t bionicc_txvideoram_r(uint32_t offset) { return word_ram_get(bionicc_txvideoram, TX_SIZE, offset); }
uint32_t bionicc_fgvideoram_r(uint32_t offset) { return word_ram_get(bionicc_fgvideoram, LAYER_SIZE, offset); }
uint32_t bionicc_bgvideoram_r(uint32_t offset) { return word_ram_get(bionicc_bgvideoram, LAYER_SIZE, offset); }

void bionicc_txvideoram_w(uint32_t offset, uint32_t data) {
    if (!word_ram_put(bionicc_txvideoram, TX_SIZE, offset, data) || !bionicc_tx_tilemap) return;
    // Masking the row with 31 drops offset bit 11, so a code and its attribute mark the same tile:
    // 0x042 and 0x842 both give column 1, row 1.
    tilemap_invalidate_tile(bionicc_tx_tilemap, static_cast<int>((offset / 2) & 31), static_cast<int>((offset / 64) & 31));
}
void bionicc_fgvideoram_w(uint32_t offset, uint32_t data) {
    if (!word_ram_put(bionicc_fgvideoram, LAYER_SIZE, offset, data) || !bionicc_fg_tilemap) return;
    // Both words of a 4-byte cell mark the same tile, and 256 bytes make a row.
    tilemap_invalidate_tile(bionicc_fg_tilemap, static_cast<int>((offset / 4) & 63), static_cast<int>(offset / 256));
}
void bionicc_bgvideoram_w(uint32_t offset, uint32_t data) {
    if (!word_ram_put(bionicc_bgvideoram, LAYER_SIZE, offset, data) || !bionicc_bg_tilemap) return;
    tilemap_invalidate_tile(bionicc_bg_tilemap, static_cast<int>((offset / 4) & 63), static_cast<int>(offset / 256));
}

// The 3-bit intensity in bits 0-2 becomes bits 1-3, bit 0 repeated below;
// the keep-mask is dropped, so a byte write replaces the whole word.
void bionicc_palette_ram_w(uint32_t offset, uint32_t data) {
    // Bit 3 of the data is lost: intensity 5 becomes 11, 7 becomes 15 and 0 stays 0, so three bits
    // span the full nibble.
    palette_ram_rgbi_word_w(offset, (data & 0xFFF1) | ((data & 7) << 1));
}

void bionicc_scroll_w(uint32_t offset, uint32_t data) {
    const int value = static_cast<int>(data & 0xFFFF);
    // Only offset bits 1-2 choose the register, so the four repeat every 8 bytes.
    switch (offset & 6) {
        case 0: tilemap_change_scrollx(bionicc_fg_tilemap, 0, value); break;
        case 2: tilemap_change_scrolly(bionicc_fg_tilemap, 0, value); break;
        case 4: tilemap_change_scrollx(bionicc_bg_tilemap, 0, value); break;
        default: tilemap_change_scrolly(bionicc_bg_tilemap, 0, value); break;
    }
}

// The control bits are in the upper byte of the word. The background and foreground have enable
// bits; the text layer has none here. The coin meters get 0x80 or 0x40 when on, not 1.
void bionicc_gfxctrl_w(uint32_t, uint32_t data) {
    const uint32_t b = (data >> 8) & 0xFF;
    bionicc_flip = static_cast<int32_t>(b & 1);
    tilemap_change_flip(nullptr, bionicc_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    tilemap_change_enable(bionicc_bg_tilemap, (b & 0x20) ? 1 : 0);
    tilemap_change_enable(bionicc_fg_tilemap, (b & 0x10) ? 1 : 0);
    coin_meter_w(0, b & 0x80);
    coin_meter_w(1, b & 0x40);
}

int32_t bionicc_video_start() {
    bionicc_tx_tilemap = tilemap_new(tx_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    bionicc_fg_tilemap = tilemap_new(fg_tile_info, TILEMAP_TRANSPARENT, 16, 16, 64, 64);
    bionicc_bg_tilemap = tilemap_new(bg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 64, 64);
    if (!bionicc_tx_tilemap || !bionicc_fg_tilemap || !bionicc_bg_tilemap) return 1;
    bionicc_tx_tilemap->transparent_pen = 3;
    bionicc_fg_tilemap->transparent_pen = 15;
    bionicc_bg_tilemap->transparent_pen = 15;
    // The flip latch survives from game to game, so the new tilemaps are given it here rather than
    // waiting for the next control write.
    const int flip = bionicc_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0;
    for (Tilemap* t : {bionicc_tx_tilemap, bionicc_fg_tilemap, bionicc_bg_tilemap}) tilemap_change_flip(t, flip);
    return 0;
}

// The sprite code reads only spriteram_buffered, so what this call leaves there is what the next
// drawing shows.
void bionicc_end_of_frame() { generic_spriteram_buffer_w(0, 0); }

// Gathers a mask of used pens per colour first, then marks them. Pen 15 is left out because the
// sprites are drawn with it transparent.
void bionicc_mark_sprite_colors() {
    if (!colors_in_use) return;
    const GraphicsSet* gfx = Machine->gfx[3];
    uint32_t used[16] = {};
    for (uint32_t i = 0, n = sprite_records(); i < n; i++) {
        const uint32_t code = sprite_word(i, 0) & 0x7FF;
        if (code == 0x7FF) continue;
        const uint32_t colour = (sprite_word(i, 1) >> 2) & 0x0F;
        // With no usage table, pens 0-14 are all taken as used.
        used[colour] |= gfx->pen_usage ? gfx->pen_usage[code % gfx->total_elements] : 0x7FFF;
    }
    // Sprite colours start at pen 512, 16 to a colour: colour 3, pen 5 is entry 565. Entries past
    // the palette's end are skipped.
    const int base = 512, total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++)
        for (int p = 0; p < 15; p++)
            if ((used[c] >> p) & 1 && base + 16 * c + p < total)
                colors_in_use[base + 16 * c + p] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void bionicc_draw_sprites(Bitmap* bitmap, const ClipRect* clip) {
    const GraphicsSet* gfx = Machine->gfx[3];
    // Going from the last record to the first leaves lower records on top. The index is signed so
    // that zero records end the loop at once.
    for (int i = static_cast<int>(sprite_records()) - 1; i >= 0; i--) {
        const uint32_t code = sprite_word(i, 0) & 0x7FF;
        // Code 0x7FF marks an unused record; the colour marking skips it too, and the two tests
        // must agree.
        if (code == 0x7FF) continue;
        const uint16_t attr = sprite_word(i, 1);
        const uint32_t colour = (attr >> 2) & 0x0F;
        int y = static_cast<int16_t>(sprite_word(i, 2));
        // Lets a sprite slide in over the top edge: 497 becomes -15, which leaves one of its 16
        // lines on screen, while 496 is left as it is.
        if (y >= 497) y -= 512;
        const int x = static_cast<int16_t>(sprite_word(i, 3));
        const int flipx = (attr & 2) ? 1 : 0;
        // On a flipped screen the position is mirrored about 240, which is 256 less the sprite's
        // 16 pixels, and x flip is inverted. Records have no y flip of their own, so it simply
        // follows the screen.
        if (!bionicc_flip)
            drawgfx(bitmap, gfx, code, colour, flipx, 0, x, y, clip, TRANSPARENCY_ONE_PEN, 15);
        else
            drawgfx(bitmap, gfx, code, colour, !flipx, 1, 240 - x, 240 - y, clip, TRANSPARENCY_ONE_PEN, 15);
    }
}

void bionicc_draw_screen(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(bionicc_fg_tilemap);
    tilemap_fetch_tiles(bionicc_bg_tilemap);
    tilemap_fetch_tiles(bionicc_tx_tilemap);
    palette_reset_used_colors();
    bionicc_mark_sprite_colors();
    // Pen 0 fills the backdrop below, so it must count as used even when no tile or sprite needs
    // it.
    if (colors_in_use) colors_in_use[0] |= COLOR_USE_VISIBLE;
    // Palette changes are settled before the tiles are painted, since painted pixels depend on the
    // pens then in force.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    // From back to front: foreground class 2, background, foreground class 0, sprites, foreground
    // class 1, text. Changing this order changes what hides what.
    tilemap_copy_to_bitmap(bitmap, bionicc_fg_tilemap, 2);
    tilemap_copy_to_bitmap(bitmap, bionicc_bg_tilemap, 0);
    tilemap_copy_to_bitmap(bitmap, bionicc_fg_tilemap, 0);
    bionicc_draw_sprites(bitmap, &visible);
    tilemap_copy_to_bitmap(bitmap, bionicc_fg_tilemap, 1);
    tilemap_copy_to_bitmap(bitmap, bionicc_tx_tilemap, 0);
}

void bionicc_video_reset_persistent_state() { bionicc_flip = 0; }
