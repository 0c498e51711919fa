// Crazy Climber, Yamato and Swimmer video: see the header.
#include "boardvideo/cclimber.h"

#include <cstring>
#include <new>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/palette.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Keeps a cached picture of the character layer and one of the big sprite, and builds each frame
// from them. The write handlers store a byte or latch and raise dirty flags; the draw functions
// redraw the flagged cells, clear the flags, copy the layer with its column scrolls and then add
// the big sprite and the small sprites. Flip, palette bank and side panel are part of the cached
// pixels, so a change to one of them marks the whole layer dirty. Video start has to run first,
// since it allocates the caches the draw functions test for.
uint8_t* cclimber_column_scroll = nullptr;
uint8_t* cclimber_bigsprite_videoram = nullptr;
int32_t cclimber_bigsprite_videoram_size = 0;
uint8_t* cclimber_bigsprite_control = nullptr;

int32_t cclimber_flip_x = 0;
int32_t cclimber_flip_y = 0;
int32_t cclimber_bigsprite_transparent = 0;
int32_t swimmer_palette_bank = 0;
int32_t swimmer_side_panel = 0;
Bitmap* cclimber_bigsprite_bitmap = nullptr;
uint8_t* cclimber_bigsprite_dirty = nullptr;

namespace {

// The dirty buffer covers the 256 tiles drawn and Swimmer's second page of
// big-sprite RAM, which is written but never drawn.
constexpr int BIGSPRITE_DIRTY_SIZE = 512;

// -1 equals no colour the draw functions pass, so the first update after a start redraws all 256
// tiles.
int32_t last_bigsprite_colour = -1;
int32_t swimmer_last_bigsprite_colour = -1;

int bit(uint8_t v, int n) { return (v >> n) & 1; }

// Sends each fourth entry to pen 0 and leaves the others at their own number: entry 5 gives 5,
// entry 8 gives 0, entry 70 gives 70 and entry 68 gives 0. The big sprite's transparent value of 0
// relies on this.
void cclimber_colortable(uint16_t* colortable) {
    for (int i = 0; i < 64; i++) colortable[i] = static_cast<uint16_t>((i & 3) ? i : 0);
    for (int j = 0; j < 32; j++) colortable[64 + j] = static_cast<uint16_t>((j & 3) ? j + 64 : 0);
}

// Step 3: redraws the big-sprite tiles that changed, or all of them when the
// colour changed.
void update_bigsprite_bitmap(int32_t colour, uint32_t code_add, int32_t& last_colour) {
    const GraphicsSet* tiles = Machine->gfx[2];
    if (!tiles || !cclimber_bigsprite_bitmap || !cclimber_bigsprite_videoram || !cclimber_bigsprite_dirty) return;
    const bool all = colour != last_colour;
    for (int i = 0; i < 256; i++) {
        if (!all && !cclimber_bigsprite_dirty[i]) continue;
        // The low four bits of the index are the column and the high four the row, in 8-pixel
        // steps: tile 37 lands at x 40, y 16.
        drawgfx(cclimber_bigsprite_bitmap, tiles, cclimber_bigsprite_videoram[i] + code_add,
                static_cast<uint32_t>(colour), 0, 0, 8 * (i & 15), 8 * (i >> 4), nullptr, TRANSPARENCY_OPAQUE, 0);
        cclimber_bigsprite_dirty[i] = 0;
    }
    // Stored only after the redraw; the early return above leaves it alone, so a pending colour
    // change is not lost.
    last_colour = colour;
}

// The big sprite in four wrapped copies; the screen's flip x is not applied.
void draw_big_sprite(Bitmap* bitmap) {
    const uint8_t* c = cclimber_bigsprite_control;
    if (!c || !cclimber_bigsprite_bitmap) return;
    const int flipx = bit(c[1], 4);
    const int flipy = bit(c[1], 5) ^ cclimber_flip_y;
    // Positions wrap at 256: a c[3] of 200 gives -64, which becomes 192. For y, a c[2] of 200
    // gives 184, or 200 when flipped, which is the mirror of 184 for a picture 128 high (256 - 128
    // - 184 = -56, or 200 after wrapping).
    const int x = (136 - c[3]) & 0xFF;
    const int y = cclimber_flip_y ? c[2] : (128 - c[2]) & 0xFF;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint32_t transparent = static_cast<uint32_t>(cclimber_bigsprite_transparent);
    // At x 192 the picture covers 192 to 319; the copy at -64 supplies the 64 columns that ran
    // past 255. The y offsets do the same for the bottom edge.
    const int xs[4] = {x, x - 256, x - 256, x};
    const int ys[4] = {y, y, y - 256, y - 256};
    for (int k = 0; k < 4; k++)
        bitmap_blit(bitmap, cclimber_bigsprite_bitmap, flipx, flipy, xs[k], ys[k], &visible, TRANSPARENCY_ONE_COLOR,
                    transparent);
}

// Step 2 of both screens: the 32 column scrolls.
void blit_columns(Bitmap* bitmap) {
    int scroll[32];
    for (int k = 0; k < 32; k++) {
        // The cells were drawn mirrored into the temporary bitmap, so under flip x screen column 0
        // takes scroll byte 31, and flip y reverses the direction of the scroll.
        const int j = cclimber_flip_x ? 31 - k : k;
        const int s = cclimber_column_scroll ? cclimber_column_scroll[j] : 0;
        scroll[k] = cclimber_flip_y ? s : -s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}

// Byte 2 counts y from the bottom and byte 3 is x. The two orientations add up to 240, which is
// 256 less the sprite's 16 pixels: an s[2] of 40 gives y 200, or 40 when flipped.
void draw_sprite(Bitmap* bitmap, const GraphicsSet* set, uint32_t code, uint32_t colour, const uint8_t* s) {
    const int flipx = bit(s[0], 6) ^ cclimber_flip_x;
    const int flipy = bit(s[0], 7) ^ cclimber_flip_y;
    const int x = cclimber_flip_x ? 240 - s[3] : s[3];
    const int y = cclimber_flip_y ? s[2] : 240 - s[2];
    drawgfx(bitmap, set, code, colour, flipx, flipy, x, y, &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
}

}  // namespace

void cclimber_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 96; i++) prom_colour_332(palette + 3 * i, color_prom[i]);
    cclimber_colortable(colortable);
    cclimber_bigsprite_transparent = 0;
}

// The first 64 pens take four bits per component from two bytes, red and green from byte i and
// blue from byte 64 + i. Pens 64 to 95 take one byte each, from PROM bytes 128 to 159.
void yamato_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 64; i++) {
        palette[3 * i] = prom_level4(color_prom[i] & 0x0F);
        palette[3 * i + 1] = prom_level4(color_prom[i] >> 4);
        palette[3 * i + 2] = prom_level4(color_prom[64 + i] & 0x0F);
    }
    for (int i = 64; i < 96; i++) prom_colour_332(palette + 3 * i, color_prom[64 + i]);
    cclimber_colortable(colortable);
    cclimber_bigsprite_transparent = 0;
}

void swimmer_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        const uint8_t a = color_prom[i], b = color_prom[256 + i];
        // Red and green have three bits and reach 0xE0; blue has two and reaches 0xC0. Green is
        // split across both PROM halves.
        palette[3 * i] = static_cast<uint8_t>(0x20 * bit(a, 0) + 0x40 * bit(a, 1) + 0x80 * bit(a, 2));
        palette[3 * i + 1] = static_cast<uint8_t>(0x20 * bit(a, 3) + 0x40 * bit(b, 0) + 0x80 * bit(b, 1));
        palette[3 * i + 2] = static_cast<uint8_t>(0x40 * bit(b, 2) + 0x80 * bit(b, 3));
        // Each eighth entry points at pen 288, the background colour, which lets the game recolour
        // it everywhere with one pen. The second block of 256 is the same except that it uses pen
        // 289, for the side panel.
        colortable[i] = static_cast<uint16_t>((i & 7) ? i : 288);
        colortable[256 + i] = static_cast<uint16_t>((i & 7) ? i : 289);
    }
    for (int i = 0; i < 32; i++) {
        const uint8_t v = color_prom[512 + i];
        palette[3 * (256 + i)] = static_cast<uint8_t>((v & 7) << 5);
        palette[3 * (256 + i) + 1] = static_cast<uint8_t>(((v >> 3) & 7) << 5);
        palette[3 * (256 + i) + 2] = static_cast<uint8_t>(v & 0xC0);
        colortable[512 + i] = static_cast<uint16_t>((i & 7) ? 256 + i : 288);
    }
    // Black until swimmer_bgcolor_w changes it; pen 289 has no handler here and keeps the colour
    // set below.
    palette[3 * 288] = palette[3 * 288 + 1] = palette[3 * 288 + 2] = 0;
    palette[3 * 289] = 0x24;
    palette[3 * 289 + 1] = 0x5D;
    palette[3 * 289 + 2] = 0x4E;
    cclimber_bigsprite_transparent = 288;
}

int32_t cclimber_video_start() {
    if (generic_vh_start() != 0) return 1;
    cclimber_bigsprite_dirty = new (std::nothrow) uint8_t[BIGSPRITE_DIRTY_SIZE];
    cclimber_bigsprite_bitmap = host_bitmap_alloc(128, 128, Machine->scrbitmap ? Machine->scrbitmap->depth : 8);
    if (!cclimber_bigsprite_dirty || !cclimber_bigsprite_bitmap) {
        // Undoes whatever succeeded, the generic video included, and leaves both pointers null.
        cclimber_video_stop();
        return 1;
    }
    std::memset(cclimber_bigsprite_dirty, 1, BIGSPRITE_DIRTY_SIZE);
    cclimber_flip_x = cclimber_flip_y = 0;
    swimmer_palette_bank = 0;
    swimmer_side_panel = 0;
    last_bigsprite_colour = swimmer_last_bigsprite_colour = -1;
    return 0;
}

void cclimber_video_stop() {
    host_bitmap_free(cclimber_bigsprite_bitmap);
    cclimber_bigsprite_bitmap = nullptr;
    delete[] cclimber_bigsprite_dirty;
    cclimber_bigsprite_dirty = nullptr;
    generic_vh_shutdown();
}

// Offset 0 is flip x and any other offset flip y. An unchanged bit returns early, which saves a
// full redraw.
void cclimber_flip_w(uint32_t offset, uint32_t data) {
    int32_t& flip = offset == 0 ? cclimber_flip_x : cclimber_flip_y;
    const int32_t v = static_cast<int32_t>(data & 1);
    if (flip == v) return;
    flip = v;
    generic_mark_all_dirty();
}

// One colour byte serves a pair of rows: it is kept for both.
void cclimber_colorram_w(uint32_t offset, uint32_t data) {
    if (!colorram || offset >= 0x400 || colorram[offset] == (data & 0xFF)) return;
    // Clearing bit 5 gives the upper cell of the pair: 0x65 becomes 0x45, and both 0x45 and 0x65
    // are written. With the limit of 0x400 above, offset + 32 is at most 0x3FF.
    offset &= ~0x20u;
    if (video_dirty_cells && static_cast<int32_t>(offset + 32) < videoram_size) {
        video_dirty_cells[offset] = 1;
        video_dirty_cells[offset + 32] = 1;
    }
    colorram[offset] = colorram[offset + 32] = static_cast<uint8_t>(data);
}

void cclimber_bigsprite_videoram_w(uint32_t offset, uint32_t data) {
    if (!cclimber_bigsprite_videoram || offset >= static_cast<uint32_t>(cclimber_bigsprite_videoram_size)) return;
    if (cclimber_bigsprite_videoram[offset] == (data & 0xFF)) return;
    if (cclimber_bigsprite_dirty && offset < BIGSPRITE_DIRTY_SIZE) cclimber_bigsprite_dirty[offset] = 1;
    cclimber_bigsprite_videoram[offset] = static_cast<uint8_t>(data);
}

// Red comes from bits 6-7, green from bits 3-5 and blue from bits 0-2, so 0x47 gives 64, 0, 224.
// No cell is marked here: swimmer_draw_screen does it when it applies the palette change.
void swimmer_bgcolor_w(uint32_t, uint32_t data) {
    palette_change_color(288, static_cast<uint8_t>(data & 0xC0), static_cast<uint8_t>(((data >> 3) & 7) * 32),
                         static_cast<uint8_t>((data & 7) * 32));
}

void swimmer_palette_bank_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (swimmer_palette_bank == v) return;
    swimmer_palette_bank = v;
    generic_mark_all_dirty();
}

// Any non-zero value turns the panel on.
void swimmer_side_panel_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 0xFF);
    if (swimmer_side_panel == v) return;
    swimmer_side_panel = v;
    generic_mark_all_dirty();
}

void cclimber_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !videoram || !colorram || !video_dirty_cells) return;
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const uint8_t a = colorram[offs];
        const int col = offs & 31;
        // Bit 7 swaps the two rows of a pair as well as flipping each cell, which mirrors the
        // 16-pixel block as a whole: row 4 is drawn at row 5 and row 5 at row 4.
        const int row = (offs >> 5) ^ (a >> 7);
        // Bit 5 adds 8 * 32 = 256 to the character code.
        const uint32_t code = videoram[offs] + 8u * (a & 0x20);
        const int flipx = bit(a, 6) ^ cclimber_flip_x;
        const int flipy = bit(a, 7) ^ cclimber_flip_y;
        drawgfx(video_temp_bitmap, Machine->gfx[bit(a, 4)], code, a & 0x0F, flipx, flipy,
                8 * (cclimber_flip_x ? 31 - col : col), 8 * (cclimber_flip_y ? 31 - row : row), nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    blit_columns(bitmap);

    const uint8_t* c = cclimber_bigsprite_control;
    // Has to come before draw_big_sprite, which copies the cached picture.
    update_bigsprite_bitmap(c ? c[1] & 7 : 0, 0, last_bigsprite_colour);
    const bool behind = c && (c[0] & 1);
    if (behind) draw_big_sprite(bitmap);
    if (spriteram) {
        // Runs from the last sprite to the first, so that lower entries end up on top.
        for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            // Bit 5 of byte 1 becomes bit 6 of the code: bytes 0x05 and 0x20 give 69. The top two
            // bits of byte 0 are the flips.
            const uint32_t code = (s[0] & 0x3Fu) | ((s[1] & 0x20u) << 1);
            draw_sprite(bitmap, Machine->gfx[3 + bit(s[1], 4)], code, s[1] & 0x0F, s);
        }
    }
    if (!behind) draw_big_sprite(bitmap);
}

void swimmer_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !videoram || !colorram || !video_dirty_cells) return;
    // Both caches hold pixels drawn with the old pens, so they are marked before the cell loop
    // runs.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        if (cclimber_bigsprite_dirty) std::memset(cclimber_bigsprite_dirty, 1, BIGSPRITE_DIRTY_SIZE);
    }
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const uint8_t a = colorram[offs];
        int x = offs & 31;
        if (cclimber_flip_x) x = 31 - x;
        int y = (offs >> 5) ^ (a >> 7);
        if (cclimber_flip_y) y = 31 - y;
        uint32_t colour = static_cast<uint32_t>(swimmer_palette_bank << 4) | (a & 0x0F);
        // Tested after the flip, so the panel stays in the right-hand eight screen columns. At
        // eight entries a colour, 32 colours reach the second block of the colour table.
        if (x > 23 && swimmer_side_panel) colour += 32;
        const uint32_t code = videoram[offs] + ((a & 0x10) ? 256u : 0u);
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, colour, bit(a, 6) ^ cclimber_flip_x,
                bit(a, 7) ^ cclimber_flip_y, 8 * x, 8 * y, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    // Swimmer's column scroll: flip y reverses the column order.
    int scroll[32];
    for (int k = 0; k < 32; k++)
        scroll[k] = cclimber_column_scroll ? (cclimber_flip_y ? cclimber_column_scroll[31 - k] : -cclimber_column_scroll[k]) : 0;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);

    const uint8_t* c = cclimber_bigsprite_control;
    update_bigsprite_bitmap(c ? c[1] & 3 : 0, (c && (c[1] & 8)) ? 256 : 0, swimmer_last_bigsprite_colour);
    const bool behind = c && (c[0] & 1);
    if (behind) draw_big_sprite(bitmap);
    if (spriteram) {
        for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            // Here it is bit 4 of byte 1 that becomes bit 6 of the code.
            const uint32_t code = (s[0] & 0x3Fu) | ((s[1] & 0x10u) << 2);
            const uint32_t colour = static_cast<uint32_t>(swimmer_palette_bank << 4) | (s[1] & 0x0F);
            draw_sprite(bitmap, Machine->gfx[1], code, colour, s);
        }
    }
    if (!behind) draw_big_sprite(bitmap);
}
