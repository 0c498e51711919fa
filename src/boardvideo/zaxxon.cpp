// Zaxxon and Congo Bongo boards: video, interrupts and Razzmatazz's dials.
#include "boardvideo/zaxxon.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Renders the ROM map into large background bitmaps at start, so a frame has just to copy a
// shifted window, then draw sprites and characters over it. On a swapped-axis screen the slant is
// built into the bitmap; otherwise the copy makes it, strip by strip. The variant chosen by
// machine init steers sprite format, scroll formula and background choice. The palette setup must
// run before characters are drawn, since it also sets their colour table. Stop frees the
// backgrounds and closes the generic video.
ZaxxonVariant zaxxon_variant = ZaxxonVariant::Zaxxon;
uint8_t* zaxxon_char_color_bank = nullptr;
uint8_t* zaxxon_background_position = nullptr;
uint8_t* zaxxon_background_color = nullptr;
uint8_t* zaxxon_background_enable = nullptr;

namespace {
Bitmap* background[2] = {nullptr, nullptr};
// Maps a sort byte to a record offset, so it has an entry for all 256 byte values. It persists
// between frames: a sort value that no record holds keeps its earlier offset, or 0 at the start.
int congo_sprite_order[256];
// Points into the colour PROM data rather than holding a copy, so that data must stay loaded while
// characters are drawn.
const uint8_t* char_color_table = nullptr;
uint8_t dial_counter[2] = {0, 0};

bool swapped() { return (Machine->orientation & ORIENTATION_SWAP_XY) != 0; }
int depth() { return Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth; }

// The background map's tile and colour of cell i.
void map_cell(int i, int colour_base, uint32_t* tile, uint32_t* colour) {
    // Codes fill the first 0x4000 bytes and attributes the next. Bytes past the end of the region
    // read as 0. Code 0x34 with attribute 0x52 gives tile 0x234 and colour base + 5.
    const uint8_t* map = memory_region_base(MEMREGION_GFX4);
    const int32_t size = memory_region_size(MEMREGION_GFX4);
    const uint8_t code = map && i < size ? map[i] : 0;
    const uint8_t attr = map && i + 0x4000 < size ? map[i + 0x4000] : 0;
    *tile = ((attr << 8) & 0x300u) | code;
    *colour = static_cast<uint32_t>(colour_base + (attr >> 4));
}

void draw_map(Bitmap* target, int colour_base, int y_offset, bool or_16) {
    // 16,384 cells in rows of 32 make a strip 256 pixels wide and 4,096 high.
    for (int i = 0; i < 0x4000; i++) {
        uint32_t tile, colour;
        map_cell(i, colour_base, &tile, &colour);
        if (or_16) colour |= 0x10;
        drawgfx(target, Machine->gfx[1], tile, colour, 0, 0, (i & 31) * 8, (i >> 5) * 8 + y_offset, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
}

void build_background(Bitmap* target, Bitmap* temp, int colour_base) {
    if (!temp) {
        // The unrotated bitmap is 4,608 lines high, so starting at 256 leaves a 256-line margin
        // above and below the map.
        draw_map(target, colour_base, 256, false);
        return;
    }
    draw_map(temp, colour_base, 0, false);
    // Skews the upright strip into the target. A step of 2 in j moves one source column and two
    // source lines, and fills two target lines; a step of 2 in i moves one target column. For i 0,
    // j 10, target (2047, 501) takes source (5, 4085) and the line above takes (5, 4084).
    for (int i = -510; i <= 4094; i += 2)
        for (int j = 0; j <= 510; j += 2) {
            if (i + j < 0 || i + j >= 4096) continue;
            const int b = 2047 - (i / 2);
            pixel_plot_current(target, b, 511 - j, pixel_read_current(temp, j / 2, 4095 - i - j));
            pixel_plot_current(target, b, 510 - j, pixel_read_current(temp, j / 2, 4094 - i - j));
        }
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& clip = Machine->drv->visible_area;
    const GraphicsSet* g = Machine->gfx[2];
    if (zaxxon_variant == ZaxxonVariant::Congo) {
        if (spriteram_size < 992) return;
        // Sorts 31 records by their second byte. Going from the last to the first means that, on
        // equal sort bytes, the lower record stays in the table.
        for (int offs = 960; offs >= 0; offs -= 32) congo_sprite_order[spriteram[offs + 1]] = offs;
        // Sort value 0 is drawn last and so lies on top; values above 30 are not drawn.
        for (int pri = 30; pri >= 0; pri--) {
            const int offs = congo_sprite_order[pri];
            if (offs < 0 || offs + 32 > spriteram_size) continue;
            const uint8_t* s = spriteram + offs;
            if (s[2] == 0xFF) continue;
            // Adding 16 and wrapping at 256 before the subtraction lets a sprite slide off the
            // left edge: x byte 240 gives -31, while 239 gives 224.
            drawgfx(bitmap, g, s[3] & 0x7Fu, s[4], s[4] & 0x80, s[3] & 0x80, ((s[5] + 16) & 0xFF) - 31, 240 - s[2],
                    &clip, TRANSPARENCY_ONE_PEN, 0);
        }
        return;
    }
    const bool futspy = zaxxon_variant == ZaxxonVariant::Futspy;
    // Going backwards leaves the first record on top.
    for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        if (s[0] == 0xFF) continue;
        // Future Spy has a seven-bit code; the other boards using this layout take bit 6 as the x
        // flip instead.
        const uint32_t code = futspy ? s[1] & 0x7Fu : s[1] & 0x3Fu;
        const int fx = futspy ? s[1] & 0x80 : s[1] & 0x40;
        const int fy = s[1] & 0x80;
        drawgfx(bitmap, g, code, s[2] & 0x3Fu, fx, fy, ((s[3] + 16) & 0xFF) - 32, 239 - s[0], &clip,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

void draw_characters(Bitmap* bitmap, bool congo, bool by_code) {
    if (!videoram) return;
    const ClipRect& clip = Machine->drv->visible_area;
    // The register's lowest bit becomes bit 4 of the colour, choosing the upper or lower 16.
    const uint8_t bank = zaxxon_char_color_bank ? static_cast<uint8_t>((*zaxxon_char_color_bank & 1) << 4) : 0;
    for (int i = videoram_size - 1; i >= 0; i--) {
        uint32_t colour;
        if (congo) {
            colour = colorram ? colorram[i] : 0;
        } else {
            // By position, four rows share 32 table entries, one per column: row 5, column 3 reads
            // entry 35. By code, the tile number itself is the index.
            const int index = by_code ? videoram[i] : (i % 32) + ((i / 32) / 4) * 32;
            colour = bank | (char_color_table && index < 256 ? char_color_table[index] & 0x0F : 0);
        }
        drawgfx(bitmap, Machine->gfx[0], videoram[i], colour, 0, 0, (i % 32) * 8, (i / 32) * 8, &clip,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

int position() {
    return zaxxon_background_position ? zaxxon_background_position[0] + 256 * zaxxon_background_position[1] : 0;
}
bool background_on() { return zaxxon_background_enable && *zaxxon_background_enable; }
// Congo Bongo has a single background here. The others use the second when bit 0 of the colour
// select is set and that bitmap exists.
Bitmap* chosen_background() {
    const bool second = zaxxon_variant != ZaxxonVariant::Congo && zaxxon_background_color &&
                        (*zaxxon_background_color & 1) && background[1];
    return second ? background[1] : background[0];
}
}  // namespace

// Bit 0 of input port 5 picks the kind of interrupt: set raises the NMI, clear the IRQ.
int32_t zaxxon_interrupt() { return (read_input_port(5) & 1) ? interrupt_gen_nmi() : interrupt_gen_irq(); }
int32_t congo_interrupt() { return zaxxon_interrupt(); }

void zaxxon_machine_init() { zaxxon_variant = ZaxxonVariant::Zaxxon; }
// Congo's map has no character colour or colour select register: drop what
// an earlier game's map left there.
void congo_machine_init() {
    zaxxon_variant = ZaxxonVariant::Congo;
    zaxxon_char_color_bank = nullptr;
    zaxxon_background_color = nullptr;
}
void futspy_machine_init() { zaxxon_variant = ZaxxonVariant::Futspy; }

uint8_t razmataz_dial_step(int n, uint8_t d) {
    uint8_t& c = dial_counter[n & 1];
    // Steps of 128 and up are negative, and both branches lower the counter by the step's size,
    // modulo 256; bit 0 of the result tells the direction. From 10, a step of 0xFE leaves 8 and
    // returns 16, while a step of 3 leaves 7 and returns 15.
    if (d >= 128) {
        c = static_cast<uint8_t>(c + d);
        return static_cast<uint8_t>(c << 1);
    }
    c = static_cast<uint8_t>(c - d);
    return static_cast<uint8_t>((c << 1) | 1);
}
// Reading has a side effect: the port's delta is applied to the counter each time, so an extra
// read moves the dial again.
uint32_t razmataz_dial_0_r(uint32_t) { return razmataz_dial_step(0, static_cast<uint8_t>(read_input_port(0))); }
uint32_t razmataz_dial_1_r(uint32_t) { return razmataz_dial_step(1, static_cast<uint8_t>(read_input_port(1))); }
uint32_t razmataz_random_r(uint32_t) { return static_cast<uint32_t>(vorn_rand()) & 0xFF; }
uint32_t razmataz_fixed_ff_r(uint32_t) { return 0xFF; }

void zaxxon_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    const int32_t size = memory_region_size(MEMREGION_PROMS);
    for (int i = 0; i < 256; i++) {
        // Missing PROM bytes count as 0, which gives black instead of a read past the region.
        const uint8_t b = color_prom && i < size ? color_prom[i] : 0;
        palette[3 * i] = static_cast<uint8_t>(33 * (b & 1) + 71 * ((b >> 1) & 1) + 151 * ((b >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((b >> 3) & 1) + 71 * ((b >> 4) & 1) + 151 * ((b >> 5) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1));
        if (colortable) colortable[i] = static_cast<uint16_t>(i);
    }
    // The second 256 bytes colour the characters. Without them the pointer is null and the
    // characters fall back to colour 0 plus the bank.
    char_color_table = color_prom && size >= 0x200 ? color_prom + 256 : nullptr;
}

int32_t zaxxon_video_start() {
    // The machine start that sets the variant comes after this: the variant
    // still holds the game before's (Congo Bongo's would leave Zaxxon without
    // its second background). Start as a fresh program does, with both.
    zaxxon_variant = ZaxxonVariant::Zaxxon;
    if (generic_vh_start() != 0) return 1;
    const bool swap = swapped();
    const int w = swap ? 2335 : 256, h = swap ? 512 : 4608;
    const bool two = zaxxon_variant != ZaxxonVariant::Congo;
    background[0] = host_bitmap_alloc(w, h, depth());
    if (two) background[1] = host_bitmap_alloc(w, h, depth());
    if (!background[0] || (two && !background[1])) {
        // Frees whichever bitmap was allocated and undoes the generic start.
        zaxxon_video_stop();
        return 1;
    }
    Bitmap* temp = nullptr;
    if (swap) {
        // The upright map is scratch space for the skew: each build redraws it, and it is freed
        // once the backgrounds are done.
        temp = host_bitmap_alloc(256, 4096, depth());
        if (!temp) {
            zaxxon_video_stop();
            return 1;
        }
    }
    build_background(background[0], temp, 0);
    if (two) build_background(background[1], temp, 16);
    if (temp) host_bitmap_free(temp);
    return 0;
}

int32_t razmataz_video_start() {
    if (generic_vh_start() != 0) return 1;
    background[0] = host_bitmap_alloc(256, 4096, depth());
    background[1] = host_bitmap_alloc(256, 4096, depth());
    if (!background[0] || !background[1]) {
        zaxxon_video_stop();
        return 1;
    }
    draw_map(background[0], 0, 0, false);
    // The map's colour is four bits, so setting bit 4 moves this copy to colours 16 to 31.
    draw_map(background[1], 0, 0, true);
    return 0;
}

void zaxxon_video_stop() {
    // Iterates by reference so the array entries themselves become null; the draw functions then
    // fill with pen 0 instead of copying a freed bitmap.
    for (Bitmap*& b : background) {
        if (b) host_bitmap_free(b);
        b = nullptr;
    }
    generic_vh_shutdown();
}

void zaxxon_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& v = Machine->drv->visible_area;
    const bool congo = zaxxon_variant == ZaxxonVariant::Congo;
    if (background_on() && chosen_background()) {
        Bitmap* bg = chosen_background();
        const int p = position();
        if (swapped()) {
            // For Zaxxon the position wraps at 2,048: position 0 gives 2111 and 2047 gives 64, so
            // the window moves left over the bitmap as it grows.
            const int s = congo ? 1086 - p : 2111 - (p & 0x7FF);
            // Copies one screen column at a time, each placed two lines lower than the one before:
            // x 192 has offset 0 and x 200 has 16.
            for (int x = v.min_x; x <= v.max_x; x++) {
                const ClipRect clip{x, x, v.min_y, v.max_y};
                bitmap_blit(bitmap, bg, 0, 0, -s, 2 * x - 384, &clip, TRANSPARENCY_OPAQUE, 0);
            }
        } else {
            const int H = 4608;
            const int low = zaxxon_background_position ? zaxxon_background_position[0] : 0;
            const int high = zaxxon_background_position ? zaxxon_background_position[1] : 0;
            // One position step moves the picture two lines. Outside Congo Bongo the low three
            // bits of the high byte count, giving 11 bits of position.
            const int t = congo ? 2 * p - H + 2306 : 512 * (high & 7) + 2 * low - H + 256;
            int u = v.max_y - 183;
            // Works upwards in strips of two lines, moving one pixel left for each, which makes
            // the slant. With a bottom line of 239, u starts at 56. The clip's top is held at
            // min_y in case an odd line remains.
            for (int y = v.max_y; y >= v.min_y; y -= 2, u--) {
                const ClipRect clip{v.min_x, v.max_x, y - 1 < v.min_y ? v.min_y : y - 1, y};
                bitmap_blit(bitmap, bg, 0, 0, u, t, &clip, TRANSPARENCY_OPAQUE, 0);
            }
        }
    } else {
        // Sprites and characters have transparent pixels, so without this fill the previous frame
        // would show through them.
        bitmap_paint_rect(bitmap, Machine->pens[0], &v);
    }
    draw_sprites(bitmap);
    // Characters come last, so they cover both sprites and background.
    draw_characters(bitmap, congo, false);
}

void razmataz_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& v = Machine->drv->visible_area;
    if (background_on() && chosen_background()) {
        const int low = zaxxon_background_position ? zaxxon_background_position[0] : 0;
        const int high = zaxxon_background_position ? zaxxon_background_position[1] : 0;
        // Keeps 11 bits of position and doubles them: high 0x09 and low 0x10 give 0x110, a scroll
        // of 544 lines.
        int scroll = (((high << 8) & 0x7FF) | low) << 1;
        bitmap_blit_scrolled(bitmap, chosen_background(), 0, nullptr, 1, &scroll, &v, TRANSPARENCY_OPAQUE, 0);
    } else {
        bitmap_paint_rect(bitmap, Machine->pens[0], &v);
    }
    draw_sprites(bitmap);
    // Here characters take their colour by tile code, not by screen position.
    draw_characters(bitmap, false, true);
}

void zaxxon_reset_state() {
    zaxxon_variant = ZaxxonVariant::Zaxxon;
    // Clears the sort table too, as it would otherwise carry record offsets over from an earlier
    // run. Bitmaps and register pointers are left alone.
    for (int& o : congo_sprite_order) o = 0;
    dial_counter[0] = dial_counter[1] = 0;
}
void razmataz_set_dial_counter(int n, uint8_t value) { dial_counter[n & 1] = value; }
