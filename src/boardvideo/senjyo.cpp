// Senjyo and Star Force board video: see the header.
//
// The stripes bitmap is drawn in the screen's orientation, as the screen
// copy expects, and redrawn only when the stripes register or the flip
// changes or the pens move.
#include "boardvideo/senjyo.h"

#include <initializer_list>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Draws a layered arcade screen from RAM that the CPU write handlers fill. A handler stores a
// changed byte and invalidates its map cell; senjyo_draw_screen later loads the scrolls, fetches
// changed cells, settles the palette and paints from the stripes up to the radar, with a sprite
// pass before each of the four tilemaps. The RAM pointers, the flip, the stripes register and its
// dirty flag are shared by all these steps. senjyo_is_senjyo must be set before
// senjyo_video_start, which picks map heights and a tile callback by it.
uint8_t* senjyo_fg_codes = nullptr;
uint8_t* senjyo_fg_attrs = nullptr;
uint8_t* senjyo_fg_colscroll = nullptr;
uint8_t* senjyo_bg1_codes = nullptr;
uint8_t* senjyo_bg2_codes = nullptr;
uint8_t* senjyo_bg3_codes = nullptr;
uint8_t* senjyo_bg1_xscroll = nullptr;
uint8_t* senjyo_bg1_yscroll = nullptr;
uint8_t* senjyo_bg2_xscroll = nullptr;
uint8_t* senjyo_bg2_yscroll = nullptr;
uint8_t* senjyo_bg3_xscroll = nullptr;
uint8_t* senjyo_bg3_yscroll = nullptr;
uint8_t* senjyo_radar_ram = nullptr;
uint8_t* senjyo_stripes_ram = nullptr;

int32_t senjyo_is_senjyo = 0;
int32_t senjyo_bg2_follows_bg1 = 0;
int32_t senjyo_flip = 0;
uint8_t senjyo_stripes = 0;
int32_t senjyo_stripes_dirty = 1;
int32_t senjyo_stripes_redraws = 0;

Tilemap* senjyo_fg_tilemap = nullptr;
Tilemap* senjyo_bg1_tilemap = nullptr;
Tilemap* senjyo_bg2_tilemap = nullptr;
Tilemap* senjyo_bg3_tilemap = nullptr;

namespace {

// Colour table entries, not pens: sprites take 320-383, the stripes 384-399 and the radar 400 and
// 401.
constexpr int RADAR_RED = 400, RADAR_YELLOW = 401, STRIPE_BASE = 384, SPRITE_BASE = 320;

Bitmap* stripes_bitmap = nullptr;

// The map RAM of each background: 16 cells a row, as many rows as the RAM holds.
constexpr uint32_t BG1_RAM = 0x200, BG2_RAM = 0x300, BG3_RAM = 0x380, FG_RAM = 0x400;

// Null RAM or a cell past the end reads as 0, so a tilemap can ask for any cell before the RAM is
// mapped.
uint8_t cell(const uint8_t* ram, uint32_t size, int col, int row) {
    const uint32_t i = static_cast<uint32_t>(col + 16 * row);
    return ram && i < size ? ram[i] : 0;
}

// Attribute bits 0-2 are the colour, bit 4 adds 256 to the code and bit 7 flips vertically: code
// 0x20 with attribute 0x95 is tile 0x120, colour 5, flipped.
void fg_tile_info(int col, int row) {
    const uint32_t i = static_cast<uint32_t>(col + 32 * row);
    const uint8_t code = senjyo_fg_codes && i < FG_RAM ? senjyo_fg_codes[i] : 0;
    const uint8_t attr = senjyo_fg_attrs && i < FG_RAM ? senjyo_fg_attrs[i] : 0;
    tile_info_set(Machine->gfx[0], code + 256u * ((attr >> 4) & 1), attr & 7u);
    uint8_t flags = (attr & 0x80) ? TILE_FLIPY : 0;
    // Columns 24-31 start at x = 192, where the radar is drawn. Making them opaque hides the
    // backgrounds and sprites behind them.
    if (senjyo_is_senjyo && col >= 24) flags |= TILE_IGNORE_TRANSPARENCY;
    tile_info.flags = flags;
}

// The whole byte is the tile number and bits 4-6 of it double as the colour: 0xB5 is tile 0xB5 in
// colour 3.
void bg1_tile_info(int col, int row) {
    const uint8_t b = cell(senjyo_bg1_codes, BG1_RAM, col, row);
    tile_info_set(Machine->gfx[1], b, (b & 0x70u) >> 4);
    tile_info.flags = 0;
}

// Here the top three bits pick the colour through a table that moves bit 7 to the lowest place:
// 0x80 gives index 4, colour 1, and 0x60 gives index 3, colour 6.
void bg1_tile_info_table(int col, int row) {
    static constexpr uint8_t colours[8] = {0, 2, 4, 6, 1, 3, 5, 7};
    const uint8_t b = cell(senjyo_bg1_codes, BG1_RAM, col, row);
    tile_info_set(Machine->gfx[1], b, colours[b >> 5]);
    tile_info.flags = 0;
}

void bg2_tile_info(int col, int row) {
    const uint8_t b = cell(senjyo_bg2_codes, BG2_RAM, col, row);
    tile_info_set(Machine->gfx[2], b, b >> 5u);
    tile_info.flags = 0;
}

void bg3_tile_info(int col, int row) {
    const uint8_t b = cell(senjyo_bg3_codes, BG3_RAM, col, row);
    tile_info_set(Machine->gfx[3], b, b >> 5u);
    tile_info.flags = 0;
}

// Drops writes to unmapped RAM, past its end or of an unchanged value, so rewriting the same
// screen costs no tile decoding. The cell comes from the row length: offset 0x123 is column 3, row
// 18 at 16 columns, but column 3, row 9 at 32.
void store(uint8_t* ram, uint32_t size, uint32_t offset, uint32_t data, Tilemap* map, int cols) {
    if (!ram || offset >= size || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (map) tilemap_invalidate_tile(map, static_cast<int>(offset % cols), static_cast<int>(offset / cols));
}

// A colour past the end of the table gives pen 0 instead of an outside read.
uint32_t pen_of(int colour) {
    return Machine->pens && colour < Machine->drv->total_colors ? Machine->pens[colour] : 0;
}

// Sprites, stripes and radar are drawn outside the tilemaps, so their colours are claimed here by
// hand, whether or not they are on screen this frame.
void mark_colours() {
    if (!colors_in_use) return;
    const int total = Machine->drv->total_colors;
    auto mark = [&](int c) {
        if (c < total) colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    };
    // Entry 0 of each group of eight is skipped because sprites are drawn with pen 0 transparent.
    for (int c = SPRITE_BASE; c < STRIPE_BASE; c++)
        if ((c & 7) != 0) mark(c);
    for (int c = STRIPE_BASE; c < STRIPE_BASE + 16; c++) mark(c);
    mark(RADAR_RED);
    mark(RADAR_YELLOW);
}

void draw_stripes(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    // 0xFF means a plain backdrop in colour 0. The dirty flag is left alone, so a pending redraw
    // still happens once another value is written.
    if (senjyo_stripes == 0xFF) {
        bitmap_paint_rect(bitmap, pen_of(0), nullptr);
        return;
    }
    if (!stripes_bitmap) return;
    if (senjyo_stripes_dirty) {
        senjyo_stripes_dirty = 0;
        senjyo_stripes_redraws++;
        // The accumulator gains 16 per column and the colour steps when it reaches n, carrying the
        // remainder. With n = 24 the stripes are 2, 1, 2, 1 columns wide; a register of 0 counts
        // as 256 and gives sixteen stripes of 16 columns. Values from 1 to 16 all give one-column
        // stripes, as there is at most one step per column.
        const int n = senjyo_stripes ? senjyo_stripes : 256;
        int a = 0, s = 0;
        for (int x = 0; x < 256; x++) {
            // Only the columns need mirroring, since a stripe has the same colour on all rows.
            const int column = senjyo_flip ? 255 - x : x;
            const uint32_t pen = pen_of(STRIPE_BASE + s);
            for (int y = 0; y < 256; y++) pixel_plot_current(stripes_bitmap, column, y, pen);
            a += 16;
            if (a >= n) {
                s = (s + 1) & 15;
                a -= n;
            }
        }
    }
    bitmap_blit(bitmap, stripes_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
}

// Draws the sprites of one priority class, held in bits 4-5 of the second byte. A record is code,
// attributes, y and x.
void draw_sprites(Bitmap* bitmap, int priority) {
    if (!spriteram || spriteram_size < 4) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // The size is rounded down to whole records, and the walk runs backwards so that earlier
    // records land on top of later ones.
    for (int offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        if (((s[1] & 0x30) >> 4) != priority) continue;
        // The large size is chosen by the code itself: bit 7 in one layout, codes from 0xC0 up in
        // the other.
        const bool big = senjyo_is_senjyo ? (s[0] & 0x80) != 0 : (s[0] & 0xC0) == 0xC0;
        int x = s[3];
        // The y byte counts upwards from the bottom: 100 puts a small sprite at 140, and the
        // flipped screen then puts it at 242 - 140 = 102.
        int y = (big ? 224 : 240) - s[2];
        int fx = (s[1] >> 6) & 1, fy = (s[1] >> 7) & 1;
        if (senjyo_flip) {
            fx = !fx;
            fy = !fy;
            x = (big ? 224 : 240) - s[3];
            y = (big ? 226 : 242) - y;
        }
        drawgfx(bitmap, Machine->gfx[big ? 5 : 4], s[0], s[1] & 7u, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Two 64 x 64 one-bit planes share the square at x 192-255, y 96-159: the first 0x200 bytes are
// red, the rest yellow, which wins where both are set. Byte 0x20B, bit 2 is a yellow pixel at x =
// 192 + 24 + 2 = 218, y = 97.
void draw_radar(Bitmap* bitmap) {
    if (!senjyo_radar_ram) return;
    for (int i = 0; i < 0x400; i++) {
        const uint8_t v = senjyo_radar_ram[i];
        if (!v) continue;
        const uint32_t pen = pen_of(i < 0x200 ? RADAR_RED : RADAR_YELLOW);
        for (int j = 0; j < 8; j++) {
            if (!(v & (1 << j))) continue;
            int x = 192 + 8 * (i & 7) + j, y = 96 + ((i & 0x1FF) >> 3);
            if (senjyo_flip) x = 255 - x, y = 255 - y;
            pixel_plot_current(bitmap, x, y, pen);
        }
    }
}

// The low byte comes first, so 0x34, 0x01 is 0x134; a register not mapped scrolls by 0.
int scroll16(const uint8_t* r) { return r ? r[0] | r[1] << 8 : 0; }
int scroll8(const uint8_t* r) { return r ? r[0] : 0; }

}  // namespace

void senjyo_fg_code_w(uint32_t offset, uint32_t data) {
    store(senjyo_fg_codes, FG_RAM, offset, data, senjyo_fg_tilemap, 32);
}
// Codes and attributes share one cell layout, so a change to either fetches the same tile again.
void senjyo_fg_attr_w(uint32_t offset, uint32_t data) {
    store(senjyo_fg_attrs, FG_RAM, offset, data, senjyo_fg_tilemap, 32);
}
void senjyo_bg1_code_w(uint32_t offset, uint32_t data) {
    store(senjyo_bg1_codes, BG1_RAM, offset, data, senjyo_bg1_tilemap, 16);
}
void senjyo_bg2_code_w(uint32_t offset, uint32_t data) {
    store(senjyo_bg2_codes, BG2_RAM, offset, data, senjyo_bg2_tilemap, 16);
}
void senjyo_bg3_code_w(uint32_t offset, uint32_t data) {
    store(senjyo_bg3_codes, BG3_RAM, offset, data, senjyo_bg3_tilemap, 16);
}

void senjyo_stripes_w(uint32_t, uint32_t data) {
    // The comparison must come before the store, or a change would never be noticed.
    if (senjyo_stripes != uint8_t(data)) senjyo_stripes_dirty = 1;
    senjyo_stripes = static_cast<uint8_t>(data);
    if (senjyo_stripes_ram) *senjyo_stripes_ram = senjyo_stripes;
}

// The stripes bitmap is drawn flipped, so a new flip redraws it.
void senjyo_flip_w(uint32_t, uint32_t data) {
    if (senjyo_flip != static_cast<int32_t>(data & 1)) senjyo_stripes_dirty = 1;
    senjyo_flip = static_cast<int32_t>(data & 1);
}

// Returns 0 on success and 1 when the bitmap or a tilemap cannot be made.
int32_t senjyo_video_start() {
    // The stripes bitmap is copied straight to the screen, so it takes the screen's depth.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    stripes_bitmap = host_bitmap_alloc(256, 256, depth);
    if (!stripes_bitmap) return 1;
    senjyo_fg_tilemap = tilemap_new(fg_tile_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    senjyo_bg1_tilemap = tilemap_new(senjyo_is_senjyo ? bg1_tile_info : bg1_tile_info_table, TILEMAP_TRANSPARENT,
                                     16, 16, 16, 32);
    senjyo_bg2_tilemap = tilemap_new(bg2_tile_info, TILEMAP_TRANSPARENT, 16, 16, 16, senjyo_is_senjyo ? 48 : 32);
    senjyo_bg3_tilemap = tilemap_new(bg3_tile_info, TILEMAP_TRANSPARENT, 16, 16, 16, senjyo_is_senjyo ? 56 : 32);
    if (!senjyo_fg_tilemap || !senjyo_bg1_tilemap || !senjyo_bg2_tilemap || !senjyo_bg3_tilemap) {
        senjyo_video_stop();
        return 1;
    }
    for (Tilemap* t : {senjyo_fg_tilemap, senjyo_bg1_tilemap, senjyo_bg2_tilemap, senjyo_bg3_tilemap})
        t->transparent_pen = 0;
    // One scroll value per 8-pixel column, matching the 32 that senjyo_draw_screen sets.
    tilemap_change_scroll_cols(senjyo_fg_tilemap, 32);
    senjyo_stripes_dirty = 1;
    return 0;
}

// Also backs out of a failed start. With the pointers cleared, senjyo_draw_screen returns at once.
void senjyo_video_stop() {
    host_bitmap_free(stripes_bitmap);
    stripes_bitmap = nullptr;
    // The core frees the tilemaps at the end of the run.
    senjyo_fg_tilemap = senjyo_bg1_tilemap = senjyo_bg2_tilemap = senjyo_bg3_tilemap = nullptr;
}

const Bitmap* senjyo_stripes_bitmap_get() { return stripes_bitmap; }

void senjyo_draw_screen(Bitmap* bitmap, int32_t) {
    if (!senjyo_fg_tilemap || !stripes_bitmap) return;
    tilemap_change_flip(nullptr, senjyo_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
    // The radar colours are fixed, and are set before palette_apply_changes so that they have pens
    // in this frame.
    palette_change_color(RADAR_RED, 255, 0, 0);
    palette_change_color(RADAR_YELLOW, 255, 255, 0);

    for (int i = 0; i < 32; i++)
        tilemap_change_scrolly(senjyo_fg_tilemap, i, senjyo_fg_colscroll ? senjyo_fg_colscroll[i] : 0);
    tilemap_change_scrollx(senjyo_bg1_tilemap, 0, scroll8(senjyo_bg1_xscroll));
    tilemap_change_scrolly(senjyo_bg1_tilemap, 0, scroll16(senjyo_bg1_yscroll));
    // With senjyo_bg2_follows_bg1 set, the second background moves with the first and its own
    // registers are ignored.
    const uint8_t* bg2x = senjyo_bg2_follows_bg1 ? senjyo_bg1_xscroll : senjyo_bg2_xscroll;
    const uint8_t* bg2y = senjyo_bg2_follows_bg1 ? senjyo_bg1_yscroll : senjyo_bg2_yscroll;
    tilemap_change_scrollx(senjyo_bg2_tilemap, 0, scroll8(bg2x));
    tilemap_change_scrolly(senjyo_bg2_tilemap, 0, scroll16(bg2y));
    tilemap_change_scrollx(senjyo_bg3_tilemap, 0, scroll8(senjyo_bg3_xscroll));
    tilemap_change_scrolly(senjyo_bg3_tilemap, 0, scroll16(senjyo_bg3_yscroll));

    // The order matters: tiles are fetched before colours are counted, the marks follow the reset
    // that would wipe them, and pixels are painted once the pens are final.
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    mark_colours();
    // When pens move, both the cached tile pixels and the stripes bitmap hold old ones and must be
    // redrawn.
    if (palette_apply_changes()) {
        tilemap_invalidate_all_pixels(nullptr);
        senjyo_stripes_dirty = 1;
    }
    tilemap_paint_tiles(nullptr);

    // Back to front: sprite class 0 lies behind all the tilemaps, and class 3 is covered only by
    // the foreground and the radar.
    draw_stripes(bitmap);
    draw_sprites(bitmap, 0);
    tilemap_copy_to_bitmap(bitmap, senjyo_bg3_tilemap, 0);
    draw_sprites(bitmap, 1);
    tilemap_copy_to_bitmap(bitmap, senjyo_bg2_tilemap, 0);
    draw_sprites(bitmap, 2);
    tilemap_copy_to_bitmap(bitmap, senjyo_bg1_tilemap, 0);
    draw_sprites(bitmap, 3);
    tilemap_copy_to_bitmap(bitmap, senjyo_fg_tilemap, 0);
    draw_radar(bitmap);
}

// The RAM pointers, the tilemaps and the two layout switches keep their values.
void senjyo_video_reset_state() {
    senjyo_flip = 0;
    senjyo_stripes = 0;
    senjyo_stripes_dirty = 1;
    senjyo_stripes_redraws = 0;
}
