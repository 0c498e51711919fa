// Video of the Great Swordsman board: see the header.
#include "boardvideo/gsword.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* gsword_scrolly_ram = nullptr;
uint8_t* gsword_spritetile_ram = nullptr;
uint8_t* gsword_spriteattrib_ram = nullptr;
uint8_t gsword_charbank = 0;
uint8_t gsword_charpalbank = 0;
uint8_t gsword_flipscreen = 0;

// The three registers survive a video stop and start; only this function sets them back together.
void gsword_video_reset_state() { gsword_charbank = gsword_charpalbank = gsword_flipscreen = 0; }

void gsword_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        // Each colour is split over two PROM halves, with green taking one bit from the first and
        // two from the second. With a = 0x0F and b = 0x03, red and green are both 255 and blue is
        // 0.
        const uint8_t a = color_prom[0x100 + i], b = color_prom[i];
        palette[3 * i + 0] = static_cast<uint8_t>(33 * (a & 1) + 71 * ((a >> 1) & 1) + 151 * ((a >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((a >> 3) & 1) + 71 * (b & 1) + 151 * ((b >> 1) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((b >> 2) & 1) + 151 * ((b >> 3) & 1));
    }
    static constexpr uint8_t lookup[16] = {0, 2, 5, 140, 73, 221, 183, 6, 213, 122, 133, 141, 39, 26, 3, 15};
    for (int i = 0; i < 256; i++) colortable[i] = static_cast<uint16_t>(i);
    // The second 256 entries go through two steps: the PROM nibble picks a place in the table, and
    // the table holds the palette index. The mask keeps the nibble inside its 16 entries.
    for (int k = 0; k < 256; k++) colortable[256 + k] = lookup[color_prom[0x200 + k] & 0x0F];
}

// The cache is taller than the screen, with room for 64 rows of 32 cells, so the scroll can be
// done while copying instead of by redrawing.
int32_t gsword_video_start() { return generic_vh_start_sized(256, 512); }

void gsword_video_stop() { generic_vh_shutdown(); }

void gsword_charbank_w(uint32_t, uint32_t data) {
    // Writing the current bank again is ignored, because a real change redraws the whole layer.
    if (gsword_charbank == (data & 0xFF)) return;
    gsword_charbank = static_cast<uint8_t>(data);
    generic_mark_all_dirty();
}

void gsword_videoctrl_w(uint32_t, uint32_t data) {
    // The mask 0x8F covers the bits not decoded below, so a message appears only when one of them
    // is set.
    if (data & 0x8F) ui_message_printf("videoctrl %02x", data & 0xFF);
    // The flip stays 0 or 0x10, so it compares directly with the stored value. A write of 0x50
    // means palette bank 2 with flip on.
    const uint8_t palbank = (data >> 5) & 3, flip = data & 0x10;
    if (palbank != gsword_charpalbank || flip != gsword_flipscreen) {
        gsword_charpalbank = palbank;
        gsword_flipscreen = flip;
        generic_mark_all_dirty();
    }
}

void gsword_videoram_w(uint32_t offset, uint32_t data) { generic_videoram_w(offset, data); }

void gsword_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !spriteram || !gsword_scrolly_ram ||
        !gsword_spritetile_ram || !gsword_spriteattrib_ram)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = gsword_flipscreen != 0;

    for (int32_t i = 0; i < videoram_size; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint32_t code = ((gsword_charbank << 8) & 0x3FFu) | videoram[i];
        // The colour depends on the upper four bits of the ten-bit code. Bank 1 with byte 0x45 is
        // code 0x145, which gives 5; palette bank 2 makes that 0x25.
        const uint32_t colour = (uint32_t(gsword_charpalbank) << 4) | ((code & 0x3C0) >> 6);
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, colour, flip, flip, 8 * (i & 31), 8 * (i >> 5), nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    const int scroll = -gsword_scrolly_ram[0];
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 1, &scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int32_t i = 0; i < spriteram_size - 1; i += 2) {
        const uint8_t ybyte = spriteram[i];
        // A y byte of 241 marks an entry that is not drawn.
        if (ybyte == 241) continue;
        const uint8_t xbyte = spriteram[i + 1];
        const uint8_t tile = gsword_spritetile_ram[i];
        const uint32_t colour = gsword_spritetile_ram[i + 1] & 0x3Fu;
        const uint8_t attr = gsword_spriteattrib_ram[i];
        int flipx = (attr >> 1) & 1, flipy = attr & 1;
        if (flip) flipx = !flipx, flipy = !flipy;
        // X wraps within 256 pixels: byte 56 lands at 0, 255 at 199, 0 at 200 and 55 at 255.
        const int x = xbyte > 55 ? xbyte - 56 : xbyte + 200;
        // Large sprites start 16 pixels higher so that both sizes share a bottom edge. For y byte
        // 100 a small one covers 141 to 156 and a large one 125 to 156.
        const int y = 241 - ybyte - 16 * (tile >> 7);
        // Bit 7 of the tile selects the 32 x 32 set and is then removed: 0x85 is element 5 of set
        // 2.
        const bool big = tile >= 128;
        drawgfx(bitmap, Machine->gfx[big ? 2 : 1], big ? tile - 128u : tile, colour, flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_COLOR, 15);
    }
}
