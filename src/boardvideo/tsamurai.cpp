/*
 * Draws a scrolling background, 32 sprites and an unscrolled text layer, and also carries the
 * board's sound command latches, DAC writes and NMI gate. The video RAM handlers store a byte only
 * when it changes and invalidate the tiles that depend on it; the tile callbacks read the RAM
 * again when the next frame is built. Flip, text bank and background colour are cleared by
 * tsamurai_video_start, whereas the latches and NMI gate live in a separate structure. The start
 * routine must succeed before tsamurai_draw_screen runs, because drawing uses both maps directly.
 */
#include "boardvideo/tsamurai.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/tilemap.h"

uint8_t* tsamurai_bg_videoram = nullptr;
TsamuraiState tsamurai;

namespace {

Tilemap* background = nullptr;
Tilemap* foreground = nullptr;
int flip = 0, textbank = 0, bgcolor = 0;

// Codes beyond the end of the graphics set wrap round: with 512 elements, code 600 shows element
// 88. An absent or empty set skips the division, which would otherwise be by zero.
void set_tile(int set, uint32_t code, uint32_t colour) {
    const GraphicsSet* g = Machine->gfx[set];
    if (g && g->total_elements > 0) code %= static_cast<uint32_t>(g->total_elements);
    tile_info_set(g, code, colour);
    tile_info.flags = 0;
    tile_info.priority = 0;
}

// The second byte supplies code bits 8-9 from its top two bits and the colour from its low five.
// Bytes 0x12 and 0x45 give code 0x112 in colour 5.
void bg_info(int col, int row) {
    const uint8_t* p = tsamurai_bg_videoram ? tsamurai_bg_videoram + 2 * (row * 32 + col) : nullptr;
    const uint8_t b0 = p ? p[0] : 0, b1 = p ? p[1] : 0;
    set_tile(0, b0 + 256u * (b1 >> 6), b1 & 0x1Fu);
}

// Text colour belongs to a whole column, not a cell: column 3 takes its colour from colorram[7] in
// every row. Only bit 0 of the text bank matters, adding 256 to the code.
void fg_info(int col, int row) {
    const uint32_t code = (videoram ? videoram[row * 32 + col] : 0) + ((textbank & 1) ? 256u : 0u);
    set_tile(1, code, colorram ? colorram[2 * col + 1] & 0x1Fu : 0);
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Starting at the last of the 32 records leaves the first one on top.
    for (int offs = 124; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint32_t code = s[1] & 0x7Fu, colour = s[2] & 0x1Fu;
        const int fy = (s[1] >> 7) & 1;
        // Flipped positions are 224 minus the plain ones on both axes. With s[3] = 100, x is 84
        // normally and 140 flipped.
        if (flip)
            drawgfx(bitmap, Machine->gfx[2], code, colour, 1, !fy, 240 - s[3], s[0] - 16, &visible,
                    TRANSPARENCY_ONE_PEN, 0);
        else
            drawgfx(bitmap, Machine->gfx[2], code, colour, 0, fy, s[3] - 16, 240 - s[0], &visible,
                    TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void tsamurai_reset_for_test() { tsamurai = TsamuraiState{}; }

// Any non-zero enable byte lets the NMI through; zero makes this interrupt slot do nothing.
int32_t tsamurai_interrupt() { return tsamurai.nmi_enable ? interrupt_gen_nmi() : interrupt_gen_none(); }

void tsamurai_nmi_enable_w(uint32_t, uint32_t data) { tsamurai.nmi_enable = static_cast<uint8_t>(data); }

// The command is stored before the interrupt is raised, so that CPU 1 finds the new byte when it
// responds. The second command does the same for CPU 2.
void tsamurai_sound_command1_w(uint32_t, uint32_t data) {
    tsamurai.command1 = static_cast<uint8_t>(data);
    raise_cpu_interrupt(1, z80_core_ops.irq_int_code);
}

void tsamurai_sound_command2_w(uint32_t, uint32_t data) {
    tsamurai.command2 = static_cast<uint8_t>(data);
    raise_cpu_interrupt(2, z80_core_ops.irq_int_code);
}

uint32_t tsamurai_sound_command1_r(uint32_t) { return tsamurai.command1; }
uint32_t tsamurai_sound_command2_r(uint32_t) { return tsamurai.command2; }
void tsamurai_dac0_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }
void tsamurai_dac1_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(1, static_cast<int32_t>(data & 0xFF)); }
uint32_t tsamurai_d803_r(uint32_t) { return 0x6B; }
uint32_t tsamurai_d806_r(uint32_t) { return 0x40; }
uint32_t tsamurai_d900_r(uint32_t) { return 0x6A; }
uint32_t tsamurai_d938_r(uint32_t) { return 0xFB; }

void tsamurai_scrollx_w(uint32_t, uint32_t data) {
    if (background) tilemap_change_scrollx(background, 0, static_cast<int>(data & 0xFF));
}
void tsamurai_scrolly_w(uint32_t, uint32_t data) {
    if (background) tilemap_change_scrolly(background, 0, static_cast<int>(data & 0xFF));
}
// The colour is looked up at each screen draw, so a change needs no tile invalidation.
void tsamurai_bgcolor_w(uint32_t, uint32_t data) { bgcolor = static_cast<int>(data & 0xFF); }

void tsamurai_flipscreen_w(uint32_t, uint32_t data) {
    const int now = (data & 0xFF) ? 1 : 0;
    if (now == flip) return;
    flip = now;
    tilemap_change_flip(nullptr, flip ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
}

// The bank is part of every text code, so all foreground tiles must be fetched again.
void tsamurai_textbank_w(uint32_t, uint32_t data) {
    const int now = static_cast<int>(data & 0xFF);
    if (now == textbank) return;
    textbank = now;
    if (foreground) tilemap_invalidate_all_tiles(foreground);
}

void tsamurai_bg_videoram_w(uint32_t offset, uint32_t data) {
    if (!tsamurai_bg_videoram || offset > 0x7FF || tsamurai_bg_videoram[offset] == (data & 0xFF)) return;
    tsamurai_bg_videoram[offset] = static_cast<uint8_t>(data);
    const uint32_t n = offset / 2;
    if (background) tilemap_invalidate_tile(background, static_cast<int>(n & 31), static_cast<int>(n >> 5));
}

void tsamurai_fg_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset > 0x3FF || videoram[offset] == (data & 0xFF)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    if (foreground) tilemap_invalidate_tile(foreground, static_cast<int>(offset & 31), static_cast<int>(offset >> 5));
}

void tsamurai_fg_colorram_w(uint32_t offset, uint32_t data) {
    if (!colorram || offset > 0x3F || colorram[offset] == (data & 0xFF)) return;
    colorram[offset] = static_cast<uint8_t>(data);
    // The text callback reads only odd bytes, so even ones are stored without a redraw. Offset 7
    // invalidates all 32 rows of column 3.
    if ((offset & 1) && foreground)
        for (int row = 0; row < 32; row++) tilemap_invalidate_tile(foreground, static_cast<int>(offset >> 1), row);
}

void tsamurai_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    if (!color_prom) return;
    // The weights add up to 255; a value of 0x0A gives 31 + 143 = 174.
    const auto level = [](int v) {
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    // Red, green and blue come from three successive 256-byte blocks, so the PROM data must hold
    // at least 0x300 bytes.
    for (int i = 0; i < 256; i++) {
        *palette++ = level(color_prom[i]);
        *palette++ = level(color_prom[0x100 + i]);
        *palette++ = level(color_prom[0x200 + i]);
    }
}

int32_t tsamurai_video_start() {
    flip = textbank = bgcolor = 0;
    background = tilemap_new(bg_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    foreground = tilemap_new(fg_info, TILEMAP_TRANSPARENT, 8, 8, 32, 32);
    if (!background || !foreground) return 1;
    // Pen 0 is see-through in both maps: the fill colour shows behind the background, and sprites
    // show through gaps in the text.
    background->transparent_pen = 0;
    foreground->transparent_pen = 0;
    return 0;
}

void tsamurai_draw_screen(Bitmap* bitmap, int32_t) {
    tilemap_fetch_tiles(nullptr);
    tilemap_paint_tiles(nullptr);
    // The fill comes first because the background leaves holes where its pen is 0. The write
    // handler masks the index to 0-255.
    if (Machine->pens) bitmap_paint_rect(bitmap, Machine->pens[bgcolor], nullptr);
    tilemap_copy_to_bitmap(bitmap, background, 0);
    draw_sprites(bitmap);
    tilemap_copy_to_bitmap(bitmap, foreground, 0);
}
