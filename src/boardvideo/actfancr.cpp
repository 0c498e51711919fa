// Act-Fancer and Trio The Punch video.
#include "boardvideo/actfancr.h"

#include "boardvideo/decospr.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Draws both boards with one shared tilemap, the sprites and a text layer of 32 x 32 cells. CPU
// writes store single bytes and mark the playfield tile they belong to, while the text is redrawn
// whole each frame. The start functions choose the map's shape, the tile callback and the sprite
// colour base. Each draw function then takes the flip and scroll from the control registers before
// the common draw() runs, and returns at once if there is no tilemap.
uint16_t actfancr_pf1_control[32];
uint16_t actfancr_pf2_control[32];
uint8_t* actfancr_pf1_data = nullptr;
int32_t actfancr_pf1_data_size = 0;
uint8_t* actfancr_pf2_data = nullptr;
int32_t actfancr_pf2_data_size = 0;
uint8_t* triothep_pf1_rowscroll = nullptr;
int32_t triothep_pf1_rowscroll_size = 0;
int32_t actfancr_flip = 0;
Tilemap* actfancr_pf1_tilemap = nullptr;

namespace {

constexpr int TEXT_CELLS = 1024;

// First palette colour of the sprite set (the two boards swap the sprite
// and tile colour banks).
int sprite_first_colour = 512;

// The little-endian 16-bit value at an even offset of a RAM (0 past its end).
uint16_t pair(const uint8_t* ram, int32_t size, uint32_t offset) {
    // Both bytes must lie inside: in 2048 bytes offset 2046 is the last that reads. A negative
    // size is refused before the cast would make it huge.
    if (!ram || size < 0 || offset + 2 > static_cast<uint32_t>(size)) return 0;
    return static_cast<uint16_t>(ram[offset] | ram[offset + 1] << 8);
}

void store(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data) {
    if (ram && size > 0 && offset < static_cast<uint32_t>(size)) ram[offset] = static_cast<uint8_t>(data);
}

void tile_from_word(uint16_t w) {
    const GraphicsSet* g = Machine->gfx[2];
    // Without a usable graphics set the callback still has to answer, so it hands the tilemap an
    // empty tile.
    if (!g || g->total_elements <= 0 || g->total_colors <= 0) {
        tile_info = TileInfo{};
        return;
    }
    // The top four bits are the colour, the rest the tile: 0x3ABC is tile 0xABC in colour 3.
    tile_info_set(g, w & 0x0FFFu, static_cast<uint32_t>(w >> 12));
}

// Registers 0x10 and 0x11 hold the low and high bytes: 0x34 and 0x12 make 0x1234.
uint16_t scroll_x() { return static_cast<uint16_t>(actfancr_pf1_control[0x10] | actfancr_pf1_control[0x11] << 8); }
uint16_t scroll_y() { return static_cast<uint16_t>(actfancr_pf1_control[0x12] | actfancr_pf1_control[0x13] << 8); }

int32_t start(TileInfoCallback info, int cols, int rows, int sprite_colours) {
    sprite_first_colour = sprite_colours;
    actfancr_pf1_tilemap = tilemap_new(info, TILEMAP_OPAQUE, 16, 16, cols, rows);
    if (!actfancr_pf1_tilemap) return 1;
    tilemap_change_scroll_rows(actfancr_pf1_tilemap, 1);
    tilemap_change_scroll_cols(actfancr_pf1_tilemap, 1);
    return 0;
}

// Text layer colours: pen 0 of a colour in use shows through the others.
void mark_text_colours() {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || !colors_in_use || g->total_elements <= 0) return;
    uint32_t masks[16] = {};
    for (int n = 0; n < TEXT_CELLS; n++) {
        const uint16_t w = pair(actfancr_pf2_data, actfancr_pf2_data_size, 2u * n);
        // The remainder keeps the code inside the pen_usage table.
        const uint32_t code = (w & 0x0FFFu) % static_cast<uint32_t>(g->total_elements);
        // One mask per colour gathers the pens of its tiles; without usage data all pens count as
        // used.
        masks[w >> 12] |= g->pen_usage ? g->pen_usage[code] : ~0u;
    }
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < 16; c++) {
        if (!masks[c]) continue;
        // Pen 3 of colour 2 is palette entry 35. The limit keeps the marks inside the palette when
        // it is shorter than the 256 text colours.
        for (int p = 0; p < 16 && 16 * c + p < total; p++) {
            if (p != 0 && !(masks[c] & (1u << p))) continue;
            colors_in_use[16 * c + p] |= p == 0 ? COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT
                                                : COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        }
    }
}

void draw_text(Bitmap* bitmap) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    const bool flip = actfancr_flip != 0;
    for (int n = TEXT_CELLS - 1; n >= 0; n--) {
        const uint16_t w = pair(actfancr_pf2_data, actfancr_pf2_data_size, 2u * n);
        // A zero word is an empty cell and is skipped, so tile 0 can be shown only in colours 1 to
        // 15.
        if (w == 0) continue;
        int col = n % 32, row = n / 32;
        if (flip) col = 31 - col, row = 31 - row;
        drawgfx(bitmap, g, w & 0x0FFFu, w >> 12, flip, flip, 8 * col, 8 * row, &Machine->drv->visible_area,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

// Steps shared by both boards once the scroll is set.
void draw(Bitmap* bitmap) {
    tilemap_fetch_tiles(actfancr_pf1_tilemap);
    // The marks have to fall between this reset and palette_apply_changes, which acts on them.
    palette_reset_used_colors();
    mark_text_colours();
    // A negative size converted straight to size_t would become an enormous length.
    const size_t sprite_bytes = spriteram_size > 0 ? static_cast<size_t>(spriteram_size) : 0;
    deco_mark_sprite_colours(Machine->gfx[1], deco_sprites_actfancr, spriteram_buffered, sprite_bytes,
                             sprite_first_colour, false, COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT);
    // The tilemap keeps painted pixels, and these hold old pens once the palette has moved, so
    // they are invalidated before the painting step.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(actfancr_pf1_tilemap);
    tilemap_paint_tiles(actfancr_pf1_tilemap);
    tilemap_copy_to_bitmap(bitmap, actfancr_pf1_tilemap, 0);
    // Sprites come from the buffered copy of sprite RAM, the same one whose colours were marked
    // above. They cover the playfield, and the text goes over both.
    deco_draw_sprites(bitmap, Machine->gfx[1], deco_sprites_actfancr, spriteram_buffered, sprite_bytes,
                      DecoSpritePass{}, actfancr_flip != 0);
    draw_text(bitmap);
}

// Called at the start of a frame, so that playfield, sprites and text all use the same flip.
void take_flip() {
    actfancr_flip = (actfancr_pf2_control[0] & 0x80) ? 0x80 : 0;
    tilemap_change_flip(nullptr, actfancr_flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

}  // namespace

// Offsets repeat every 32 registers, and only the low byte is kept, which the scroll functions
// rely on when they join two registers.
void actfancr_pf1_control_w(uint32_t offset, uint32_t data) { actfancr_pf1_control[offset & 31] = data & 0xFF; }
void actfancr_pf2_control_w(uint32_t offset, uint32_t data) { actfancr_pf2_control[offset & 31] = data & 0xFF; }

void actfancr_pf1_data_w(uint32_t offset, uint32_t data) {
    store(actfancr_pf1_data, actfancr_pf1_data_size, offset, data);
    // The inverse of actfancr_get_tile_info: pages of 16 x 16 tiles, 512 bytes each, stand side by
    // side. Offset 1573 is in page 3, column 48 + 2 = 50, row 49 % 16 = 1.
    if (actfancr_pf1_tilemap)
        tilemap_invalidate_tile(actfancr_pf1_tilemap, static_cast<int>((offset / 512) * 16 + (offset / 2) % 16),
                                static_cast<int>((offset / 32) % 16));
}

void triothep_pf1_data_w(uint32_t offset, uint32_t data) {
    store(actfancr_pf1_data, actfancr_pf1_data_size, offset, data);
    // Clears the byte bit and wraps at 2 KB. The second KB is the right half of the map: offset
    // 1125 gives w = 1124, then column 2 + 16 = 18 and row 100 / 32 = 3.
    uint32_t w = offset & 0x7FE;
    uint32_t col = (offset / 2) % 16;
    if (w >= 1024) col += 16, w -= 1024;
    if (actfancr_pf1_tilemap)
        tilemap_invalidate_tile(actfancr_pf1_tilemap, static_cast<int>(col), static_cast<int>(w / 32));
}

uint32_t actfancr_pf1_data_r(uint32_t offset) {
    return actfancr_pf1_data && offset < static_cast<uint32_t>(actfancr_pf1_data_size) ? actfancr_pf1_data[offset] : 0;
}

// Nothing is marked dirty here, because draw_text reads every cell again each frame.
void actfancr_pf2_data_w(uint32_t offset, uint32_t data) { store(actfancr_pf2_data, actfancr_pf2_data_size, offset, data); }

uint32_t actfancr_pf2_data_r(uint32_t offset) {
    return actfancr_pf2_data && offset < static_cast<uint32_t>(actfancr_pf2_data_size) ? actfancr_pf2_data[offset] : 0;
}

void actfancr_get_tile_info(int col, int row) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row);
    tile_from_word(pair(actfancr_pf1_data, actfancr_pf1_data_size, (c / 16) * 512 + (c % 16) * 2 + r * 32));
}

void triothep_get_tile_info(int col, int row) {
    const uint32_t c = static_cast<uint32_t>(col), r = static_cast<uint32_t>(row);
    // Must agree with triothep_pf1_data_w, or writes would refresh the wrong tile: column 18, row
    // 3 is 4 + 96 + 1024 = 1124.
    const uint32_t offset = c < 16 ? c * 2 + r * 32 : (c - 16) * 2 + r * 32 + 1024;
    tile_from_word(pair(actfancr_pf1_data, actfancr_pf1_data_size, offset));
}

int32_t actfancr_video_start() { return start(actfancr_get_tile_info, 256, 16, 512); }
int32_t triothep_video_start() { return start(triothep_get_tile_info, 32, 32, 256); }

void actfancr_draw_screen(Bitmap* bitmap, int32_t) {
    if (!actfancr_pf1_tilemap) return;
    take_flip();
    tilemap_change_scrollx(actfancr_pf1_tilemap, 0, scroll_x());
    tilemap_change_scrolly(actfancr_pf1_tilemap, 0, scroll_y());
    draw(bitmap);
}

void triothep_draw_screen(Bitmap* bitmap, int32_t) {
    if (!actfancr_pf1_tilemap) return;
    take_flip();
    // Bit 2 turns on row scroll. The map is 32 tiles high, so each of the 32 scroll rows is one
    // tile row, moved by the common scroll plus its own word.
    if (actfancr_pf2_control[0] & 0x04) {
        tilemap_change_scroll_rows(actfancr_pf1_tilemap, 32);
        tilemap_change_scrolly(actfancr_pf1_tilemap, 0, scroll_y());
        for (int i = 0; i < 32; i++)
            tilemap_change_scrollx(actfancr_pf1_tilemap, i,
                                   scroll_x() + pair(triothep_pf1_rowscroll, triothep_pf1_rowscroll_size, 2u * i));
    } else {
        // The previous frame may have left 32 scroll rows, so the single row is set again before
        // its scroll.
        tilemap_change_scroll_rows(actfancr_pf1_tilemap, 1);
        tilemap_change_scrollx(actfancr_pf1_tilemap, 0, scroll_x());
        tilemap_change_scrolly(actfancr_pf1_tilemap, 0, scroll_y());
    }
    draw(bitmap);
}

void actfancr_video_reset_state() {
    for (auto& r : actfancr_pf1_control) r = 0;
    for (auto& r : actfancr_pf2_control) r = 0;
    actfancr_flip = 0;
    // Until the next video start both draw functions return without drawing, and the data writes
    // only store.
    actfancr_pf1_tilemap = nullptr;
}
