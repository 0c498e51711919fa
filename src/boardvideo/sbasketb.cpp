// Video of the Super Basketball board.
//
// The flip latch keeps the whole byte: any change redraws every cell, also
// from one non-zero value to another. The six fixed columns (the score
// panel, at the left before the screen is turned) never scroll; the others
// always move one line further than the scroll byte says.
#include "boardvideo/sbasketb.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/video_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* sbasketb_scroll = nullptr;
uint8_t* sbasketb_palette_select = nullptr;
uint8_t* sbasketb_spriteram_select = nullptr;
int32_t sbasketb_flip = 0;

void sbasketb_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // Without a PROM the palette and the colour table stay as they were.
    if (!color_prom) return;
    const auto gun = [](int v) { return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); };
    for (int i = 0; i < 256; i++) {
        *palette++ = gun(color_prom[i]);
        *palette++ = gun(color_prom[0x100 + i]);
        *palette++ = gun(color_prom[0x200 + i]);
    }
    const GraphicsDecodeEntry* list = Machine->drv->gfxdecodeinfo;
    // Characters use only pens 0xF0 to 0xFF: a PROM value of 5 becomes 0xF5.
    for (int i = 0; i < 256; i++) colortable[list[0].color_codes_start + i] = static_cast<uint16_t>((color_prom[0x300 + i] & 0x0F) | 0xF0);
    // Sprites get 16 copies of one 256-entry table, copy k pointing at pens 16k to 16k + 15. The
    // palette select register picks the copy at draw time, so a bank change needs no table
    // rewrite.
    for (int k = 0; k < 16; k++)
        for (int j = 0; j < 256; j++)
            colortable[list[1].color_codes_start + j + 256 * k] = static_cast<uint16_t>((k << 4) | (color_prom[0x400 + j] & 0x0F));
}

void sbasketb_flipscreen_w(uint32_t, uint32_t data) {
    if (static_cast<int32_t>(data) == sbasketb_flip) return;
    sbasketb_flip = static_cast<int32_t>(data);
    generic_mark_all_dirty();
}

void sbasketb_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect whole = {0, 255, 0, 255};
    // Only changed cells are redrawn into the temporary bitmap; scrolling is applied later, when
    // it is copied, and so dirties nothing.
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int a = colorram[i];
        int col = i % 32, row = i / 32;
        int flipx = (a >> 6) & 1, flipy = (a >> 7) & 1;
        // The cell is mirrored in place inside the cache, which moves columns 0 to 5 to columns 26
        // to 31. The scroll table below depends on this.
        if (sbasketb_flip) col = 31 - col, row = 31 - row, flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, Machine->gfx[0], static_cast<uint32_t>(videoram[i] + ((a & 0x20) << 3)),
                static_cast<uint32_t>(a & 0x0F), flipx, flipy, 8 * col, 8 * row, &whole, TRANSPARENCY_OPAQUE, 0);
    }

    const ClipRect& visible = Machine->drv->visible_area;
    const int s = *sbasketb_scroll;
    int scroll[32];
    for (int c = 0; c < 32; c++) {
        // With a scroll byte of 10, moving columns get -11 normally and +11 when flipped, because
        // the cached picture is then upside down.
        if (sbasketb_flip)
            scroll[c] = c < 26 ? s + 1 : 0;
        else
            scroll[c] = c < 6 ? 0 : -1 - s;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 32, scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    // Each half holds 64 records of four bytes, so the second starts at 0x100.
    const int base = (*sbasketb_spriteram_select & 1) ? 0x100 : 0;
    for (int n = 0; n < 64; n++) {
        const uint8_t* rec = spriteram + base + 4 * n;
        // A record counts as empty only when both position bytes are 0; one at x 0 with another y
        // is still drawn.
        if (rec[2] == 0 && rec[3] == 0) continue;
        const int b = rec[1];
        const uint32_t code = static_cast<uint32_t>(rec[0] | ((b & 0x20) << 3));
        // Bank 2 with colour 3 gives 0x23, which selects entries in copy 2 of the sprite table.
        const uint32_t colour = static_cast<uint32_t>((b & 0x0F) | (*sbasketb_palette_select << 4));
        int flipx = (b >> 6) & 1, flipy = (b >> 7) & 1, sx = rec[2], sy = rec[3];
        // 240 is 256 less the sprite's 16 pixels, so the mirrored corner is again the top left
        // one.
        if (sbasketb_flip) flipx ^= 1, flipy ^= 1, sx = 240 - sx, sy = 240 - sy;
        drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, sx, sy, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void sbasketb_video_reset_state() { sbasketb_flip = 0; }
