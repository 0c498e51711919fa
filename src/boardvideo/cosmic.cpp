// Video of the Cosmic boards.
//
// Video RAM bytes are drawn into the temporary bitmap when written; a change
// of a colour register (which moves the colour-map base or picks the other
// nibble) or of the flip sets a redraw flag, and the next frame rewrites
// every byte. The colour map is read through each machine's lookup, inside
// the region: past its end it reads 0xFF (Cosmic Alien's 0x400-byte map has
// bases 0x400 and 0x600, logged once when such a base is set).
#include "boardvideo/cosmic.h"

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Keeps a one-bit picture in the temporary bitmap and colours it through a lookup that differs by
// machine. Each palette init also installs that lookup, so it has to run before video RAM is
// written. The register handlers change shared state and raise cosmic_redraw;
// cosmic_refresh_bitmap then replays video RAM through the normal write handler and copies the
// result. The machine updates call it first and draw sprites, and for one machine scenery, over
// the copy.
int32_t cosmic_color_regs[3] = {};
int32_t cosmic_color_base = 0;
int32_t cosmic_redraw = 0;
int32_t cosmic_flipscreen = 0;
int32_t nomnlnd_background_enable = 0;
uint8_t nomnlnd_water_counter = 0;

namespace {

using MapColorFn = int32_t (*)(int32_t x, int32_t y);

// The colour-map byte at an index; 0xFF past the region.
uint8_t map_byte(int32_t index) {
    const uint8_t* map = memory_region_base(MEMREGION_USER1);
    if (!map || index < 0 || index >= memory_region_size(MEMREGION_USER1)) return 0xFF;
    return map[index];
}

// Register 1 picks the high nibble when set. A 0xFF read past the map gives 15 either way.
int32_t nibble(uint8_t m) { return cosmic_color_regs[1] ? m >> 4 : m & 0x0F; }

// One map byte covers a block 16 pixels wide and 8 high, stored column by column: (40, 20) reads
// index 2 * 32 + 2 = 66 past the base.
int32_t panic_map_color(int32_t x, int32_t y) {
    return nibble(map_byte(cosmic_color_base + (x >> 4) * 32 + (y >> 3)));
}
// Blocks here are 8 wide and 16 high, and the colour-map base plays no part.
int32_t magspot2_map_color(int32_t x, int32_t y) { return nibble(map_byte((x >> 3) * 16 + (y >> 4))); }
// Blocks are 16 by 16, stored row by row. The low nibble is used whatever register 1 holds, since
// that register feeds the base on this machine.
int32_t cosmicg_map_color(int32_t x, int32_t y) {
    return map_byte(cosmic_color_base + (y >> 4) * 16 + (x >> 4)) & 0x0F;
}

MapColorFn map_color = panic_map_color;
// The largest index a lookup makes past its base.
int32_t map_reach = 0x1FF;
// Starts at -1, which no base can equal, so the first base that reaches too far is logged.
int32_t logged_base = -1;

void note_base() {
    const int32_t size = memory_region_size(MEMREGION_USER1);
    // Base plus reach is the last index a lookup can make: with reach 0x1FF, base 0x200 ends at
    // 0x3FF and still fits a 0x400-byte map. Setting the base logged last again stays quiet.
    if (cosmic_color_base + map_reach < size || cosmic_color_base == logged_base) return;
    logged_base = cosmic_color_base;
    logerror("cosmic: colour-map base %04x reaches past the %04x-byte map\n", unsigned(cosmic_color_base),
             unsigned(size));
}

// The reach must be the largest index fn forms for coordinates 0 to 255, without the base, or
// note_base judges the map wrongly.
void set_lookup(MapColorFn fn, int32_t reach) {
    map_color = fn;
    map_reach = reach;
}

uint32_t pen(int32_t colour) {
    const int32_t n = Machine->drv && Machine->drv->total_colors > 0 ? Machine->drv->total_colors : 16;
    return Machine->pens ? Machine->pens[colour % n] : uint32_t(colour % n);
}

const ClipRect& visible() { return Machine->drv->visible_area; }

}  // namespace

// Leaves the installed lookup and its reach alone; a palette init replaces those.
void cosmic_video_reset_for_test() {
    cosmic_color_regs[0] = cosmic_color_regs[1] = cosmic_color_regs[2] = 0;
    cosmic_color_base = cosmic_redraw = cosmic_flipscreen = nomnlnd_background_enable = 0;
    nomnlnd_water_counter = 0;
    logged_base = -1;
}

int32_t cosmic_map_color(int32_t x, int32_t y) {
    const int32_t n = Machine->drv && Machine->drv->total_colors > 0 ? Machine->drv->total_colors : 16;
    // The remainder keeps the result a valid colour: the 15 from a read past the map becomes 7 on
    // a machine with 8 colours.
    return map_color(x, y) % n;
}

// Palettes: fixed colours, the colour tables from the PROM.

void cosmicg_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    // Red is full from colour 9 up and two-thirds for odd colours below that, which leaves colour
    // 8 black like colour 0.
    for (int i = 0; i < 16; i++) {
        *palette++ = i >= 9 ? 255 : (i & 1) ? 170 : 0;
        *palette++ = (i & 2) ? 170 : 0;
        *palette++ = (i & 4) ? 170 : 0;
    }
    set_lookup(cosmicg_map_color, 15 * 16 + 15);
}

void cosmica_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 8; i++) {
        *palette++ = (i & 1) ? 255 : 0;
        *palette++ = (i & 2) ? 255 : 0;
        *palette++ = (i & 4) ? 255 : 0;
    }
    if (color_prom && colortable)
        for (int i = 0; i < 32; i++) {
            // One PROM byte serves both halves of the table: 0x52 puts 2 in the first 32 entries
            // and 5 in the second.
            colortable[i] = color_prom[i] & 7;
            colortable[32 + i] = (color_prom[i] >> 4) & 7;
        }
    set_lookup(panic_map_color, 15 * 32 + 31);
}

void panic_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // Bit 3 matters only to blue, and only while bit 2 is clear: colour 8 has blue 170, colour 12
    // has 255.
    for (int i = 0; i < 16; i++) {
        *palette++ = (i & 1) ? 255 : 0;
        *palette++ = (i & 2) ? 255 : 0;
        *palette++ = (i & 0x0C) == 8 ? 170 : (i & 4) ? 255 : 0;
    }
    if (color_prom && colortable)
        for (int i = 0; i < 32; i++) colortable[i] = color_prom[i] & 0x0F;
    set_lookup(panic_map_color, 15 * 32 + 31);
}

void magspot2_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // Here bit 3 affects red instead: colour 8 has red 170, colour 9 has 255.
    for (int i = 0; i < 16; i++) {
        *palette++ = (i & 9) == 8 ? 170 : (i & 1) ? 255 : 0;
        *palette++ = (i & 2) ? 255 : 0;
        *palette++ = (i & 4) ? 255 : 0;
    }
    if (color_prom && colortable)
        for (int i = 0; i < 32; i++) colortable[i] = color_prom[i] & 0x0F;
    set_lookup(magspot2_map_color, 31 * 16 + 15);
}

// Write handlers.

void cosmic_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || offset >= uint32_t(videoram_size)) return;
    videoram[offset] = uint8_t(data);
    // The byte is already stored, so it is kept even when there is no bitmap to draw into.
    if (!video_temp_bitmap) return;
    // A line is 32 bytes: offset 0x421 is x 8, y 33.
    const int32_t x = int32_t(offset & 31) * 8, y = int32_t(offset >> 5);
    // One lookup is enough for the whole byte, because no machine's colour blocks are narrower
    // than 8 pixels.
    const uint32_t on = pen(cosmic_map_color(x, y)), off = pen(0);
    for (int k = 0; k < 8; k++) {
        const uint32_t p = (data & (0x80 >> k)) ? on : off;
        // Only the plotted position is mirrored. The colour was looked up at the unflipped
        // position, so the colour areas turn with the picture.
        if (cosmic_flipscreen) pixel_plot_current(video_temp_bitmap, 255 - (x + k), 255 - y, p);
        else pixel_plot_current(video_temp_bitmap, x + k, y, p);
    }
}

void cosmic_color_register_w(uint32_t offset, uint32_t data) {
    if (offset > 2) return;
    const int32_t v = int32_t(data & 0x80);
    if (v == cosmic_color_regs[offset]) return;
    cosmic_color_regs[offset] = v;
    // Registers 0 and 2 move the base, up to 0x600 with both set. Register 1 changes just the
    // nibble, yet still needs the redraw below.
    cosmic_color_base = (cosmic_color_regs[0] ? 0x200 : 0) + (cosmic_color_regs[2] ? 0x400 : 0);
    cosmic_redraw = 1;
    note_base();
}

void cosmicg_color_register_w(uint32_t offset, uint32_t data) {
    if (offset > 1) return;
    const int32_t bit = int32_t(data & 1);
    if (bit == cosmic_color_regs[offset]) return;
    cosmic_color_regs[offset] = bit;
    // Bit 0 of the data counts here, not bit 7, and both registers move the base: 0x300 with both
    // set.
    cosmic_color_base = (cosmic_color_regs[0] ? 0x100 : 0) + (cosmic_color_regs[1] ? 0x200 : 0);
    cosmic_redraw = 1;
    note_base();
}

void cosmic_flip_w(uint32_t, uint32_t data) {
    if (int32_t(data) == cosmic_flipscreen) return;
    cosmic_flipscreen = int32_t(data);
    cosmic_redraw = 1;
}

void nomnlnd_background_w(uint32_t, uint32_t data) { nomnlnd_background_enable = int32_t(data); }

// Updates.

void cosmic_refresh_bitmap(Bitmap* bitmap, int32_t) {
    if (cosmic_redraw) {
        // Writing each byte back to itself plots it again with the current colours and flip.
        for (int32_t n = 0; videoram && n < videoram_size; n++) cosmic_videoram_w(uint32_t(n), videoram[n]);
        cosmic_redraw = 0;
    }
    if (video_temp_bitmap) bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible(), TRANSPARENCY_OPAQUE, 0);
}

namespace {

// Sprites of cosmica and magspot2 (colour mask 0x0F or 7).
void draw_sprites(Bitmap* bitmap, uint32_t colour_mask) {
    if (!spriteram) return;
    // Runs from the last entry to the first, so where sprites overlap the lower entry ends on top.
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        if (!s[0]) continue;
        // The colour is stored inverted: 0x0E gives colour 1.
        const uint32_t colour = ~uint32_t(s[3]) & colour_mask;
        // Bit 7 picks the graphics set, and the code is inverted in both: 0x85 is picture 58 of
        // set 0, 0x04 is picture 14 of set 1.
        if (s[0] & 0x80)
            drawgfx(bitmap, Machine->gfx[0], ~uint32_t(s[0]) & 0x3F, colour, 0, 0, 256 - s[2], s[1], &visible(),
                    TRANSPARENCY_ONE_PEN, 0);
        else
            drawgfx(bitmap, Machine->gfx[1], ((uint32_t(s[0]) >> 2) & 0x0F) ^ 0x0F, colour, 0, 0, 256 - s[2], s[1],
                    &visible(), TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void cosmica_video_update(Bitmap* bitmap, int32_t full_refresh) {
    cosmic_refresh_bitmap(bitmap, full_refresh);
    draw_sprites(bitmap, 0x0F);
}

void magspot2_video_update(Bitmap* bitmap, int32_t full_refresh) {
    cosmic_refresh_bitmap(bitmap, full_refresh);
    draw_sprites(bitmap, 7);
}

void panic_video_update(Bitmap* bitmap, int32_t full_refresh) {
    cosmic_refresh_bitmap(bitmap, full_refresh);
    if (!spriteram) return;
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        if (!s[0]) continue;
        const int a = s[0] & 0x3F;
        uint32_t code = 0, set = 0;
        // The codes count down as the value rises: 9 to 15 give 38 to 32, 25 to 31 give 22 to 16,
        // 41 to 47 give 6 to 0, and 56 to 63 give 7 to 0 in set 2. Other values keep code 0.
        if (a >= 9 && a <= 15) code = uint32_t(38 - (a - 9));
        else if (a >= 25 && a <= 31) code = uint32_t(22 - (a - 25));
        else if (a >= 41 && a <= 47) code = uint32_t(6 - (a - 41));
        else if (a >= 56) code = uint32_t(7 - (a - 56)), set = 2;
        // Comes after the ranges, so this bit overrides set 2.
        if (s[3] & 0x08) set = 1;
        const int flipy = ((s[0] >> 6) & 1) ^ (cosmic_flipscreen ? 1 : 0);
        drawgfx(bitmap, Machine->gfx[set], code, 7 - (s[3] & 7), cosmic_flipscreen ? 1 : 0, flipy, 256 - s[2], s[1],
                &visible(), TRANSPARENCY_ONE_PEN, 0);
    }
}

void nomnlnd_video_update(Bitmap* bitmap, int32_t full_refresh) {
    magspot2_video_update(bitmap, full_refresh);
    // Returning before the counter moves means the water stands still while the background is off.
    if (!nomnlnd_background_enable || !Machine->gfx[2] || !Machine->gfx[3]) return;
    nomnlnd_water_counter = uint8_t(nomnlnd_water_counter + 1);
    const bool flip = cosmic_flipscreen != 0;
    static const int trees[2][2] = {{66, 63}, {66, 159}};
    for (int i = 0; i < 2; i++) {
        int x = trees[i][0], y = trees[i][1];
        uint32_t code = uint32_t(i);
        // The flipped trees have their own pictures, 2 and 3, so drawgfx is not asked to flip.
        if (flip) x = 223 - x, y = 223 - y, code += 2;
        drawgfx(bitmap, Machine->gfx[2], code, 8, 0, 0, x, y, &visible(), TRANSPARENCY_ONE_PEN, 0);
    }
    static const int water[4][2] = {{160, 32}, {160, 96}, {160, 128}, {160, 192}};
    for (const auto& w : water) {
        int x = w[0], y = w[1];
        if (flip) x = 239 - x, y = 223 - y;
        // The picture changes every 8 updates and starts over after 32 pictures, when the 8-bit
        // counter wraps. The opaque draw covers whatever is already there, sprites included.
        drawgfx(bitmap, Machine->gfx[3], nomnlnd_water_counter >> 3, 9, 0, 0, x, y, &visible(),
                TRANSPARENCY_OPAQUE, 0);
    }
}
