// Video of the Burger Time family: see the header.
//
// Cell i of video RAM lies in column i >> 5 and row i & 31; unflipped it is
// drawn at (8 x (31 - column), 8 x row). A sprite record has its four bytes
// `s` apart (32 inside video RAM, 1 in a sprite RAM of its own).
#include "boardvideo/btime.h"

#include <cstring>
#include <new>

#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/prom_colours.h"

// Draws several related boards from shared parts: a character layer, sprites and, on some, a
// scrolling background. Write handlers store data and set dirty flags; each draw function first
// checks that video is ready, then applies palette changes, which may flag everything, and only
// then draws. Characters go either through the temporary bitmap, repainting only flagged cells, or
// straight onto the screen over a background, where all wanted cells are drawn. On boards with
// characters in RAM, changed graphics must be decoded before the characters are drawn, because
// decoding flags the cells that show them.
int btime_flip_screen = 0;
int btime_colour_bank = 0;
int btime_background_control = 0;
int btime_background_scroll = 0;
uint8_t* btime_char_ram = nullptr;
uint8_t* bnj_background_ram = nullptr;
int32_t bnj_background_ram_size = 0;
uint8_t* lnc_colour_latch = nullptr;
int lnc_sound_interrupt_enabled = 0;
uint8_t* zoar_scroll_ram = nullptr;

namespace {

// 0 means up to date, 1 means the graphics RAM changed, and 2 means decoded during the current
// pass with cells still to be flagged.
int btime_char_dirty[1024];
int btime_sprite_dirty[256];
uint8_t* bnj_background_dirty = nullptr;
Bitmap* bnj_background_bitmap = nullptr;
// The last bytes written to the control latches, kept so that repeating a value does not force a
// full redraw.
int last_screen_control = 0, last_zoar_control = 0, last_disco_control = 0;

// Swaps the two 5-bit halves of a cell number, turning rows into columns: 0x23 becomes 0x61.
// Higher offset bits are dropped.
constexpr int TRANSPOSED(uint32_t offset) { return static_cast<int>(((offset & 31) << 5) | ((offset >> 5) & 31)); }

void mark_background_dirty() {
    if (bnj_background_dirty) std::memset(bnj_background_dirty, 1, static_cast<size_t>(bnj_background_ram_size));
}

int cell_x(int i) { return btime_flip_screen ? 8 * (i >> 5) : 8 * (31 - (i >> 5)); }
int cell_y(int i) { return btime_flip_screen ? 8 * (31 - (i & 31)) : 8 * (i & 31); }

void btime_draw_chars(Bitmap* bitmap, int transparency, int colour, int priority) {
    const ClipRect& visible = Machine->drv->visible_area;
    const bool temp = bitmap == video_temp_bitmap;
    for (int i = videoram_size - 1; i >= 0; i--) {
        // The dirty flags describe the temporary bitmap only. Drawing straight to the screen
        // ignores them yet clears them, so returning to the temporary bitmap needs every cell
        // flagged again.
        if (temp && !video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        // A priority of -1 takes all cells; 0x80 or 0 takes only those whose code has bit 7 set or
        // clear.
        if (priority != -1 && (videoram[i] & 0x80) != priority) continue;
        const uint32_t code = videoram[i] | ((colorram[i] & 3u) << 8);
        drawgfx(bitmap, Machine->gfx[0], code, static_cast<uint32_t>(colour), btime_flip_screen, btime_flip_screen,
                cell_x(i), cell_y(i), &visible, transparency ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_OPAQUE, 0);
    }
}

void chars_via_temp(Bitmap* bitmap, int colour) {
    btime_draw_chars(video_temp_bitmap, 0, colour, -1);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

void btime_draw_sprites(Bitmap* bitmap, int colour, int y_adjust, int y_adjust_flipped, const uint8_t* table, int s) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int n = 0; n < 8; n++) {
        // Record n starts 4 * s * n bytes in and holds flags, code, y and x, each s bytes apart.
        // With s = 32, record 1 is at bytes 128, 160, 192 and 224. Flag bit 0 enables the sprite,
        // bit 1 flips y and bit 2 flips x.
        const uint8_t* r = table + 4 * s * n;
        if (!(r[0] & 1)) continue;
        int x, y, flipx, flipy;
        if (!btime_flip_screen) {
            x = 240 - r[3 * s], y = 240 - r[2 * s];
            flipx = (r[0] >> 2) & 1, flipy = (r[0] >> 1) & 1;
        } else {
            x = r[3 * s], y = r[2 * s] + y_adjust_flipped;
            flipx = !((r[0] >> 2) & 1), flipy = !((r[0] >> 1) & 1);
        }
        y -= y_adjust;
        drawgfx(bitmap, Machine->gfx[1], r[s], static_cast<uint32_t>(colour), flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
        // The second copy makes a sprite wrap around the screen.
        y += btime_flip_screen ? -256 : 256;
        drawgfx(bitmap, Machine->gfx[1], r[s], static_cast<uint32_t>(colour), flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

void btime_draw_background(Bitmap* bitmap, const uint8_t* tile_list) {
    const uint8_t* map = memory_region_base(MEMREGION_GFX3);
    const int pages = memory_region_size(MEMREGION_GFX3) / 256;
    if (!map || pages <= 0) return;
    const int scroll = ((btime_background_control & 3) << 8) | (btime_background_scroll & 0xFF);
    int offset = -scroll;
    // Four pages form a loop, and the fifth pass repeats the first page to cover the wrap. A
    // scroll of 288 skips page 0 at -288, draws page 1 at -32 and page 2 at 224, and stops at 480.
    for (int k = 0; k < 5; k++, offset += 256) {
        if (offset > 256) break;
        if (offset < -256) continue;
        // Page numbers come from RAM on zoar: they wrap over the map's pages.
        const uint8_t* page = map + 256 * (tile_list[k & 3] % pages);
        for (int j = 0; j < 256; j++) {
            int x, y;
            if (!btime_flip_screen)
                x = 240 - 16 * (j >> 4) - offset, y = 16 * (j & 15);
            else
                x = 16 * (j >> 4) + offset, y = 240 - 16 * (j & 15);
            drawgfx(bitmap, Machine->gfx[2], page[j], static_cast<uint32_t>(btime_colour_bank), btime_flip_screen,
                    btime_flip_screen, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
    }
}

void btime_decode_modified(const uint8_t* table, int s) {
    const GraphicsDecodeEntry* decode = Machine->drv->gfxdecodeinfo;
    if (!btime_char_ram || !decode) return;
    constexpr uint32_t char_ram_length = 0x6000;
    // Only codes on display are decoded; others keep state 1 until a cell shows them. State 2
    // makes every later cell with the same code get flagged too, without decoding again. Clearing
    // the state at the first cell would leave the other copies showing old graphics.
    for (int i = videoram_size - 1; i >= 0; i--) {
        const int code = ((colorram[i] & 3) << 8) | videoram[i];
        if (btime_char_dirty[code] == 1) {
            gfx_set_decode_element(Machine->gfx[0], code, btime_char_ram, decode[0].layout, char_ram_length);
            btime_char_dirty[code] = 2;
        }
        if (btime_char_dirty[code] == 2) video_dirty_cells[i] = 1;
    }
    for (int& d : btime_char_dirty)
        if (d == 2) d = 0;
    // Sprites need no cell flags because they are drawn anew each frame, so a plain changed flag
    // is enough.
    for (int n = 0; n < 8; n++) {
        const int code = table[4 * s * n + s];
        if (!btime_sprite_dirty[code]) continue;
        btime_sprite_dirty[code] = 0;
        gfx_set_decode_element(Machine->gfx[1], code, btime_char_ram, decode[1].layout, char_ram_length);
    }
}

bool video_ready() { return videoram && colorram && video_dirty_cells && video_temp_bitmap && Machine->gfx[0]; }

// Every colour of these small palettes counts as used, so each palette RAM
// write reaches its pen.
void apply_palette() {
    if (colors_in_use) std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, size_t(Machine->drv->total_colors));
    // Both off-screen bitmaps may hold pixels in the old colours, so a palette change flags all
    // their cells. This has to come before the layers are drawn.
    if (palette_apply_changes()) {
        generic_mark_all_dirty();
        mark_background_dirty();
    }
}

}  // namespace

void btime_reset_state() {
    btime_flip_screen = btime_colour_bank = 0;
    btime_background_control = btime_background_scroll = 0;
    lnc_sound_interrupt_enabled = 0;
    last_screen_control = last_zoar_control = last_disco_control = 0;
    std::memset(btime_char_dirty, 0, sizeof btime_char_dirty);
    std::memset(btime_sprite_dirty, 0, sizeof btime_sprite_dirty);
}

void btime_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    if (!color_prom) return;
    prom_colours_332(palette, color_prom, Machine->drv->total_colors);
}

void lnc_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    if (!color_prom) return;
    // The same ladder with the byte's bits in the opposite order.
    for (int i = 0; i < Machine->drv->total_colors; i++) {
        // Nibbles, then bit pairs, then single bits are swapped, which reverses the byte: 0x01
        // becomes 0x10, 0x40 and finally 0x80.
        uint8_t b = color_prom[i];
        b = static_cast<uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
        b = static_cast<uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
        b = static_cast<uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
        prom_colour_332(palette + 3 * i, b);
    }
}

// The bytes arrive inverted, so writing 0x00 stores 0xFF.
void btime_palette_ram_w(uint32_t offset, uint32_t data) { palette_ram_bgr233_w(offset, ~data & 0xFF); }

uint32_t btime_transposed_videoram_r(uint32_t offset) { return videoram[TRANSPOSED(offset)]; }
uint32_t btime_transposed_colorram_r(uint32_t offset) { return colorram[TRANSPOSED(offset)]; }
void btime_transposed_videoram_w(uint32_t offset, uint32_t data) { generic_videoram_w(TRANSPOSED(offset), data); }
void btime_transposed_colorram_w(uint32_t offset, uint32_t data) { generic_colorram_w(TRANSPOSED(offset), data); }

void lnc_videoram_w(uint32_t offset, uint32_t data) {
    offset &= 0x3FF;
    const uint8_t latch = lnc_colour_latch ? *lnc_colour_latch : 0;
    // The latch is compared as well as the code, because rewriting the same code under a new latch
    // value changes the cell's attribute.
    if (videoram[offset] == (data & 0xFF) && colorram[offset] == latch) return;
    videoram[offset] = static_cast<uint8_t>(data);
    colorram[offset] = latch;
    if (video_dirty_cells) video_dirty_cells[offset] = 1;
}

void lnc_transposed_videoram_w(uint32_t offset, uint32_t data) { lnc_videoram_w(TRANSPOSED(offset), data); }

void btime_char_ram_w(uint32_t offset, uint32_t data) {
    if (btime_char_ram[offset] == (data & 0xFF)) return;
    btime_char_ram[offset] = static_cast<uint8_t>(data);
    // Offsets 0x2000 apart belong to the same graphics, and one byte serves both a character and a
    // sprite. Offset 0x2345 flags sprite 0x1A and character 0x68.
    btime_sprite_dirty[(offset >> 5) & 0xFF] = 1;
    btime_char_dirty[(offset >> 3) & 0x3FF] = 1;
}

void bnj_background_w(uint32_t offset, uint32_t data) {
    if (static_cast<int32_t>(offset) >= bnj_background_ram_size || bnj_background_ram[offset] == (data & 0xFF)) return;
    if (bnj_background_dirty) bnj_background_dirty[offset] = 1;
    bnj_background_ram[offset] = static_cast<uint8_t>(data);
}

void btime_background_control_w(uint32_t, uint32_t data) {
    // While a background is shown, characters bypass the temporary bitmap, so its contents may be
    // stale when the control returns to 0.
    if (btime_background_control && !(data & 0xFF)) generic_mark_all_dirty();
    btime_background_control = static_cast<int>(data & 0xFF);
}

void btime_background_scroll_w(uint32_t, uint32_t data) { btime_background_scroll = static_cast<int>(data & 0xFF); }

void btime_screen_control_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (static_cast<int>(data) == last_screen_control) return;
    generic_mark_all_dirty();
    mark_background_dirty();
    last_screen_control = static_cast<int>(data);
    btime_flip_screen = data & 1;
}

void btime_cocktail_screen_control_w(uint32_t offset, uint32_t data) {
    if (read_input_port(3) & 0x40) btime_screen_control_w(offset, data);
}

void lnc_video_control_w(uint32_t offset, uint32_t data) {
    // The sound interrupt enable follows bit 3 on every write, whatever the cabinet input says;
    // only bit 0 is passed on for the flip.
    lnc_sound_interrupt_enabled = data & 8;
    btime_cocktail_screen_control_w(offset, data & 1);
}

void zoar_video_control_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (static_cast<int>(data) == last_zoar_control) return;
    generic_mark_all_dirty();
    last_zoar_control = static_cast<int>(data);
    btime_flip_screen = data & 0x80;
    // Bits 4-5 become 0, 2, 4 or 6, and the draw function adds 1 for characters and sprites.
    // Writing 0xB0 flips the screen and gives bank 6, so they use colour 7.
    btime_colour_bank = static_cast<int>((data & 0x30) >> 3);
}

void disco_video_control_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (static_cast<int>(data) == last_disco_control) return;
    generic_mark_all_dirty();
    last_disco_control = static_cast<int>(data);
    btime_colour_bank = static_cast<int>((data >> 2) & 3);
    // Flip is accepted when input bit 6 is low, the opposite of the cocktail handler above.
    if (!(read_input_port(3) & 0x40)) btime_flip_screen = data & 1;
}

int32_t btime_video_start() {
    btime_background_control = btime_background_scroll = 0;
    return generic_vh_start();
}

int32_t bnj_video_start() {
    if (generic_vh_start()) return 1;
    const int32_t size = bnj_background_ram_size > 0 ? bnj_background_ram_size : 0;
    bnj_background_dirty = new (std::nothrow) uint8_t[size > 0 ? size : 1];
    bnj_background_bitmap = host_bitmap_alloc(2 * Machine->drv->screen_width, Machine->drv->screen_height,
                                              Machine->scrbitmap ? Machine->scrbitmap->depth : 8);
    if (!bnj_background_dirty || !bnj_background_bitmap) {
        // The stop function accepts a half-finished start, since it tests the bitmap and delete[]
        // takes a null pointer.
        bnj_video_stop();
        return 1;
    }
    std::memset(bnj_background_dirty, 1, static_cast<size_t>(size));
    btime_background_control = btime_background_scroll = 0;
    return 0;
}

void bnj_video_stop() {
    if (bnj_background_bitmap) host_bitmap_free(bnj_background_bitmap);
    bnj_background_bitmap = nullptr;
    delete[] bnj_background_dirty;
    bnj_background_dirty = nullptr;
    generic_vh_shutdown();
}

void btime_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready()) return;
    apply_palette();
    if (btime_background_control & 0x10) {
        uint8_t list[4];
        // Control bit 2 picks pages 0-3 or 4-7. With control 0x14 the order is 5, 6, 7, 4
        // unflipped and 4, 5, 6, 7 flipped.
        for (int k = 0; k < 4; k++)
            list[k] = static_cast<uint8_t>((btime_background_control & 4) | ((k + (btime_flip_screen ? 0 : 1)) & 3));
        btime_draw_background(bitmap, list);
        btime_draw_chars(bitmap, 1, 0, -1);
    } else {
        chars_via_temp(bitmap, 0);
    }
    btime_draw_sprites(bitmap, 0, 1, 0, videoram, 32);
}

void eggs_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready()) return;
    apply_palette();
    chars_via_temp(bitmap, 0);
    btime_draw_sprites(bitmap, 0, 0, 0, videoram, 32);
}

void lnc_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready()) return;
    apply_palette();
    chars_via_temp(bitmap, 0);
    btime_draw_sprites(bitmap, 0, 1, 2, videoram, 32);
}

void zoar_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready() || !zoar_scroll_ram) return;
    apply_palette();
    const int colour = btime_colour_bank + 1;
    if (btime_background_control & 4) {
        btime_draw_background(bitmap, zoar_scroll_ram);
        btime_draw_chars(bitmap, 1, colour, -1);
    } else {
        chars_via_temp(bitmap, colour);
    }
    // The second set of sprite records lies in row 31 of the same columns. It is drawn first, so
    // the set in row 0 covers it where they overlap.
    btime_draw_sprites(bitmap, colour, 1, 2, videoram + 31, 32);
    btime_draw_sprites(bitmap, colour, 1, 2, videoram, 32);
}

void bnj_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready()) return;
    apply_palette();
    if (!btime_background_control || !bnj_background_bitmap || !bnj_background_ram) {
        chars_via_temp(bitmap, 0);
        btime_draw_sprites(bitmap, 0, 0, 0, videoram, 32);
        return;
    }
    for (int i = bnj_background_ram_size - 1; i >= 0; i--) {
        if (!bnj_background_dirty[i]) continue;
        bnj_background_dirty[i] = 0;
        // Bit 8 selects the half, bit 7 the lower eight rows, bits 3-6 the column and bits 0-2 the
        // row. Cell 0x1A3 is column 20, row 11, drawn unflipped at (176, 176); a RAM byte of 0x50
        // there gives tile 0x35.
        const int a = ((i & 0x7F) >> 3) + (i > 255 ? 16 : 0);
        const int b = (i & 7) + ((i & 0xFF) > 127 ? 8 : 0);
        const uint32_t code = static_cast<uint32_t>((bnj_background_ram[i] >> 4) | ((i & 0x80) >> 3) | 0x20);
        const int x = btime_flip_screen ? 16 * a : 496 - 16 * a;
        const int y = btime_flip_screen ? 240 - 16 * b : 16 * b;
        drawgfx(bnj_background_bitmap, Machine->gfx[2], code, 0, btime_flip_screen, btime_flip_screen, x, y, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    // Unflipped this comes to 256 plus the scroll, less 256 when control bit 1 is set: control 2
    // with scroll 16 gives 751, then 16.
    int v = (btime_background_control & 2) * 128 - btime_background_scroll + 511;
    if (!btime_flip_screen) v = 767 - v;
    bitmap_blit_scrolled(bitmap, bnj_background_bitmap, 1, &v, 0, nullptr, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
    // Characters with bit 7 set lie behind the sprites and the rest in front, hence two passes
    // around the sprite draw.
    btime_draw_chars(bitmap, 1, 0, 0x80);
    btime_draw_sprites(bitmap, 0, 0, 0, videoram, 32);
    btime_draw_chars(bitmap, 1, 0, 0);
}

void cookrace_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready() || !bnj_background_ram) return;
    apply_palette();
    // The background is repainted in full each frame, so it needs no dirty flags, and it covers
    // whatever the previous frame left in those cells.
    for (int i = bnj_background_ram_size - 1; i >= 0; i--)
        drawgfx(bitmap, Machine->gfx[2], bnj_background_ram[i], 0, btime_flip_screen, btime_flip_screen, cell_x(i & 0x3FF),
                cell_y(i & 0x3FF), nullptr, TRANSPARENCY_OPAQUE, 0);
    btime_draw_chars(bitmap, 1, 0, -1);
    btime_draw_sprites(bitmap, 0, 1, 0, videoram, 32);
}

void disco_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready() || !spriteram) return;
    apply_palette();
    // Decoding uses the same table and spacing as the sprite draw below, so the sprites about to
    // be shown are the ones brought up to date.
    btime_decode_modified(spriteram, 1);
    chars_via_temp(bitmap, btime_colour_bank);
    btime_draw_sprites(bitmap, btime_colour_bank, 0, 0, spriteram, 1);
}

void decocass_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_ready()) return;
    apply_palette();
    // Here the sprite records sit inside video RAM, hence the spacing of 32 in both calls.
    btime_decode_modified(videoram, 32);
    chars_via_temp(bitmap, 0);
    btime_draw_sprites(bitmap, 0, 0, 0, videoram, 32);
}
