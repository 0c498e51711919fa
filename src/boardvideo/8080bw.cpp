// Video of the 8080 black-and-white boards.
//
// Every video RAM write draws its eight pixels at once (bit 0 leftmost, or
// eight lines down in Space Intruder's vertical layout), into the screen
// bitmap and, for the overlay and cross-hair games, into a temporary bitmap
// that the frame update copies back on a full refresh. A colour index is
// turned into the machine's pen when plotted; indexes past the palette wrap
// round it, so that no PROM byte picks a pen that does not exist.
#include "boardvideo/8080bw.h"

#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/artwork.h"
#include "video/bitmap.h"
#include "video/generic.h"
#include "video/palette.h"

// Routes every video RAM byte through bw8080_pixel_writer, which stores it and plots its pixels,
// and every frame through bw8080_refresh_routine. A game's init routine chooses both pointers, the
// overlay and the flags, and has to run before bw8080_vh_start, which builds the overlay and
// temporary bitmap from them. Bank, flip and red changes merely set bw8080_redraw_pending; the
// next refresh then replays the whole video RAM through the writer.
Bw8080PixelWriter bw8080_pixel_writer = bw8080_write_plain;
Bw8080Refresh bw8080_refresh_routine = bw8080_refresh;
const OverlayElement* bw8080_overlay_list = nullptr;
// bw8080_use_temp_bitmap is also raised by bw8080_vh_start for overlay games, and bw8080_vh_stop
// reads it to decide whether there is a bitmap to release, so it must not change in between.
int32_t bw8080_use_temp_bitmap = 0, bw8080_screen_red_enabled = 0, bw8080_color_bank = 0, bw8080_flip_screen = 0;
int32_t bw8080_screen_red = 0, bw8080_redraw_pending = 0;

namespace {

Artwork* overlay = nullptr;
// Stays at least 1, because plot and the cross-hair take remainders by it.
int32_t colour_count = 1;      // pens the palette has
const uint8_t* prom = nullptr;  // colour PROM region and its length
int32_t prom_size = 0;

// The pen of colour k, its 224 lines flipped for the cocktail player.
inline void plot(int x, int y, uint32_t k) {
    if (bw8080_flip_screen) {
        x = 255 - x;
        y = 223 - y;
    }
    const uint32_t n = static_cast<uint32_t>(colour_count);
    // With the two pens of the black-and-white palette, colour 5 becomes 5 % 2 = 1.
    const uint32_t pen = Machine->pens[k < n ? k : k % n];
    pixel_plot_current(Machine->scrbitmap, x, y, pen);
    // The copy gets the flipped position and the final pen, so a refresh can blit it without any
    // conversion.
    if (bw8080_use_temp_bitmap && video_temp_bitmap) pixel_plot_current(video_temp_bitmap, x, y, pen);
}

// An index outside the region, or a missing PROM (size 0), reads as colour 0.
inline uint8_t prom_at(int32_t index) { return index >= 0 && index < prom_size ? prom[index] : 0; }

// Eight pixels of one byte on line y from x0: set bits in `ink`, clear bits in `paper`.
inline void plot_byte(int x0, int y, uint32_t data, uint32_t ink, uint32_t paper) {
    // Clear bits are plotted too, which erases what the byte showed before. Data 0x03 inks x0 and
    // x0 + 1 and puts paper on the other six.
    for (int i = 0; i < 8; i++, data >>= 1) plot(x0 + i, y, (data & 1) ? ink : paper);
}

// False means there is nothing to plot: the offset is out of range, or pens or screen are missing.
// In the second case the byte is still kept, so a later redraw can show it.
inline bool store(uint32_t offset, uint32_t data) {
    if (!videoram || offset >= static_cast<uint32_t>(videoram_size)) return false;
    videoram[offset] = static_cast<uint8_t>(data);
    return Machine->pens && Machine->scrbitmap;
}

}  // namespace

// ---------------------------------------------------------------------------
// Pixel writers

void bw8080_write_plain(uint32_t offset, uint32_t data) {
    if (!store(offset, data)) return;
    plot_byte(static_cast<int>((offset & 0x1F) * 8), static_cast<int>(offset >> 5), data, 1, 0);
}

void schaser_write(uint32_t offset, uint32_t data) {
    if (!store(offset, data)) return;
    // The mask drops the low three bits of the line number, so eight lines share one colour byte:
    // offsets 0x403 and 0x463 both use 0x403.
    const uint32_t cell = colorram ? colorram[offset & 0x1F1F] & 7 : 0;
    // Clear bits take colour 2, which is blue in the 8-colour palette; rollingc_write differs only
    // in using colour 0 there.
    plot_byte(static_cast<int>((offset & 0x1F) * 8), static_cast<int>(offset >> 5), data, cell, 2);
}

void rollingc_write(uint32_t offset, uint32_t data) {
    if (!store(offset, data)) return;
    const uint32_t cell = colorram ? colorram[offset & 0x1F1F] & 7 : 0;
    plot_byte(static_cast<int>((offset & 0x1F) * 8), static_cast<int>(offset >> 5), data, cell, 0);
}

void prom_color_write(uint32_t offset, uint32_t data) {
    if (!store(offset, data)) return;
    const int y = static_cast<int>(offset >> 5);
    uint32_t ink = 1;
    // While the screen is red the PROM is ignored and all ink is colour 1, red in the 8-colour
    // palette.
    if (!bw8080_screen_red) {
        const int32_t bank = bw8080_color_bank ? 0x400 : 0;
        ink = prom_at(bank + ((y + 32) >> 3) * 32 + static_cast<int32_t>(offset & 0x1F)) & 7;
    }
    plot_byte(static_cast<int>((offset & 0x1F) * 8), y, data, ink, 0);
}

void astinvad_write(uint32_t offset, uint32_t data) {
    if (!store(offset, data)) return;
    const int y = static_cast<int>(offset >> 5);
    const int32_t column = static_cast<int32_t>(offset & 0x1F);
    uint32_t ink = 1;
    if (!bw8080_screen_red) {
        // Each PROM byte holds two colours. The flipped picture reads the high nibble forwards,
        // the normal one the low nibble backwards from 0x3FF; over 224 lines both cover indexes
        // 128 to 1023.
        if (bw8080_flip_screen)
            ink = prom_at(((y + 32) >> 3) * 32 + column) >> 4;
        else
            ink = prom_at(0x3FF - (y >> 3) * 32 - column) & 0x0F;
    }
    plot_byte(static_cast<int>(column * 8), y, data, ink, 0);
}

void spaceint_write(uint32_t offset, uint32_t data) {
    if (!store(offset, data)) return;
    const int x = static_cast<int>(offset & 0xFF);
    const int y = static_cast<int>(((offset >> 8) * 8) & 0xFF);
    for (int i = 0; i < 8; i++, data >>= 1) {
        const int line = (y + i) & 0xFF;
        plot(x, line, (data & 1) ? prom_at((line >> 4) + ((x + 16) >> 5) * 16) : 0);
    }
}

// ---------------------------------------------------------------------------
// Memory handlers and colour helpers

void bw8080_videoram_w(uint32_t offset, uint32_t data) { bw8080_pixel_writer(offset, data); }

void bw8080_colorram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = offset & 0x1F1F;
    if (!colorram) return;
    colorram[i] = static_cast<uint8_t>(data);
    // The colour byte covers eight lines, so the video RAM bytes 32 apart below it are sent
    // through the writer again to take the new colour.
    for (uint32_t j = 0; j < 8; j++) {
        const uint32_t o = i + 32 * j;
        if (videoram && o < static_cast<uint32_t>(videoram_size)) bw8080_pixel_writer(o, videoram[o]);
    }
}

uint32_t bw8080_set_color_bank_and_flip(int32_t value) {
    if (value != bw8080_color_bank) {
        bw8080_color_bank = value;
        bw8080_redraw_pending = 1;
    }
    const uint32_t cabinet = read_input_port(3);
    // The flip follows the value only while the cabinet dip allows it; otherwise it keeps its last
    // setting, although the bank has already changed.
    if ((cabinet & 1) && value != bw8080_flip_screen) {
        bw8080_flip_screen = value;
        bw8080_redraw_pending = 1;
    }
    return cabinet;
}

void bw8080_set_screen_red(int32_t value) {
    // Leaving early on an unchanged value avoids a full redraw for each repeated port write.
    if (!bw8080_screen_red_enabled || value == bw8080_screen_red) return;
    bw8080_screen_red = value;
    bw8080_redraw_pending = 1;
}

// ---------------------------------------------------------------------------
// Palettes, start, stop, update

void bw8080_palette_init_bw(uint8_t* palette, uint16_t*, const uint8_t*) {
    for (int c = 0; c < 3; c++) palette[c] = 0, palette[3 + c] = 255;
}

void bw8080_palette_init_8color(uint8_t* palette, uint16_t*, const uint8_t*) {
    for (int i = 0; i < 8; i++) {
        // Bit 0 is red, bit 1 blue and bit 2 green, so colour 6 is cyan.
        palette[3 * i] = (i & 1) ? 255 : 0;
        palette[3 * i + 1] = (i & 4) ? 255 : 0;
        palette[3 * i + 2] = (i & 2) ? 255 : 0;
    }
}

int32_t bw8080_vh_start() {
    colour_count = Machine->drv && Machine->drv->total_colors > 0 ? Machine->drv->total_colors : 1;
    prom = memory_region_base(MEMREGION_PROMS);
    prom_size = prom ? memory_region_size(MEMREGION_PROMS) : 0;
    // plot tests this pointer, so it must be null until this start has made its own bitmap.
    video_temp_bitmap = nullptr;
    // Nothing drawn is black: the overlay colours every pixel that is not.
    if (Machine->scrbitmap && Machine->pens) bitmap_paint_rect(Machine->scrbitmap, Machine->pens[0], nullptr);
    if (bw8080_overlay_list) {
        // The overlay is offered pens from 2 upwards, since 0 and 1 are the black and white that
        // the plain writer plots.
        overlay = overlay_build_from_elements(bw8080_overlay_list, 2, colour_count - 2);
        if (!overlay) return 1;
        // The overlay paints into the frame's own bitmap, so an uncoloured copy has to be kept for
        // full refreshes.
        bw8080_use_temp_bitmap = 1;
    }
    if (bw8080_use_temp_bitmap) {
        if (generic_vh_start_temp_bitmap() != 0) {
            artwork_release(overlay);
            overlay = nullptr;
            return 1;
        }
        // Black where nothing has been drawn yet: the copy to the screen
        // and the overlay's test for lit pixels both rely on it.
        if (Machine->pens) bitmap_paint_rect(video_temp_bitmap, Machine->pens[0], nullptr);
    }
    return 0;
}

void bw8080_vh_stop() {
    artwork_release(overlay);
    overlay = nullptr;
    if (bw8080_use_temp_bitmap) generic_vh_shutdown_temp_bitmap();
    prom = nullptr;
    // With the size at 0, prom_at no longer touches the released pointer.
    prom_size = 0;
}

void bw8080_vh_update(Bitmap* bitmap, int32_t full_refresh) { bw8080_refresh_routine(bitmap, full_refresh); }

void bw8080_refresh(Bitmap* bitmap, int32_t full_refresh) {
    // After a pen change the pixels already plotted hold old pens, so everything has to be plotted
    // again.
    const bool moved = palette_apply_changes() != nullptr;
    // A full refresh alone needs no replay when the temporary bitmap exists, because the blit
    // below restores the picture.
    if (moved || bw8080_redraw_pending || (full_refresh && !bw8080_use_temp_bitmap)) {
        for (int32_t i = 0; videoram && i < videoram_size; i++) bw8080_pixel_writer(static_cast<uint32_t>(i), videoram[i]);
        bw8080_redraw_pending = 0;
        if (overlay) overlay_recompute_pens(overlay);
    }
    if (full_refresh && bw8080_use_temp_bitmap && video_temp_bitmap)
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    // Needed on every frame, as the writers put uncoloured pixels on the screen between refreshes.
    if (overlay) overlay_paint_lit_pixels(bitmap, overlay);
}

void bw8080_draw_crosshair(Bitmap* bitmap, int x, int y) {
    if (!Machine->pens) return;
    // The centre is held within 2 to 253, and the loops cut the arms, 10 pixels up and down and 20
    // sideways, at the edges.
    x = x < 2 ? 2 : x > 253 ? 253 : x;
    y = y < 2 ? 2 : y > 253 ? 253 : y;
    const uint32_t pen = Machine->pens[1 % colour_count];
    for (int row = y - 10; row <= y + 10; row++)
        if (row >= 0 && row <= 255) pixel_plot_current(bitmap, x, row, pen);
    for (int col = x - 20; col <= x + 20; col++)
        if (col >= 0 && col <= 255) pixel_plot_current(bitmap, col, y, pen);
}

void seawolf_refresh(Bitmap* bitmap, int32_t) {
    // Passing 1 whatever the caller asked copies the temporary bitmap over the last cross-hair,
    // which was drawn only into the frame.
    bw8080_refresh(bitmap, 1);
    bw8080_draw_crosshair(bitmap, static_cast<int>(read_input_port(0) & 0x1F) * 8 + 4, 31);
}

void blueshrk_refresh(Bitmap* bitmap, int32_t) {
    bw8080_refresh(bitmap, 1);
    // The seven-bit reading spans -12 to 242; bw8080_draw_crosshair raises the low end to 2.
    bw8080_draw_crosshair(bitmap, static_cast<int>(read_input_port(1) & 0x7F) * 2 - 12, 31);
}

void desertgu_refresh(Bitmap* bitmap, int32_t) {
    bw8080_refresh(bitmap, 1);
    bw8080_draw_crosshair(bitmap, static_cast<int>(read_input_port(1) & 0x7F) * 2 - 30,
                          static_cast<int>(read_input_port(2) & 0x7F) * 2 - 30);
}

// ---------------------------------------------------------------------------
// Overlays and game init routines

const OverlayElement bw8080_overlay_invaders[] = {
    {0, 255, 0, 255, 255, 255, 255, 255},  {16, 71, 0, 255, 32, 255, 32, 255},
    {0, 15, 16, 133, 32, 255, 32, 255},    {192, 223, 0, 255, 255, 32, 32, 255},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};
// The same entries as the Invaders list plus one for 72 to 191. The entry starting with -1 ends
// each list.
const OverlayElement bw8080_overlay_invdpt2m[] = {
    {0, 255, 0, 255, 255, 255, 255, 255},  {16, 71, 0, 255, 32, 255, 32, 255},
    {0, 15, 16, 133, 32, 255, 32, 255},    {72, 191, 0, 255, 255, 255, 32, 255},
    {192, 223, 0, 255, 255, 32, 32, 255},  {-1, 0, 0, 0, 0, 0, 0, 0},
};
const OverlayElement bw8080_overlay_invrvnge[] = {
    {0, 255, 0, 255, 255, 255, 255, 255},
    {0, 71, 0, 255, 32, 255, 32, 255},
    {192, 223, 0, 255, 255, 32, 32, 255},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};
// Unlike the other lists there is no full-size first entry: these bands follow each other from 0
// to 255 without gap or overlap.
const OverlayElement bw8080_overlay_invad2ct[] = {
    {0, 24, 0, 255, 255, 255, 32, 255},    {25, 47, 0, 255, 144, 255, 32, 255},
    {48, 70, 0, 255, 32, 255, 144, 255},   {71, 116, 0, 255, 32, 255, 255, 255},
    {117, 139, 0, 255, 32, 255, 144, 255}, {140, 162, 0, 255, 32, 255, 32, 255},
    {163, 185, 0, 255, 144, 255, 32, 255}, {186, 208, 0, 255, 255, 255, 32, 255},
    {209, 231, 0, 255, 255, 144, 32, 255}, {232, 255, 0, 255, 255, 32, 32, 255},
    {-1, 0, 0, 0, 0, 0, 0, 0},
};

// Every init routine calls this before its own settings, so that nothing from the previous game
// remains; calling it afterwards would undo them.
void bw8080_init_common() {
    bw8080_pixel_writer = bw8080_write_plain;
    bw8080_refresh_routine = bw8080_refresh;
    bw8080_overlay_list = nullptr;
    bw8080_screen_red_enabled = 0;
    bw8080_use_temp_bitmap = 0;
    bw8080_color_bank = 0;
    bw8080_flip_screen = 0;
}

void init_8080bw() { bw8080_init_common(); }

namespace {
void init_with_overlay(const OverlayElement* list) {
    bw8080_init_common();
    bw8080_overlay_list = list;
}
// The cross-hair games need the temporary bitmap, as it is the picture without the cross-hair.
void init_with_refresh(Bw8080Refresh refresh) {
    bw8080_init_common();
    bw8080_refresh_routine = refresh;
    bw8080_use_temp_bitmap = 1;
}
void init_with_writer(Bw8080PixelWriter writer, int32_t screen_red) {
    bw8080_init_common();
    bw8080_pixel_writer = writer;
    bw8080_screen_red_enabled = screen_red;
}
}  // namespace

void init_invaders() { init_with_overlay(bw8080_overlay_invaders); }
void init_invdpt2m() { init_with_overlay(bw8080_overlay_invdpt2m); }
void init_invrvnge() { init_with_overlay(bw8080_overlay_invrvnge); }
void init_invad2ct() { init_with_overlay(bw8080_overlay_invad2ct); }
void init_schaser() { init_with_writer(schaser_write, 0); }
void init_rollingc() { init_with_writer(rollingc_write, 0); }
// The 1 enables the red screen, which only prom_color_write and astinvad_write look at.
void init_invadpt2() { init_with_writer(prom_color_write, 1); }
void init_seawolf() { init_with_refresh(seawolf_refresh); }
void init_blueshrk() { init_with_refresh(blueshrk_refresh); }
void init_desertgu() { init_with_refresh(desertgu_refresh); }
void init_astinvad() { init_with_writer(astinvad_write, 1); }
void init_spaceint() { init_with_writer(spaceint_write, 0); }

void bw8080_video_reset_for_test() {
    bw8080_screen_red = 0;
    bw8080_redraw_pending = 0;
}
