// Video of the Jr. Pac-Man board.
//
// Video RAM, 32 bytes per row and 64 rows: row 0 holds one colour byte per
// playfield column, rows 2-55 the playfield (drawn into a 288 x 448 bitmap
// that scrolls vertically), rows 56-59 the status columns (two at each end of
// the screen, never scrolled) and rows 60-63 the colours of rows 56-59.
// Cells are redrawn only when their dirty flag is set.
#include "boardvideo/jrpacman.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* jrpacman_palettebank = nullptr;
uint8_t* jrpacman_colortablebank = nullptr;
uint8_t* jrpacman_bgpriority = nullptr;
uint8_t* jrpacman_charbank = nullptr;
uint8_t* jrpacman_spritebank = nullptr;
uint8_t* jrpacman_scroll = nullptr;

int32_t jrpacman_flip_screen = 0;
uint8_t* jrpacman_dirty_cells = nullptr;
Bitmap* jrpacman_playfield = nullptr;

namespace {

void mark_all_dirty() {
    if (jrpacman_dirty_cells && videoram_size > 0)
        std::memset(jrpacman_dirty_cells, 1, static_cast<size_t>(videoram_size));
}

// A latch handler: a new value is stored and redraws every cell.
void bank_latch_w(uint8_t* latch, uint32_t data) {
    if (!latch || *latch == static_cast<uint8_t>(data)) return;
    *latch = static_cast<uint8_t>(data);
    mark_all_dirty();
}

}  // namespace

void jrpacman_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom) return;
    for (int i = 0; i < 32; i++) {
        // Two 4-bit PROMs make one colour byte, the second giving bits 4-7.
        const uint8_t a = color_prom[i];
        const uint8_t b = color_prom[0x20 + i];
        prom_colour_332(palette + 3 * i, static_cast<uint8_t>((a & 0x0F) | (b << 4)));
    }
    // The second half of the colour table uses colours 16-31; 0 stays black.
    const uint8_t* lookup = color_prom + 0x40;
    for (int j = 0; j < 256; j++) {
        colortable[j] = lookup[j];
        colortable[256 + j] = static_cast<uint16_t>(lookup[j] ? lookup[j] + 0x10 : 0);
    }
}

int32_t jrpacman_video_start() {
    jrpacman_dirty_cells = nullptr;
    jrpacman_playfield = nullptr;
    if (videoram_size <= 0) return 1;
    jrpacman_dirty_cells = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(videoram_size)));
    if (!jrpacman_dirty_cells) return 1;
    std::memset(jrpacman_dirty_cells, 1, static_cast<size_t>(videoram_size));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    jrpacman_playfield = host_bitmap_alloc(Machine->drv->screen_width, 2 * Machine->drv->screen_height, depth);
    if (!jrpacman_playfield) {
        std::free(jrpacman_dirty_cells);
        jrpacman_dirty_cells = nullptr;
        return 1;
    }
    return 0;
}

void jrpacman_video_stop() {
    std::free(jrpacman_dirty_cells);
    jrpacman_dirty_cells = nullptr;
    host_bitmap_free(jrpacman_playfield);
    jrpacman_playfield = nullptr;
}

void jrpacman_videoram_w(uint32_t offset, uint32_t data) {
    if (offset >= static_cast<uint32_t>(videoram_size)) return;
    if (videoram[offset] == static_cast<uint8_t>(data)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    if (!jrpacman_dirty_cells) return;
    jrpacman_dirty_cells[offset] = 1;
    if (offset < 32) {
        // A column colour: the column's 54 playfield cells.
        for (uint32_t row = 2; row < 56; row++) jrpacman_dirty_cells[row * 32 + offset] = 1;
    } else if (offset > 0x700) {
        // A colour byte of rows 60-63 redraws its status cell.
        jrpacman_dirty_cells[offset & ~0x80u] = 1;
    }
}

void jrpacman_palette_bank_w(uint32_t, uint32_t data) { bank_latch_w(jrpacman_palettebank, data); }
void jrpacman_colortable_bank_w(uint32_t, uint32_t data) { bank_latch_w(jrpacman_colortablebank, data); }
void jrpacman_char_bank_w(uint32_t, uint32_t data) { bank_latch_w(jrpacman_charbank, data); }

void jrpacman_flip_screen_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    if (jrpacman_flip_screen == v) return;
    jrpacman_flip_screen = v;
    mark_all_dirty();
}

void jrpacman_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    const int flip = jrpacman_flip_screen;
    const int bank_colour = 0x20 * (*jrpacman_colortablebank & 1) + 0x40 * (*jrpacman_palettebank & 1);

    for (int32_t offs = videoram_size - 1; offs >= 0; offs--) {
        if (!jrpacman_dirty_cells[offs]) continue;
        jrpacman_dirty_cells[offs] = 0;
        const int row = offs / 32;
        const int col = offs % 32;
        if (row < 2 || row >= 60) continue;
        int sx, sy, code, colour;
        if (row < 56) {
            sx = flip ? 33 - col : col + 2;
            sy = flip ? 55 - row : row;
            code = videoram[offs] + 256 * *jrpacman_charbank;
            colour = videoram[col] & 0x1F;
        } else if (row < 58) {
            sx = flip ? 57 - row : row - 22;
            sy = flip ? 57 - col : col - 2;
            code = videoram[offs] + 256 * (*jrpacman_charbank & 1);
            colour = videoram[offs + 0x80] & 0x1F;
        } else {
            sx = flip ? 93 - row : row - 58;
            sy = flip ? 57 - col : col - 2;
            code = videoram[offs];
            colour = videoram[offs + 0x80] & 0x1F;
        }
        drawgfx(jrpacman_playfield, Machine->gfx[0], static_cast<uint32_t>(code),
                static_cast<uint32_t>(colour + bank_colour), flip, flip, 8 * sx, 8 * sy, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }

    // The playfield columns scroll together; the status columns stay put.
    int scroll[36];
    for (int i = 0; i < 36; i++) {
        int v = (i < 2 || i >= 34) ? 0 : -16 - *jrpacman_scroll;
        scroll[i] = flip ? 224 - v : v;
    }
    bitmap_blit_scrolled(bitmap, jrpacman_playfield, 0, nullptr, 36, scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    // Behind the background, a sprite shows only where the screen has colour 0.
    const bool behind = (*jrpacman_bgpriority & 1) != 0;
    const int mode = behind ? TRANSPARENCY_THROUGH : TRANSPARENCY_ONE_COLOR;
    const uint32_t value = behind ? Machine->pens[0] : 0;
    // Entry 0 is never shown; entries 1 and 2 sit one line lower than the rest.
    for (int32_t offs = spriteram_size - 2; offs >= 2; offs -= 2) {
        const int attr = spriteram[offs];
        const int code = (attr >> 2) + 64 * (*jrpacman_spritebank & 1);
        const int colour = (spriteram[offs + 1] & 0x1F) + bank_colour;
        const int x = 272 - spriteram2[offs + 1];
        const int y = spriteram2[offs] - (offs >= 6 ? 31 : 30);
        drawgfx(bitmap, Machine->gfx[1], static_cast<uint32_t>(code), static_cast<uint32_t>(colour), attr & 1,
                (attr >> 1) & 1, x, y, &visible, mode, value);
    }
}
