/*
 * Draws characters into a 288 x 480 playfield bitmap, only where a cell is dirty, then copies it
 * to the screen with a scroll for each column. Sprites follow, and characters with colour bit 0x40
 * are drawn once more on top of them. The RAM write handlers and the flip handler set the dirty
 * marks that the update clears. A start routine must come first, since it picks the display mode
 * and allocates both the marks and the playfield.
 */
#include "boardvideo/mappy.h"

#include <cstdlib>
#include <cstring>

#include "boardvideo/namco_cells.h"
#include "boardvideo/superpac.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* mappy_spriteram2 = nullptr;
uint8_t* mappy_spriteram3 = nullptr;
int32_t mappy_flip = 0, mappy_scroll = 0, mappy_display_mode = 0;

namespace {
Bitmap* playfield = nullptr;

// Cells exchanged in the fixed columns: mode 2 on the right, mode 1 on the left.
int exchanged(int offs, int mode) {
    // Each pair swaps a cell that lies above the screen with one 16 rows lower: 1920 sits at row
    // -2 and 1936 at row 14.
    static constexpr int right[4][2] = {{1936, 1920}, {1937, 1921}, {1968, 1952}, {1969, 1953}};
    static constexpr int left[4][2] = {{2000, 1984}, {2001, 1985}, {2032, 2016}, {2033, 2017}};
    const auto& t = (mode == 2 && offs >= 1920 && offs < 1984) ? right : left;
    if (mode == 2 ? !(offs >= 1920 && offs < 1984) : !(mode == 1 && offs >= 1984)) return offs;
    for (const auto& p : t) {
        if (offs == p[0]) return p[1];
        if (offs == p[1]) return p[0];
    }
    return offs;
}

// Returns 0 on success and 1 on failure, with nothing left allocated.
int32_t start(int32_t mode) {
    mappy_display_mode = mode;
    video_dirty_cells = nullptr;
    if (videoram_size <= 0) return 1;
    video_dirty_cells = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    if (!video_dirty_cells) return 1;
    // All cells start dirty, so the first update fills the new playfield.
    std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    playfield = host_bitmap_alloc(36 * 8, 60 * 8, depth);
    if (!playfield) {
        std::free(video_dirty_cells);
        video_dirty_cells = nullptr;
        return 1;
    }
    return 0;
}
}  // namespace

MappyCell mappy_cell(int offs, int display_mode, bool flip, bool exchanges) {
    MappyCell c{};
    if (offs < 1920) {
        // Offset 33 is column 3, row 1, as the scrolling part begins at column 2.
        c = {offs % 32 + 2, offs / 32};
    } else {
        const int f = exchanges ? exchanged(offs, display_mode) : offs;
        // The side areas run down the screen, 32 cells to a column. Their first two cells get rows
        // -2 and -1, above the visible part.
        if (offs < 1984) c = {(f - 1920) / 32 + 34, f % 32 - 2};
        else c = {(f - 1984) / 32, f % 32 - 2};
    }
    // Mirrors within the whole 36 x 60 playfield, not the visible part; the scroll values in
    // mappy_video_update make up for the difference.
    if (flip) c = {35 - c.col, 59 - c.row};
    return c;
}

void mappy_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom) return;
    prom_colours_332(palette, prom, 32);
    // Characters use colours 16-31, with the four pens of each group in reverse order: entry 0
    // reads PROM byte 0x23. Entries from 256 on, for the sprites, use colours 0-15 in plain order.
    for (int i = 0; i < 256; i++) colortable[i] = static_cast<uint16_t>((prom[0x20 + (i ^ 3)] & 0x0F) + 0x10);
    const int len = Machine->drv->color_table_len;
    for (int i = 256; i < len; i++) colortable[i] = static_cast<uint16_t>(prom[0x20 + i] & 0x0F);
}

int32_t mappy_video_start() { return start(0); }
int32_t motos_video_start() { return start(1); }
int32_t todruaga_video_start() { return start(2); }

void mappy_video_stop() {
    std::free(video_dirty_cells);
    video_dirty_cells = nullptr;
    host_bitmap_free(playfield);
    playfield = nullptr;
}

void mappy_videoram_w(uint32_t offset, uint32_t data) {
    if (videoram[offset] == data) return;
    videoram[offset] = static_cast<uint8_t>(data);
    if (video_dirty_cells) video_dirty_cells[offset] = 1;
}
void mappy_colorram_w(uint32_t offset, uint32_t data) {
    if (colorram[offset] == data) return;
    colorram[offset] = static_cast<uint8_t>(data);
    if (video_dirty_cells) video_dirty_cells[offset] = 1;
}
// The scroll value comes from the address, not the data: offset 0x120 gives 36.
void mappy_scroll_w(uint32_t offset, uint32_t) { mappy_scroll = static_cast<int32_t>((offset >> 3) & 0xFF); }
void mappy_flip_w(uint32_t, uint32_t data) {
    const int32_t v = data & 1;
    if (v == mappy_flip) return;
    mappy_flip = v;
    // Flip changes both the place and the orientation of each cell, so the whole playfield must be
    // redrawn.
    generic_mark_all_dirty();
}
void mappy_video_reset_kept_state() { mappy_flip = mappy_scroll = mappy_display_mode = 0; }

void mappy_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = mappy_flip != 0;
    if (!playfield || !video_dirty_cells) return;
    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!video_dirty_cells[offs]) continue;
        video_dirty_cells[offs] = 0;
        const MappyCell c = mappy_cell(offs, mappy_display_mode, flip, true);
        drawgfx(playfield, Machine->gfx[0], videoram[offs], colorram[offs] & 0x3F, flip, flip, 8 * c.col, 8 * c.row,
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    int scroll[36];
    for (int col = 0; col < 36; col++) {
        int v = (col < 2 || col > 33) ? 0 : -mappy_scroll;
        if (flip) v = 224 - v;
        scroll[col] = v;
    }
    bitmap_blit_scrolled(bitmap, playfield, 0, nullptr, 36, scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    if (spriteram && mappy_spriteram2 && mappy_spriteram3) {
        for (int offs = 0; offs < 128; offs += 2) {
            // Bit 1 of this byte hides the sprite and bit 0 is the ninth bit of x.
            if (mappy_spriteram3[offs + 1] & 2) continue;
            const int code = spriteram[offs], colour = spriteram[offs + 1];
            const int f = mappy_spriteram3[offs];
            int fx = f & 1, fy = (f >> 1) & 1;
            // Flip turns only the picture; x and y are used as stored.
            if (flip) fx = !fx, fy = !fy;
            const int x = mappy_spriteram2[offs + 1] + 256 * (mappy_spriteram3[offs + 1] & 1) - 40;
            const int y = 224 - mappy_spriteram2[offs] + (mappy_display_mode == 1 ? 1 : 0);
            const NamcoSpritePieces p = namco_doubled_sprite(code, f & 0x0C, fx != 0, fy != 0);
            for (int i = 0; i < p.count; i++)
                drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(p.code[i]), static_cast<uint32_t>(colour), fx,
                        fy, x + p.dx[i], y + p.dy[i], &visible, TRANSPARENCY_ONE_COLOR, 15);
        }
    }

    for (int offs = 0; offs < videoram_size; offs++) {
        if (!(colorram[offs] & 0x40)) continue;
        const MappyCell c = mappy_cell(offs, mappy_display_mode, false, false);
        int x = 8 * c.col;
        // These cells bypass the playfield, so the scroll is applied here, and only to the middle
        // columns.
        int y = offs < 1920 ? 8 * c.row - mappy_scroll : (offs % 32) * 8 - 16;
        if (flip) {
            x = 8 * (35 - c.col);
            // Agrees with the flipped playfield: y = 0 becomes 216.
            y = 216 - y;
        }
        // Colour 31 is left out, so sprites show through around the character.
        drawgfx(bitmap, Machine->gfx[0], videoram[offs], colorram[offs] & 0x3F, flip, flip, x, y, &visible,
                TRANSPARENCY_ONE_COLOR, 31);
    }
}
