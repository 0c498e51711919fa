// Video of the Exed Exes board: see the header.
//
// The map ROM (kept after start-up) holds the foreground map in its first
// 16 KB, in blocks of 16 x 16 tiles, eight block columns per block row, and
// the background map at 0x4000: tile codes with their flips, and 64 bytes on
// the colours. Characters are see-through where their colour-table value is
// 207.
#include "boardvideo/exedexes.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* exedexes_fg_scroll_x = nullptr;
uint8_t* exedexes_fg_scroll_y = nullptr;
uint8_t* exedexes_bg_scroll = nullptr;

namespace {

constexpr int32_t MAP_SIZE = 0x6000;

int word(const uint8_t* p) { return p[0] | p[1] << 8; }

}  // namespace

void exedexes_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
    for (int i = 0; i < 256; i++) {
        colortable[i] = static_cast<uint16_t>(color_prom[0x300 + i] + 192);
        colortable[256 + i] = color_prom[0x400 + i];
        colortable[512 + i] = static_cast<uint16_t>(color_prom[0x500 + i] + 64);
        colortable[768 + i] = static_cast<uint16_t>(color_prom[0x600 + i] + 16 * color_prom[0x700 + i] + 128);
    }
}

void exedexes_draw_screen(Bitmap* bitmap, int32_t) {
    const uint8_t* map = memory_region_base(MEMREGION_GFX5);
    if (!map || memory_region_size(MEMREGION_GFX5) < MAP_SIZE || !videoram || !colorram || !spriteram ||
        !exedexes_fg_scroll_x || !exedexes_fg_scroll_y || !exedexes_bg_scroll)
        return;
    const ClipRect& visible = Machine->drv->visible_area;

    const int bg_scroll = word(exedexes_bg_scroll);
    for (int x0 = 0; x0 <= 256; x0 += 32)
        for (int y0 = 0; y0 < 256; y0 += 32) {
            const int a = (x0 + bg_scroll) & 0x3FFF;
            const int index = ((a >> 5) & 7) + ((y0 >> 5) & 7) * 8 + ((a >> 8) & 0x3F) * 128;
            const uint8_t code = map[0x4000 + index];
            drawgfx(bitmap, Machine->gfx[1], code & 0x3Fu, map[0x4000 + index + 64], (code >> 6) & 1, code >> 7,
                    x0 - (a & 0x1F), y0, &visible, TRANSPARENCY_OPAQUE, 0);
        }

    const int fg_x = word(exedexes_fg_scroll_x), fg_y = word(exedexes_fg_scroll_y);
    for (int x0 = 0; x0 <= 256; x0 += 16)
        for (int y0 = 0; y0 < 256; y0 += 16) {
            const int sx = (x0 + fg_x) & 0x7FF, sy = (y0 + fg_y) & 0x7FF;
            const int index = ((sx >> 4) & 0x0F) + (sy & 0xF0) + (sx & 0x700) + ((sy >> 8) & 7) * 2048;
            drawgfx(bitmap, Machine->gfx[2], map[index], 0, 0, 0, x0 - (sx & 0x0F), y0 - (sy & 0x0F), &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        }

    for (int32_t offs = spriteram_size - 32; offs >= 0; offs -= 32) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        // Bit 7 moves the sprite 2,048 pixels left: off the screen.
        const int x = s[3] - 2048 * (a >> 7);
        drawgfx(bitmap, Machine->gfx[3], s[0], a & 0x0Fu, (a >> 4) & 1, (a >> 5) & 1, x, s[2], &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const uint8_t c = colorram[i];
        drawgfx(bitmap, Machine->gfx[0], videoram[i] + 256u * (c >> 7), c & 0x3Fu, 0, 0, 8 * (i % 32), 8 * (i / 32),
                &visible, TRANSPARENCY_ONE_COLOR, 207);
    }
}
