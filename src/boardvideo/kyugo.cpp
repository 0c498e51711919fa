// The Kyugo board: see the header.
#include "boardvideo/kyugo.h"

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

uint8_t* kyugo_textram = nullptr;
uint8_t* kyugo_spriteram_2 = nullptr;
uint8_t* kyugo_scroll_x_lo = nullptr;
uint8_t* kyugo_scroll_y = nullptr;

namespace {

uint8_t shared_ram[0x800];
int flip = 0;
int scroll_x_hi = 0;
int text_bank = 0;
int bg_bank = 0;
// Points into the colour PROM data, not at a copy, so that memory must stay valid while text is
// drawn. Null until the palette is set up, and lookups then count as 0.
const uint8_t* text_lookup = nullptr;

// Refreshes the cached 512 x 256 background, redrawing only the cells marked dirty. Flip and
// colour bank are baked into the cached pixels, so a change of either must mark every cell.
void draw_background(bool flipped) {
    const GraphicsSet* gfx = Machine->gfx[2];
    for (int i = 64 * 32 - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int col = i & 63, row = i >> 6;
        const uint8_t a = colorram[i];
        int flipx = (a >> 2) & 1, flipy = (a >> 3) & 1;
        if (flipped) flipx ^= 1, flipy ^= 1;
        drawgfx(video_temp_bitmap, gfx, uint32_t((a & 3) << 8 | videoram[i]), uint32_t((a >> 4) + 16 * bg_bank), flipx,
                flipy, 8 * (flipped ? 63 - col : col), 8 * (flipped ? 31 - row : row), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

void draw_sprites(Bitmap* bitmap, bool flipped) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int n = 0; n < 24; n++) {
        // Each sprite is a column of a 64-byte-wide map, twelve to a row of sprites. Sprite 13 has
        // base 66, so its y is at 106 and its colour and low x byte at 107; the last tile of
        // sprite 23 reads 2046, still inside 2 KB.
        const int base = 64 * (n / 12) + 2 * (n % 12);
        int x = (kyugo_spriteram_2[base + 41] & 1) << 8 | kyugo_textram[base + 41];
        // The 9-bit position wraps so that sprites can enter from the left: 511 becomes -1, while
        // 320 stays as it is.
        if (x >= 321) x -= 512;
        const int y = spriteram[base + 40];
        const uint32_t colour = spriteram[base + 41] & 0x1Fu;
        for (int k = 0; k < 16; k++) {
            const int at = base + 40 + 128 * k;
            const uint8_t g = kyugo_spriteram_2[at], l = kyugo_textram[at];
            // The two high code bits are stored in swapped order: bit 1 of g adds 0x100 and bit 0
            // adds 0x200, so l 0x12 with g 0x01 gives 0x212.
            const uint32_t code = l | (g & 2u) << 7 | (g & 1u) << 9;
            int flipx = (g >> 3) & 1, flipy = (g >> 2) & 1;
            if (flipped) flipx ^= 1, flipy ^= 1;
            // The flipped row is 240 minus the normal one: y 200 puts tile 0 at 55, or at 185 when
            // flipped, and later tiles then run upwards.
            const int sy = flipped ? y - 15 - 16 * k : 255 - y + 16 * k;
            drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, x, sy, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }
}

void draw_text(Bitmap* bitmap, bool flipped) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 0x7FF; i >= 0; i--) {
        const int col = i & 63, row = i >> 6;
        const uint8_t code = kyugo_textram[i];
        // Eight neighbouring codes share a lookup entry, and the bank picks one of its two
        // colours: code 0x41 uses entry 8, and a value of 3 there with bank 1 gives colour 7.
        const uint32_t colour = uint32_t(text_bank + 2 * (text_lookup ? text_lookup[code >> 3] : 0));
        drawgfx(bitmap, Machine->gfx[0], code, colour, flipped, flipped, 8 * (flipped ? 35 - col : col),
                8 * (flipped ? 31 - row : row), &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

uint32_t kyugo_sharedram_r(uint32_t offset) { return shared_ram[offset & 0x7FF]; }
void kyugo_sharedram_w(uint32_t offset, uint32_t data) { shared_ram[offset & 0x7FF] = uint8_t(data); }
uint32_t kyugo_spriteram_2_r(uint32_t offset) {
    // The upper four bits read as 1, so a stored 0x03 comes back as 0xF3.
    return kyugo_spriteram_2 && offset < 0x800 ? kyugo_spriteram_2[offset] | 0xF0u : 0xFF;
}
void kyugo_sub_cpu_control_w(uint32_t, uint32_t data) { drive_reset_line(1, (data & 1) ? 0 : 1); }

void kyugo_flipscreen_w(uint32_t, uint32_t data) {
    if (flip == int(data & 1)) return;
    flip = int(data & 1);
    generic_mark_all_dirty();
}

void kyugo_gfxctrl_w(uint32_t, uint32_t data) {
    scroll_x_hi = int(data & 1);
    text_bank = int((data >> 5) & 1);
    const int bank = int((data >> 6) & 1);
    // Only the background is cached, so the text bank and scroll bit need no marking; they are
    // read afresh on each draw.
    if (bank != bg_bank) {
        bg_bank = bank;
        generic_mark_all_dirty();
    }
    // The mask holds every bit this function does not use, which is all but 0, 5 and 6.
    if (data & 0x9E) ui_message_printf("%02x", unsigned(data & 0xFF));
}

void kyugo_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    prom_rgb4_colours(palette, prom, 256);
    // Text codes shifted right by 3 index 32 bytes from here, so the PROM data must reach at least
    // 0x320 bytes.
    text_lookup = prom + 0x300;
}

void kyugo_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram || !kyugo_textram ||
        !kyugo_spriteram_2 || !kyugo_scroll_x_lo || !kyugo_scroll_y)
        return;
    const bool flipped = flip != 0;
    draw_background(flipped);
    // The scroll is 9 bits wide plus a fixed 32: low byte 0x10 with the high bit set gives -304.
    const int rowscroll = -*kyugo_scroll_x_lo - 256 * scroll_x_hi - 32;
    const int colscroll = flipped ? *kyugo_scroll_y : -*kyugo_scroll_y;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &rowscroll, 1, &colscroll, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
    // Sprites go over the background and text over both, so this order sets the priority.
    draw_sprites(bitmap, flipped);
    draw_text(bitmap, flipped);
}

void kyugo_reset_state() {
    // The text lookup is kept, because it comes from palette setup and not from a board write.
    flip = scroll_x_hi = text_bank = bg_bank = 0;
    for (uint8_t& b : shared_ram) b = 0;
}
