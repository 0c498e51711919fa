// Pole Position video (see polepos.h).
#include "boardvideo/polepos.h"

#include <cstring>

#include "boardlogic/polepos.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/prom_colours.h"

// The CPUs fill four word arrays through 16-bit and 8-bit handlers, and the frame is drawn from
// them in a fixed order. The view layer covers the upper half through a cached bitmap with dirty
// flags, while the road is computed pixel by pixel for the lower half; sprites and text go over
// both. Palette setup also builds the road's line table, so no road appears until it has
// succeeded. The start call clears the arrays and creates the cache that the stop call frees.
uint16_t polepos_sprite_ram[0x800];
uint16_t polepos_road_ram[0x400];
uint16_t polepos_text_ram[0x400];
uint16_t polepos_view_ram[0x800];

namespace {

// The cache is 64 columns of 16 cells. View RAM is twice this long, and words past the first 1024
// have no cell.
constexpr int VIEW_CELLS = 1024;
Bitmap* view_bitmap = nullptr;
bool view_dirty[VIEW_CELLS];
uint16_t view_hscroll = 0;
uint16_t road_vscroll = 0;
uint16_t road_line[256];  // the road line table T[y]
// True only when road_line holds data from a complete set of PROMs.
bool road_ready = false;

template <size_t N>
void word_w(uint16_t (&ram)[N], uint32_t offset, uint32_t data) {
    // The upper half of data is a mask of the bits to keep, which lets a byte write leave its
    // neighbour alone. A word 0x1234 written with 0xFF0000AB becomes 0x12AB. The offset counts
    // bytes, hence the shift.
    uint16_t& w = ram[(offset >> 1) % N];
    w = uint16_t((w & (data >> 16)) | (data & 0xFFFF));
}
template <size_t N>
void byte_w(uint16_t (&ram)[N], uint32_t offset, uint32_t data) {
    // Here the offset counts words, so offset n reaches the same word as offset 2n of the 16-bit
    // handlers. Just the low byte changes.
    uint16_t& w = ram[offset % N];
    w = uint16_t((w & 0xFF00) | (data & 0xFF));
}

// Bit 14 of the word becomes bit 8 of the code, and bits 8-13 are the colour: 0x4523 is code 0x123
// in colour 5.
uint32_t cell_code(uint16_t w) { return (w & 0xFFu) | ((w >> 6) & 0x100u); }
uint32_t cell_colour(uint16_t w) { return (w >> 8) & 0x3Fu; }

// The caller must fetch the old word before it stores the new one, or no change would be seen.
void mark_view(uint32_t index, uint16_t old) {
    if (index < VIEW_CELLS && polepos_view_ram[index] != old) view_dirty[index] = true;
}

}  // namespace

uint32_t polepos_sprite16_r(uint32_t offset) { return polepos_sprite_ram[(offset >> 1) & 0x7FF]; }
void polepos_sprite16_w(uint32_t offset, uint32_t data) { word_w(polepos_sprite_ram, offset, data); }
uint32_t polepos_road16_r(uint32_t offset) { return polepos_road_ram[(offset >> 1) & 0x3FF]; }
void polepos_road16_w(uint32_t offset, uint32_t data) { word_w(polepos_road_ram, offset, data); }
uint32_t polepos_text16_r(uint32_t offset) { return polepos_text_ram[(offset >> 1) & 0x3FF]; }
void polepos_text16_w(uint32_t offset, uint32_t data) { word_w(polepos_text_ram, offset, data); }
uint32_t polepos_view16_r(uint32_t offset) { return polepos_view_ram[(offset >> 1) & 0x7FF]; }
void polepos_view16_w(uint32_t offset, uint32_t data) {
    const uint32_t i = (offset >> 1) & 0x7FF;
    const uint16_t old = polepos_view_ram[i];
    word_w(polepos_view_ram, offset, data);
    mark_view(i, old);
}
void polepos_view_hscroll_w(uint32_t, uint32_t data) {
    // Uses the same keep mask as word_w. No cell is marked, since the scroll is applied when the
    // cache is copied.
    view_hscroll = uint16_t((view_hscroll & (data >> 16)) | (data & 0xFFFF));
}
void polepos_road_vscroll_w(uint32_t, uint32_t data) {
    road_vscroll = uint16_t((road_vscroll & (data >> 16)) | (data & 0xFFFF));
}

uint32_t polepos_sprite_r(uint32_t offset) { return polepos_sprite_ram[offset & 0x7FF] & 0xFF; }
void polepos_sprite_w(uint32_t offset, uint32_t data) { byte_w(polepos_sprite_ram, offset, data); }
uint32_t polepos_road_r(uint32_t offset) { return polepos_road_ram[offset & 0x3FF] & 0xFF; }
void polepos_road_w(uint32_t offset, uint32_t data) { byte_w(polepos_road_ram, offset, data); }
uint32_t polepos_text_r(uint32_t offset) { return polepos_text_ram[offset & 0x3FF] & 0xFF; }
void polepos_text_w(uint32_t offset, uint32_t data) { byte_w(polepos_text_ram, offset, data); }
uint32_t polepos_view_r(uint32_t offset) { return polepos_view_ram[offset & 0x7FF] & 0xFF; }
void polepos_view_w(uint32_t offset, uint32_t data) {
    const uint32_t i = offset & 0x7FF;
    const uint16_t old = polepos_view_ram[i];
    byte_w(polepos_view_ram, offset, data);
    mark_view(i, old);
}

// ---------------------------------------------------------------------------
// Palette and colour table.

void polepos_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // Cleared first, so leaving early also switches the road off.
    road_ready = false;
    // 0x7000 is the end of the last PROM area that draw_road reads.
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x7000) return;
    for (int i = 0; i < 128; i++) {
        palette[3 * i + 0] = prom_level4(prom[i]);
        palette[3 * i + 1] = prom_level4(prom[0x100 + i]);
        palette[3 * i + 2] = prom_level4(prom[0x200 + i]);
    }
    // The PROMs hold 4-bit values.
    for (int j = 0; j < 256; j++) {
        const uint16_t v = prom[0x300 + j] & 15;
        // Each lookup is stored twice, the second time 64 colours higher; text and sprites in the
        // lower half of the screen use the second copy. Value 3 gives 35 and 99, while 15 gives
        // colour 0, which is drawn as transparent.
        colortable[j] = v == 15 ? 0 : uint16_t(v + 32);
        colortable[256 + j] = v == 15 ? 0 : uint16_t(v + 96);
    }
    for (int k = 0; k < 256; k++) {
        const uint16_t v = prom[0x400 + k] & 15;
        // Here 15 is an ordinary value and is not turned into colour 0.
        colortable[512 + k] = v;
        colortable[768 + k] = uint16_t(v + 64);
    }
    for (int l = 0; l < 1024; l++) {
        const uint16_t v = prom[0xC00 + l] & 15;
        colortable[1024 + l] = v == 15 ? 0 : uint16_t(v + 16);
        colortable[2048 + l] = v == 15 ? 0 : uint16_t(v + 80);
    }
    for (int m = 0; m < 1024; m++) {
        const uint16_t v = prom[0x800 + m] & 15;
        colortable[3072 + m] = v;
        colortable[4096 + m] = uint16_t(v + 64);
    }
    // Three PROMs supply one nibble each, lowest first: 5, 2 and 1 make 5 + 32 + 256 = 293.
    for (int y = 0; y < 256; y++)
        road_line[y] = uint16_t((prom[0x500 + y] & 15) + 16 * (prom[0x600 + y] & 15) + 256 * (prom[0x700 + y] & 15));
    road_ready = true;
}

int32_t polepos_video_start() {
    view_hscroll = road_vscroll = 0;
    std::memset(polepos_sprite_ram, 0, sizeof polepos_sprite_ram);
    std::memset(polepos_road_ram, 0, sizeof polepos_road_ram);
    std::memset(polepos_text_ram, 0, sizeof polepos_text_ram);
    std::memset(polepos_view_ram, 0, sizeof polepos_view_ram);
    // The cache takes the depth of the screen bitmap it is copied to, or the machine's colour
    // depth if there is no screen bitmap yet.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    view_bitmap = host_bitmap_alloc(512, 128, depth);
    if (!view_bitmap) return 1;
    // The new bitmap holds no picture yet, so the first frame has to paint every cell.
    for (bool& d : view_dirty) d = true;
    return 0;
}

void polepos_video_stop() {
    host_bitmap_free(view_bitmap);
    view_bitmap = nullptr;
    polepos_machine_stop();
}

// ---------------------------------------------------------------------------
// The frame.

namespace {

void draw_view(Bitmap* bitmap) {
    const GraphicsSet* set = Machine->gfx[1];
    if (!view_bitmap || !set) return;
    for (int i = 0; i < VIEW_CELLS; i++) {
        if (!view_dirty[i]) continue;
        view_dirty[i] = false;
        const uint16_t w = polepos_view_ram[i];
        // Cells run down the columns: cell 17 is at x 8, y 8.
        drawgfx(view_bitmap, set, cell_code(w), cell_colour(w), 0, 0, 8 * (i / 16), 8 * (i % 16), nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    ClipRect clip = Machine->drv->visible_area;
    if (clip.max_y > 127) clip.max_y = 127;
    const int scroll = -int(view_hscroll);
    bitmap_blit_scrolled(bitmap, view_bitmap, 1, &scroll, 0, nullptr, &clip, TRANSPARENCY_OPAQUE, 0);
}

// For each line, road RAM supplies a colour group and a horizontal position. The line is then made
// in chunks of 8 pixels: a control byte gives the starting colour index, and two bit planes say
// how far the index moves after each pixel. Pixels are written straight into the bitmap with
// remapped colours, so clipping and rotation are handled here too.
void draw_road(Bitmap* bitmap) {
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    const uint16_t* ct = Machine->remapped_colortable;
    if (!road_ready || !prom || !ct || memory_region_size(MEMREGION_PROMS) < 0x7000) return;
    const uint8_t* control = prom + 0x2000;
    const uint8_t* bits1 = prom + 0x4000;
    const uint8_t* bits2 = prom + 0x6000;
    const uint32_t orientation = Machine->orientation;
    const bool swap = orientation & ORIENTATION_SWAP_XY;
    // When the axes are swapped, the game's width runs along the bitmap's height.
    const int game_w = swap ? bitmap->height : bitmap->width;
    const int game_h = swap ? bitmap->width : bitmap->height;
    for (int y = 128; y < 256 && y < game_h; y++) {
        // With a scroll of 16 and a table value of 293, word 309 >> 3 = 38 is read. Its low four
        // bits pick one of 16 groups of 64 colours in the last table.
        const uint32_t g = polepos_road_ram[((uint32_t(road_vscroll) + road_line[y]) >> 3) & 0x1FF] & 0xF;
        const uint16_t* colours = ct + 4096 + 64 * g;
        uint32_t h = polepos_road_ram[0x380 + (y & 0x7F)] & 0x3FF;
        // The low three bits move the line left by part of a chunk: position 13 starts at x = -5
        // with road column 1.
        int x = -int(h & 7);
        // 33 chunks make 264 pixels, enough for a 256-pixel line after a shift of up to 7.
        for (int chunk = 0; chunk < 33; chunk++, x += 8, h += 8) {
            uint16_t pens[8];
            // Positions with bit 9 set lie beside the road picture and get the group's first
            // colour. Past 1023 the bit is clear again, so the picture wraps round.
            if (h & 0x200) {
                for (uint16_t& p : pens) p = colours[0];
            } else {
                const uint32_t p = uint32_t(y & 0x7F) * 64 | ((h & 0x1FF) >> 3);
                const uint32_t a = control[p];
                uint32_t b1 = bits1[p];
                // Bit 12 of p is folded into bit 11, so every p from 0x800 up reads the second 2
                // KB of this PROM: 0x1005 reads 0x805.
                uint32_t b2 = bits2[(p & 0xFFF) | ((p >> 1) & 0x800)];
                uint32_t index = a & 0x3F;
                for (uint16_t& pen : pens) {
                    pen = colours[index & 0x3F];
                    // The planes are read from the top bit down and give a step of 0-3. With
                    // control bit 7 clear, a nonzero step grows by one: from index 5, a step of 1
                    // leads to 7 instead of 6.
                    uint32_t d = ((b1 >> 7) & 1) + 2 * ((b2 >> 7) & 1);
                    if (!(a & 0x80) && d) d++;
                    b1 = (b1 << 1) & 0xFF;
                    b2 = (b2 << 1) & 0xFF;
                    index += d;
                }
            }
            // Each chunk is clipped to the bitmap.
            const int from = x < 0 ? -x : 0, to = x + 8 > game_w ? game_w - x : 8;
            // Without rotation a chunk is one run within a bitmap row and can be written directly.
            // Otherwise each pixel has to be mapped on its own.
            if (!orientation) {
                if (bitmap->depth == 16) {
                    uint16_t* line = bitmap_line16(bitmap, y) + x;
                    for (int i = from; i < to; i++) line[i] = pens[i];
                } else {
                    uint8_t* line = bitmap_line8(bitmap, y) + x;
                    for (int i = from; i < to; i++) line[i] = uint8_t(pens[i]);
                }
                continue;
            }
            for (int i = from; i < to; i++) {
                int px = x + i, py = y;
                orient_point(orientation, bitmap->width, bitmap->height, px, py);
                if (bitmap->depth == 16) bitmap_line16(bitmap, py)[px] = pens[i];
                else bitmap_line8(bitmap, py)[px] = uint8_t(pens[i]);
            }
        }
    }
}

void draw_sprites(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int n = 0; n < 64; n++) {
        // The position words start at 0x380 and the attribute words at 0x780, two of each per
        // sprite.
        const uint16_t p0 = polepos_sprite_ram[0x380 + 2 * n], p1 = polepos_sprite_ram[0x381 + 2 * n];
        const uint16_t a0 = polepos_sprite_ram[0x780 + 2 * n], a1 = polepos_sprite_ram[0x781 + 2 * n];
        const GraphicsSet* set = Machine->gfx[(a0 & 0x8000) ? 3 : 2];
        if (!set) continue;
        // The vertical position is stored inverted: 0x1FF gives y = 4, and 0x17F gives 128 + 4 =
        // 132.
        const int y = int((~p0) & 0x1FF) + 4;
        const int x = int(p1 & 0x3FF) - 64;
        uint32_t colour = a1 & 0x3F;
        // Selects the lower-half colours by the sprite's top line alone, so a sprite that crosses
        // the middle keeps one set.
        if (y >= 128) colour += 64;
        const int32_t zx = (a1 >> 8) & 0x3F, zy = (a0 >> 8) & 0x3F;
        // A size field of 31 gives a scale of 65536; the range runs from 2048 to 131072.
        drawgfx_scaled(bitmap, set, a0 & 0x7F, colour, (a0 >> 7) & 1, 0, x, y, &visible, TRANSPARENCY_ONE_COLOR, 0,
                       (zx + 1) * 2048, (zy + 1) * 2048);
    }
}

// True when every pen the element uses shows colour 0 (transparent) in this
// colour code: the cell draws nothing.
bool invisible(const GraphicsSet* set, uint32_t code, uint32_t colour, uint32_t transparent) {
    // Without usage data the answer is false, so the cell is drawn in the normal way.
    if (!set->pen_usage || !set->colortable || set->total_elements <= 0 || set->total_colors <= 0) return false;
    const uint32_t usage = set->pen_usage[code % uint32_t(set->total_elements)];
    const uint16_t* pens = set->colortable + (colour % uint32_t(set->total_colors)) * uint32_t(set->color_granularity);
    // The usage mask has 32 bits, one for each pen, which is why the loop stops at 32.
    for (int p = 0; p < set->color_granularity && p < 32; p++)
        if ((usage >> p & 1) && pens[p] != transparent) return false;
    return true;
}

void draw_text(Bitmap* bitmap) {
    const GraphicsSet* set = Machine->gfx[0];
    if (!set) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint32_t transparent = transparent_color_pen(0);
    for (int r = 0; r < 32; r++)
        for (int c = 0; c < 32; c++) {
            const uint16_t w = polepos_text_ram[32 * r + c];
            // Rows 16-31 are the lower half of the screen and take the second set of colours.
            const uint32_t colour = cell_colour(w) + (r >= 16 ? 64 : 0);
            if (invisible(set, cell_code(w), colour, transparent)) continue;
            drawgfx(bitmap, set, cell_code(w), colour, 0, 0, 8 * c, 8 * r, &visible, TRANSPARENCY_ONE_COLOR, 0);
        }
    // Bit 3 of port 0 shows a two-character sign at the bottom right, and bit 1 chooses its codes.
    // It is drawn after the text and so covers it.
    const uint32_t port0 = read_input_port(0);
    if (port0 & 8) {
        const bool high = port0 & 2;
        drawgfx(bitmap, set, high ? 17 : 21, 0, 0, 0, 239, 232, &visible, TRANSPARENCY_ONE_PEN, 0);
        drawgfx(bitmap, set, high ? 18 : 24, 0, 0, 0, 247, 232, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void polepos_video_update(Bitmap* bitmap, int32_t) {
    if (!bitmap || !Machine->drv) return;
    // The order sets the priority: the view is copied opaquely and would wipe out anything drawn
    // before it in the upper half.
    draw_view(bitmap);
    draw_road(bitmap);
    draw_sprites(bitmap);
    draw_text(bitmap);
}
