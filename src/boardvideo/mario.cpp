// Mario Bros. board video: see the header.
#include "boardvideo/mario.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Converts the colour PROM and draws the screen from a cached character layer and a sprite list. A
// change of either bank marks all cells dirty, because cached cells were drawn with the old bank;
// the update then redraws dirty cells, copies the layer with one scroll and puts sprites on top.
uint8_t* mario_scroll = nullptr;

namespace {

int32_t char_bank = 0, palette_bank = 0;  // outlive games

int bit(uint8_t v, int n) { return (v >> n) & 1; }

void set_bank(int32_t& bank, uint32_t data) {
    const int32_t v = static_cast<int32_t>(data & 1);
    // Writing the same value again costs no redraw.
    if (v == bank) return;
    generic_mark_all_dirty();
    bank = v;
}

}  // namespace

void mario_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        // The bits are inverted: 0x00 gives white and 0xFF black, as the weights of each component
        // add up to 255.
        const uint8_t p = color_prom[i];
        *palette++ = static_cast<uint8_t>(255 - (0x21 * bit(p, 5) + 0x47 * bit(p, 6) + 0x97 * bit(p, 7)));
        *palette++ = static_cast<uint8_t>(255 - (0x21 * bit(p, 2) + 0x47 * bit(p, 3) + 0x97 * bit(p, 4)));
        *palette++ = static_cast<uint8_t>(255 - (0x55 * bit(p, 0) + 0xAA * bit(p, 1)));
    }
    // Characters use colours 64-127 and 192-255, four of each eight.
    for (int g = 0; g < 8; g++)
        for (int k = 0; k < 4; k++) {
            // Group 1, pen 2 is entry 6 and maps to colour 74; in the second palette bank it is
            // entry 38 and colour 202.
            colortable[4 * g + k] = static_cast<uint16_t>(64 + 8 * g + k);
            colortable[32 + 4 * g + k] = static_cast<uint16_t>(192 + 8 * g + k);
        }
    // Sprites reach all 256 colours directly, as 32 groups of eight.
    for (int k = 0; k < 256; k++) colortable[64 + k] = static_cast<uint16_t>(k);
}

void mario_char_bank_w(uint32_t, uint32_t data) { set_bank(char_bank, data); }
void mario_palette_select_w(uint32_t, uint32_t data) { set_bank(palette_bank, data); }

void mario_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !videoram || !video_dirty_cells) return;
    for (int cell = videoram_size - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[cell]) continue;
        video_dirty_cells[cell] = 0;
        const uint8_t v = videoram[cell];
        // The top three bits of the code also choose the colour: 0x45 is drawn in colour 2 of the
        // current bank.
        drawgfx(video_temp_bitmap, Machine->gfx[0], static_cast<uint32_t>(char_bank * 256 + v),
                static_cast<uint32_t>(palette_bank * 8 + (v >> 5)), 0, 0, 8 * (cell & 31), 8 * ((cell >> 5) & 31),
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const ClipRect& visible = Machine->drv->visible_area;
    const int scroll = -17 - (mario_scroll ? *mario_scroll : 0);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 1, &scroll, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!spriteram) return;
    for (int offs = 0; offs + 3 < spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        if (s[0] == 0) continue;
        drawgfx(bitmap, Machine->gfx[1], s[2], static_cast<uint32_t>(palette_bank * 16 + (s[1] & 0x0F)), bit(s[1], 7),
                bit(s[1], 6), s[3] - 8, 248 - s[0], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void mario_video_reset_for_test() { char_bank = palette_bank = 0; }
