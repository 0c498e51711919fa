// The Astrocade board's video.
//
// The interrupt generators call astrocade_draw_line for each visible line as
// its turn comes, so a colour register written in the middle of a frame only
// changes the lines after it; each line remembers the eight registers it was
// drawn with and is redrawn only when they or its screen RAM change. The
// video update copies the finished temporary bitmap to the screen and adds
// the stars and the game's overlays. The colour boundary register is
// ignored.
//
// Bounds: screen RAM writes past 0x3FFF are dropped, the magic write's second
// byte is dropped outside the screen RAM, and a pattern transfer step whose
// destination lies outside 0x0000-0xFFFF neither reads nor writes (the
// source wraps at 16 bits).
#include "boardvideo/astrocde.h"

#include <algorithm>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

// Turns 2-bit screen RAM into a picture line by line and performs the board's write effects and
// block transfers. Magic writes transform a byte and pass it to the screen RAM handler, which
// marks the line dirty; the line renderer later plots it into the temporary bitmap. Pattern
// transfers send bytes through the memory map, so they can reach those same handlers. The update
// functions copy the temporary bitmap first and then draw stars, force field or periscopes on the
// copy, so these extras do not build up from frame to frame.
constexpr uint8_t INITIAL_REGISTERS[8] = {0, 0, 0, 0, 199, 243, 124, 81};

// Indexed directly by a colour register's value, as 0xRRGGBB. Register 4 starts at 199, which is
// row 24, column 7 here: 0x000000.
constexpr uint32_t ASTROCADE_PALETTE[256] = {
    0x000000, 0x080808, 0x101010, 0x181818, 0x202020, 0x505050, 0x808080, 0xA0A0A0,
    0x000028, 0x000059, 0x00008A, 0x0000BB, 0x0000EC, 0x0000FF, 0x0000FF, 0x0000FF,
    0x280028, 0x2F0052, 0x36007C, 0x3D00A6, 0x4400D0, 0x4B00FA, 0x5200FF, 0x5900FF,
    0x280028, 0x36004B, 0x44006E, 0x520091, 0x6000B4, 0x6E00D7, 0x7C00FA, 0x8A00FF,
    0x280028, 0x3D0044, 0x520060, 0x67007C, 0x7C0098, 0x9100B4, 0xA600D0, 0xBB00EC,
    0x280028, 0x4B003D, 0x6E0052, 0x910067, 0xB4007C, 0xD70091, 0xFA00A6, 0xFF00BB,
    0x280028, 0x4B0036, 0x6E0044, 0x910052, 0xB40060, 0xD7006E, 0xFA007C, 0xFF008A,
    0x280028, 0x52002F, 0x7C0036, 0xA6003D, 0xD00044, 0xFA004B, 0xFF0052, 0xFF0059,
    0x280000, 0x590000, 0x8A0000, 0xBB0000, 0xEC0000, 0xFF0000, 0xFF0000, 0xFF0000,
    0x280000, 0x590000, 0xE00000, 0xBB0000, 0xEC0000, 0xFF0000, 0xFF0000, 0xFF0000,
    0x280000, 0x800000, 0xC00000, 0xF00000, 0xEC0000, 0xFF0000, 0xFF0000, 0xFF0000,
    0xC00000, 0x590000, 0x8A0000, 0xBB0000, 0xEC0000, 0xFF0000, 0xFF0000, 0xFF0000,
    0x282800, 0x592F00, 0x8A3600, 0xBB3D00, 0xEC4400, 0xFFC000, 0xFF5200, 0xFF5900,
    0x282800, 0x593D00, 0x8A5200, 0xBB6700, 0xEC7C00, 0xFF9100, 0xFFA600, 0xFFBB00,
    0x282800, 0x593D00, 0x8A5200, 0xBB6700, 0xEC7C00, 0xFFE000, 0xFFA600, 0xFFBB00,
    0x282800, 0x524400, 0x7C6000, 0xA67C00, 0xD09800, 0xFAB400, 0xFFD000, 0xFFEC00,
    0x282800, 0x4B5200, 0x6E7C00, 0x91A600, 0xB4D000, 0xD7FA00, 0xFAFF00, 0xFFFF00,
    0x282800, 0x4B5900, 0x6E8A00, 0x91BB00, 0xB4EC00, 0xD7FF00, 0xFAFF00, 0xFFFF00,
    0x282800, 0x4B5900, 0x6E8A00, 0x91BB00, 0xB4EC00, 0xD7FF00, 0xFAFF00, 0xFFFF00,
    0x282800, 0x525900, 0x7C8A00, 0xA6BB00, 0xD0EC00, 0xFAFF00, 0xFFFF00, 0xFFFF00,
    0x282800, 0x4B5900, 0x6E8A00, 0x91BB00, 0x0000FF, 0xD7FF00, 0xFAFF00, 0xFFFF00,
    0x002828, 0x00592F, 0x008A36, 0x00BB3D, 0x00EC44, 0x00FF4B, 0x00FF52, 0x00FF59,
    0x002828, 0x005936, 0x008A44, 0x00BB52, 0x00EC60, 0x00FF6E, 0x00FF7C, 0x00FF8A,
    0x002828, 0x00523D, 0x007C52, 0x00A667, 0x00D07C, 0x00FA91, 0x00FFA6, 0x00FFBB,
    0x002828, 0x004B44, 0x006E60, 0x00917C, 0x00B498, 0x00D7B4, 0x00FAD0, 0x000000,
    0x002828, 0x004B4B, 0x006E6E, 0x009191, 0x00B4B4, 0x00D7D7, 0x00FAFA, 0x00FFFF,
    0x002828, 0x004B52, 0x006E7C, 0x0091A6, 0x00B4D0, 0x00D7FA, 0x00FAFF, 0x00FFFF,
    0x000030, 0x000048, 0x000060, 0x000078, 0x000090, 0x0000FF, 0x0000FF, 0x0000FF,
    0x000028, 0x000052, 0x00007C, 0x0000A6, 0x0000D0, 0x0000FA, 0x0000FF, 0x0000FF,
    0x000028, 0x00004B, 0x00006E, 0x000091, 0x0000B4, 0x0000D7, 0x0000FA, 0x0000FF,
    0x000028, 0x000044, 0x000060, 0x00007C, 0x000098, 0x0000B4, 0x0000D0, 0x0000EC,
    0x000028, 0x00003D, 0x000052, 0x000067, 0x00007C, 0x000091, 0x0000A6, 0x0000BB,
};

// Maps a star's phase to pens 0-3, rising and then falling, so stepping through the phases makes
// the star twinkle.
constexpr int STAR_TABLE[8] = {0, 1, 2, 3, 3, 2, 1, 0};

// The colour field is a phase from 0 to 7, an index into STAR_TABLE and not a pen.
struct Star {
    int16_t x, y;
    uint8_t colour;
};

// The eight registers each line was last drawn with. It starts at zero, which differs from the
// starting registers, so the first draw of a line is not skipped.
uint8_t line_cache[ASTROCADE_LINES][8] = {};
Star stars[ASTROCADE_MAX_STARS];
int32_t star_blink = 0;

// Gives null unless the region covers the full 64 KB, which lets callers index it with any 16-bit
// address.
uint8_t* cpu_memory() {
    return memory_region_size(MEMREGION_CPU1) >= 0x10000 ? memory_region_base(MEMREGION_CPU1) : nullptr;
}

// Reverses the order of the four pixels but keeps the two bits inside each: 0x1B (0, 1, 2, 3)
// becomes 0xE4 (3, 2, 1, 0).
uint8_t reverse_pixels(uint8_t d) {
    return static_cast<uint8_t>(((d & 0x03) << 6) | ((d & 0x0C) << 2) | ((d & 0x30) >> 2) | ((d & 0xC0) >> 6));
}

// Steps a 17-bit shift register once per pixel, from bottom right to top left, and places a star
// where the bit pattern matches. The start value is fixed, so each call gives the same sky.
void generate_stars() {
    astrocade_star_count = 0;
    const ClipRect& v = Machine->drv->visible_area;
    uint32_t a = 0;
    for (int y = ASTROCADE_LINES - 1; y >= 0; y--)
        for (int x = 319; x >= 0; x--) {
            // The feedback is inverted, so the register can start at zero without getting stuck
            // there.
            const uint32_t next = ((a << 1) | (1 ^ ((a >> 16) & 1) ^ ((a >> 4) & 1))) & 0x1FFFF;
            // Lines outside the visible area still advance the register; skipping them in the loop
            // would move the stars on the lines that follow.
            if (y >= v.min_y && y <= v.max_y && !(a & 0x8000) && (next & 0x3F) == 0x3F) {
                // Bits 7-9 inverted give 0-7. Zero means no star, and 1-7 become starting phases
                // 0-6.
                const int k = static_cast<int>(((a >> 7) & 7) ^ 7);
                if (k != 0 && astrocade_star_count < ASTROCADE_MAX_STARS)
                    stars[astrocade_star_count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                      static_cast<uint8_t>(k - 1)};
            }
            a = next;
        }
}

void draw_stars(Bitmap* bitmap, int background_register) {
    const int background = astrocade_colour_register[background_register];
    // With background colour 0 no stars are drawn and the twinkle counter stands still as well.
    if (background == 0) return;
    star_blink = (star_blink + 1) & 3;
    // Every fourth call moves all stars one phase on, wrapping from 7 to 0.
    if (star_blink == 0)
        for (int i = 0; i < astrocade_star_count; i++) stars[i].colour = static_cast<uint8_t>((stars[i].colour + 1) & 7);
    const uint32_t background_pen = Machine->pens[background];
    for (int i = 0; i < astrocade_star_count; i++) {
        const Star& s = stars[i];
        // A star replaces only background pixels, so it passes behind the graphics. This needs a
        // freshly copied picture: on an old one, the star's own pixel would no longer match the
        // background.
        if (pixel_read_current(bitmap, s.x, s.y) == background_pen)
            pixel_plot_current(bitmap, s.x, s.y, Machine->pens[STAR_TABLE[s.colour]]);
    }
}

void copy_temp(Bitmap* bitmap) {
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

// Passes each screen byte through the magic write, then draws the lines at once instead of waiting
// for the scan. Going downwards, the carry of an unflopped shift falls on a byte that has already
// been handled.
void full_screen_transfer() {
    for (int offset = 0x3FFF; offset >= 0; offset--)
        astrocade_magicram_w(static_cast<uint32_t>(offset), videoram ? videoram[offset] : 0);
    for (int y = ASTROCADE_LINES - 1; y >= 0; y--) astrocade_draw_line(y, 0);
    // Charges the running CPU for the transfer. With no CPU active the index would be negative, so
    // nothing is charged.
    if (active_cpu >= 0) *cpu_run_state[active_cpu].ops->icount -= 65336;
}

// Copies height + 1 rows of width + 1 bytes. Mode bit 0 reverses the direction, bit 1 uses each
// source byte twice, bit 2 lets the source advance, bit 3 omits the last column and bit 5 makes
// the destination count up instead of down.
void pattern_transfer() {
    uint8_t* mem = cpu_memory();
    if (!mem) return;
    // A source exactly 0x4000 above the destination is a special case: destination 0 runs the
    // full-screen transfer, and other destinations do nothing and leave the registers unchanged.
    if (astrocade_pattern_source == static_cast<uint32_t>(astrocade_pattern_dest + 0x4000)) {
        if (astrocade_pattern_dest == 0) full_screen_transfer();
        return;
    }
    const int mode = astrocade_pattern_mode;
    const int width = astrocade_pattern_width, height = astrocade_pattern_height;
    const int step = (mode & 0x20) ? 1 : -1;
    uint16_t source = astrocade_pattern_source;
    int32_t dest = astrocade_pattern_dest;
    for (int i = 0; i <= height; i++) {
        int j = 0;
        for (; j <= width; j++) {
            if (!((mode & 0x08) && j == width) && dest >= 0 && dest <= 0xFFFF) {
                if (mode & 0x01)
                    mem[source] = mem[dest];
                else
                    mem_write_byte_a16(static_cast<uint32_t>(dest), mem[source]);
            }
            // With bit 1 set the source moves after odd columns only, so columns 0 and 1 share a
            // byte, as the two halves of an expanded byte need.
            if (((j & 1) || !(mode & 0x02)) && (mode & 0x04)) source++;
            dest += step;
        }
        // An odd number of columns leaves a source byte half used; this steps past it so that the
        // next row starts on a fresh one. Width 2 means three columns and uses two source bytes
        // per row.
        if ((j & 1) && (mode & 0x02) && (mode & 0x04)) source++;
        // Takes back the source step made for the omitted last column.
        if ((mode & 0x08) && (mode & 0x04)) source--;
        // Undoes the last column's step, so the signed skip counts from the last column. With
        // width 3, counting up, a skip of 77 moves the start by 3 + 77 = 80 bytes, one screen
        // line.
        dest -= step;
        dest += static_cast<int8_t>(astrocade_pattern_skip);
    }
    // The end addresses are kept, so a further height write without new addresses continues from
    // here.
    astrocade_pattern_source = source;
    astrocade_pattern_dest = dest;
}

}  // namespace

// Must hold the same values as INITIAL_REGISTERS, from which the test reset restores it.
uint8_t astrocade_colour_register[8] = {0, 0, 0, 0, 199, 243, 124, 81};
uint8_t astrocade_magic_register = 0;
uint8_t astrocade_expand_register = 0;
int32_t astrocade_expand_toggle = 0;
uint8_t astrocade_intercept = 0;
uint8_t astrocade_interrupt_control = 0;
int32_t astrocade_interrupt_line = 0;
int32_t astrocade_light_pen_line = 0;
int32_t astrocade_current_line = 0;
uint16_t astrocade_pattern_source = 0;
int32_t astrocade_pattern_dest = 0;
uint8_t astrocade_pattern_mode = 0;
uint8_t astrocade_pattern_skip = 0;
uint8_t astrocade_pattern_width = 0;
uint8_t astrocade_pattern_height = 0;
int32_t astrocade_sw2_pos[2] = {0, 0};
int32_t astrocade_star_count = 0;

// Keeps the generated stars and their phases. Clearing the line cache is enough to force a redraw,
// because the restored registers are not all zero.
void astrocade_reset_for_test() {
    std::copy(INITIAL_REGISTERS, INITIAL_REGISTERS + 8, astrocade_colour_register);
    std::memset(line_cache, 0, sizeof line_cache);
    astrocade_magic_register = astrocade_expand_register = astrocade_intercept = astrocade_interrupt_control = 0;
    astrocade_expand_toggle = astrocade_interrupt_line = astrocade_light_pen_line = astrocade_current_line = 0;
    astrocade_pattern_source = 0;
    astrocade_pattern_dest = 0;
    astrocade_pattern_mode = astrocade_pattern_skip = astrocade_pattern_width = astrocade_pattern_height = 0;
    astrocade_sw2_pos[0] = astrocade_sw2_pos[1] = 0;
    star_blink = 0;
}

// Writes 768 bytes, red, green and blue for each entry; the colour table and PROM arguments are
// not used.
void astrocade_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    for (uint32_t rgb : ASTROCADE_PALETTE) {
        *palette++ = static_cast<uint8_t>(rgb >> 16);
        *palette++ = static_cast<uint8_t>(rgb >> 8);
        *palette++ = static_cast<uint8_t>(rgb);
    }
}

// Stars are generated only once the generic start has succeeded; its failure is passed on as 1.
int32_t astrocade_vh_start_stars() {
    if (generic_vh_start() != 0) return 1;
    generate_stars();
    return 0;
}

void astrocade_draw_line(int y, int set) {
    if (y < 0 || y >= ASTROCADE_LINES || !videoram || !video_temp_bitmap || !video_dirty_cells) return;
    uint8_t* cache = line_cache[y];
    // Compares all eight registers, so a change in the set not being shown also causes a redraw.
    // The set number itself is not part of the comparison.
    if (!video_dirty_cells[y] && std::memcmp(cache, astrocade_colour_register, 8) == 0) return;
    std::memcpy(cache, astrocade_colour_register, 8);
    video_dirty_cells[y] = 0;
    uint32_t pens[4];
    for (int v = 0; v < 4; v++) pens[v] = Machine->pens[astrocade_colour_register[set + v]];
    const uint8_t* line = videoram + y * ASTROCADE_BYTES_PER_LINE;
    for (int k = 0; k < ASTROCADE_BYTES_PER_LINE; k++) {
        const uint8_t b = line[k];
        // The top two bits are the leftmost pixel: 0x1B shows registers set + 0 to set + 3 from
        // left to right.
        for (int p = 0; p < 4; p++) pixel_plot_current(video_temp_bitmap, 4 * k + p, y, pens[(b >> (6 - 2 * p)) & 3]);
    }
}

void astrocade_colour_register_w(uint32_t offset, uint32_t data) {
    if (offset < 8) astrocade_colour_register[offset] = static_cast<uint8_t>(data);
}

void astrocade_colour_boundary_w(uint32_t, uint32_t) {}

void astrocade_screenram_w(uint32_t offset, uint32_t data) {
    // An unchanged byte returns early, so rewriting the same picture does not make its line dirty.
    if (offset > 0x3FFF || !videoram || videoram[offset] == static_cast<uint8_t>(data)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    const uint32_t line = offset / ASTROCADE_BYTES_PER_LINE;
    if (video_dirty_cells && line < static_cast<uint32_t>(videoram_size)) video_dirty_cells[line] = 1;
}

// The steps run in a fixed order: expand, flop, shift, collision test, combine. A shifted byte
// straddles two screen bytes, so one call can change the addressed byte and a neighbour.
void astrocade_magicram_w(uint32_t offset, uint32_t data) {
    if (offset > 0x3FFF || !videoram) return;
    const uint8_t m = astrocade_magic_register;
    uint8_t d = static_cast<uint8_t>(data);
    if (m & 0x08) {
        // Two writes are needed to expand a full byte, high nibble first. With expand register
        // 0x0C, writing 0xA5 twice gives 0xCC and then 0x33: set bits take register bits 2-3,
        // clear bits take bits 0-1.
        const int nibble = astrocade_expand_toggle ? d & 0x0F : d >> 4;
        d = 0;
        for (int bit = 3; bit >= 0; bit--) {
            const int pixel = ((nibble >> bit) & 1) ? (astrocade_expand_register >> 2) & 3 : astrocade_expand_register & 3;
            d = static_cast<uint8_t>((d << 2) | pixel);
        }
        astrocade_expand_toggle ^= 1;
    }
    if (m & 0x40) d = reverse_pixels(d);
    const int s = 2 * (m & 3);
    const bool flop = m & 0x40;
    uint8_t main, carry, k;
    if (!flop) {
        // k marks the bits of the addressed byte that the shifted data covers. For d = 0x1B and a
        // shift of one pixel, main is 0x06, carry is 0xC0 and k is 0x3F.
        main = static_cast<uint8_t>(d >> s);
        carry = static_cast<uint8_t>(d << (8 - s));
        k = static_cast<uint8_t>(0xFF >> s);
    } else {
        main = static_cast<uint8_t>(d << s);
        carry = static_cast<uint8_t>(d >> (8 - s));
        k = static_cast<uint8_t>(0xFF << s);
    }
    if (s == 0) carry = 0;
    // Flopped data runs leftwards, so its carry goes to the byte before, not the one after.
    const int32_t second = flop ? static_cast<int32_t>(offset) - 1 : static_cast<int32_t>(offset) + 1;
    const bool second_inside = second >= 0 && second <= 0x3FFF;
    const uint8_t old_main = videoram[offset];
    const uint8_t old_second = second_inside ? videoram[second] : 0;
    // Only OR and XOR writes test for collisions. The test looks at the old pixels in the covered
    // area, even where the new pixels are zero. A hit sets all bits; a miss clears the upper four
    // and keeps the lower four, which therefore remember earlier hits until the register is read.
    if (m & 0x30) {
        if ((old_main & k) || (old_second & static_cast<uint8_t>(~k)))
            astrocade_intercept |= 0xFF;
        else
            astrocade_intercept &= 0x0F;
    }
    // XOR wins when both mode bits are set.
    if (m & 0x20) {
        main ^= old_main;
        carry ^= old_second;
    } else if (m & 0x10) {
        main |= old_main;
        carry |= old_second;
    } else {
        // A plain write keeps the old pixels outside the covered area: main 0x06 over 0xFF with k
        // = 0x3F gives 0xC6. Without a shift the neighbour is rewritten with its own value, which
        // the screen RAM handler ignores.
        main |= old_main & static_cast<uint8_t>(~k);
        carry |= old_second & k;
    }
    astrocade_screenram_w(offset, main);
    if (second_inside) astrocade_screenram_w(static_cast<uint32_t>(second), carry);
}

void astrocade_magic_register_w(uint32_t, uint32_t data) { astrocade_magic_register = static_cast<uint8_t>(data); }
void astrocade_expand_register_w(uint32_t, uint32_t data) { astrocade_expand_register = static_cast<uint8_t>(data); }
void astrocade_interrupt_line_w(uint32_t, uint32_t data) { astrocade_interrupt_line = static_cast<int32_t>(data & 0xFF); }

// Reading clears the register, so a hit is reported once.
uint32_t astrocade_intercept_r(uint32_t) {
    const uint8_t v = astrocade_intercept;
    astrocade_intercept = 0;
    return v;
}

uint32_t astrocade_line_r(uint32_t) { return static_cast<uint32_t>(astrocade_current_line); }

void astrocade_interrupt_control_w(uint32_t, uint32_t data) {
    astrocade_interrupt_control = static_cast<uint8_t>(data);
    // Bit 0 works inverted: clear enables the interrupt, set disables it.
    irq_enable_latch_w(0, (data & 1) ? 0 : 1);
    if (data & 0x10) {
        const int32_t ahead = (astrocade_current_line + 7) & 0xFF;
        if (astrocade_current_line < astrocade_interrupt_line && astrocade_interrupt_line < ahead)
            astrocade_light_pen_line = astrocade_interrupt_line - 1;
        else
            astrocade_light_pen_line = ahead;
    }
}

void astrocade_pattern_board_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    switch (offset) {
        // The low byte clears the high one and the next register adds to it, so the low byte has
        // to be written first.
        case 0: astrocade_pattern_source = static_cast<uint16_t>(data); break;
        case 1: astrocade_pattern_source = static_cast<uint16_t>(astrocade_pattern_source + data * 256); break;
        case 2: astrocade_pattern_mode = static_cast<uint8_t>(data & 0x3F); break;
        case 3: astrocade_pattern_skip = static_cast<uint8_t>(data); break;
        // The skip register doubles as the low byte of the destination: 0x10 in register 3 and
        // then 0x40 here give 0x4010. Register 3 can then be rewritten with the real skip without
        // moving the destination.
        case 4: astrocade_pattern_dest = static_cast<int32_t>(astrocade_pattern_skip + data * 256); break;
        case 5: astrocade_pattern_width = static_cast<uint8_t>(data); break;
        case 6:
            // Writing the height starts the transfer, so it must come last.
            astrocade_pattern_height = static_cast<uint8_t>(data);
            pattern_transfer();
            break;
        default: break;
    }
}

void astrocade_vh_update(Bitmap* bitmap, int32_t) { copy_temp(bitmap); }

void wow_vh_update(Bitmap* bitmap, int32_t) {
    copy_temp(bitmap);
    draw_stars(bitmap, 4);
}

void gorf_vh_update(Bitmap* bitmap, int32_t) {
    copy_temp(bitmap);
    draw_stars(bitmap, 0);
    const uint8_t* mem = cpu_memory();
    if (!mem) return;
    int first, last;
    // A byte in program memory selects which columns hold the force field; with other values there
    // is none to draw.
    if (mem[0x5A93] == 0xA0)
        first = 62, last = 103;
    else if (mem[0x5A93] == 0x05)
        first = 148, last = 188;
    else
        return;
    const uint32_t field = Machine->pens[astrocade_colour_register[3]];
    const uint32_t background = Machine->pens[astrocade_colour_register[0]];
    for (int y = 0; y < ASTROCADE_LINES; y++)
        for (int x = first; x <= last; x++)
            if (pixel_read_current(bitmap, x, y) == field && !(vorn_rand() & 4))
                pixel_plot_current(bitmap, x, y, background);
}

void seawolf2_vh_update(Bitmap* bitmap, int32_t) {
    copy_temp(bitmap);
    const uint8_t* mem = cpu_memory();
    // Zero shows no periscope, 2 shows both, and other values show the first alone.
    if (!mem || mem[0xC1FB] == 0) return;
    const auto periscope = [bitmap](int x, int top, int cross, uint32_t pen) {
        for (int y = top; y <= top + 20; y++) pixel_plot_current(bitmap, x, y, pen);
        // The crossbar is cut at columns 1 and 318, so it stays on the screen when the periscope
        // is near an edge.
        for (int cx = std::max(x - 20, 1); cx <= std::min(x + 20, 318); cx++) pixel_plot_current(bitmap, cx, cross, pen);
    };
    // Higher positions move left by ten pixels a step, and the clamp holds the ends: positions up
    // to 18 give 317, position 49 gives 7, and 50 or more give 2.
    periscope(std::clamp(497 - 10 * astrocade_sw2_pos[0], 2, 317), 25, 35, Machine->pens[119]);
    if (mem[0xC1FB] == 2) periscope(std::clamp(496 - 10 * astrocade_sw2_pos[1], 1, 316), 23, 33, Machine->pens[88]);
}
