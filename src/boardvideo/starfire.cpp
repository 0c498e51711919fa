// Star Fire board logic and video.
//
// A CPU write to the bitmap is shifted right by 0-7 bits (optionally
// mirrored first) so that it lands across a byte and the byte one column to
// the right, each part combined with what is there by the logic function of
// the ALU register and written under its mask; the colour latch (the last
// colour RAM write) goes with it into the colour RAM unless the write came
// through the upper window or colour writes are disabled. Lines 0-31 of the
// colour RAM hold the palette instead. Every frame the whole bitmap is drawn:
// pen k for a 0 bit and pen k + 32 for a 1 bit, k the byte's colour.
#include "boardvideo/starfire.h"

#include <cstdlib>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/palette.h"

// Carries CPU accesses through the board registers into bitmap and colour RAM, and turns both into
// a picture each frame. starfire_io_w sets the shift and ALU registers, which place decodes for
// video reads and writes alike, so a program has to set them before touching the bitmap. A colour
// RAM write leaves its colour in the latch, and later bitmap writes spread it.
// starfire_video_start allocates both RAMs; before that and after a stop, reads give 0xFF and
// writes are dropped.
StarfireState starfire;
uint8_t* starfire_videoram = nullptr;
uint8_t* starfire_colorram = nullptr;

namespace {

Bitmap* temp_bitmap = nullptr;

// The scratch RAM is the 1 KB at 0x8000 of the CPU region; null if the region is absent or too
// small to hold it.
uint8_t* ram() {
    uint8_t* base = memory_region_base(MEMREGION_CPU1);
    return base && memory_region_size(MEMREGION_CPU1) >= 0x8400 ? base + 0x8000 : nullptr;
}

// Reverses the bit order by swapping nibbles, then pairs, then neighbours: 0x13 becomes 0x31,
// 0xC4, then 0xC8.
uint8_t mirror(uint8_t v) {
    v = static_cast<uint8_t>((v & 0xF0) >> 4 | (v & 0x0F) << 4);
    v = static_cast<uint8_t>((v & 0xCC) >> 2 | (v & 0x33) << 2);
    return static_cast<uint8_t>((v & 0xAA) >> 1 | (v & 0x55) << 1);
}

// The logic function op of old o and data d, bit by bit.
uint8_t alu(int op, uint8_t o, uint8_t d) {
    switch (op & 15) {
        case 0: return d;
        case 1: return o | d;
        case 2: return static_cast<uint8_t>(~o | d);
        case 3: return 0xFF;
        case 4: return o & d;
        case 5: return o;
        case 6: return static_cast<uint8_t>(~(o ^ d));
        case 7: return static_cast<uint8_t>(o | ~d);
        case 8: return static_cast<uint8_t>(~o & d);
        case 9: return o ^ d;
        case 10: return static_cast<uint8_t>(~o);
        case 11: return static_cast<uint8_t>(~(o & d));
        case 12: return 0;
        case 13: return static_cast<uint8_t>(o & ~d);
        case 14: return static_cast<uint8_t>(~(o | d));
        default: return static_cast<uint8_t>(~d);
    }
}

// Where one access lands: two byte positions one column apart, and the bits of each that it may
// touch.
struct WriteSpan {
    uint32_t pos, pos2;
    int shift;
    bool mirror;
    uint8_t mask1, mask2;
};

WriteSpan place(uint32_t offset) {
    WriteSpan p;
    p.pos = offset & 0x1FFF;
    // One column is 256 bytes, so the neighbour on the right is 256 further, wrapping from column
    // 31 to column 0.
    p.pos2 = (offset + 256) & 0x1FFF;
    // The upper window uses the low nibble, the lower window the high one. Bit 0 of the nibble is
    // the mirror, bits 1-3 the shift: nibble 6 means no mirror, shift 3, masks 0x1F and 0xE0. A
    // shift of 0 gives masks 0xFF and 0, so the second byte is untouched.
    const int n = (offset & 0x2000) ? (starfire.shift_control & 0x0F) : (starfire.shift_control >> 4);
    p.mirror = n & 1;
    p.shift = (n >> 1) & 7;
    p.mask1 = static_cast<uint8_t>(0xFF >> p.shift);
    p.mask2 = static_cast<uint8_t>((0xFF << (8 - p.shift)) & 0xFF);
    // In column 31 the second byte has wrapped to column 0, so only one side is kept: ALU bit 4
    // set keeps the part in column 0, clear the part in column 31.
    if ((offset & 0x1F00) == 0x1F00) {
        if (starfire.alu_control & 0x10)
            p.mask1 = 0;
        else
            p.mask2 = 0;
    }
    return p;
}

// Also cleans up after a start that got only some of its memory; the null pointers then make the
// handlers ignore accesses.
void free_all() {
    if (temp_bitmap) host_bitmap_free(temp_bitmap);
    temp_bitmap = nullptr;
    std::free(starfire_videoram);
    std::free(starfire_colorram);
    starfire_videoram = starfire_colorram = nullptr;
}

}  // namespace

void starfire_reset_for_test() { starfire = StarfireState{}; }

uint32_t starfire_scratch_r(uint32_t offset) {
    const uint8_t* r = ram();
    return r ? r[offset & 0x3FF] : 0xFF;
}

void starfire_scratch_w(uint32_t offset, uint32_t data) {
    if (uint8_t* r = ram()) r[offset & 0x3FF] = static_cast<uint8_t>(data);
}

void starfire_io_w(uint32_t offset, uint32_t data) {
    // Register writes land in scratch RAM as well, so starfire_scratch_r reads them back. The
    // registers repeat every 16 bytes.
    starfire_scratch_w(offset, data);
    switch (offset & 0x0F) {
        case 0: starfire.shift_control = static_cast<uint8_t>(data); break;
        case 1: starfire.alu_control = static_cast<uint8_t>(data); break;
        default: break;
    }
}

void fireone_io_w(uint32_t offset, uint32_t data) {
    starfire_io_w(offset, data);
    // Active low: bit 3 clear selects 1, which makes fireone_input_r return port 2 instead of port
    // 3.
    if ((offset & 0x0F) == 2) starfire.player_select = (data & 0x08) ? 0 : 1;
}

uint32_t starfire_input_r(uint32_t offset) {
    // Offsets 8-15 hold no inputs; below them, 5, 6 and 7 map to ports 4, 2 and 3, not in numeric
    // order.
    if (offset & 0x08) return 0xFF;
    switch (offset & 0x0F) {
        case 0: return read_input_port(0);
        case 1: return read_input_port(1);
        case 5: return read_input_port(4);
        case 6: return read_input_port(2);
        case 7: return read_input_port(3);
        default: return 0xFF;
    }
}

uint32_t fireone_input_r(uint32_t offset) {
    switch (offset & 0x0F) {
        case 0: return read_input_port(0);
        case 1: return read_input_port(1);
        case 2: return read_input_port(starfire.player_select == 1 ? 2 : 3);
        default: return 0xFF;
    }
}

int32_t starfire_interrupt() { return interrupt_gen_nmi(); }

uint32_t starfire_colorram_r(uint32_t offset) {
    if (!starfire_colorram) return 0xFF;
    offset &= 0x1FFF;
    return (offset & 0xE0) ? starfire_colorram[offset] : starfire_colorram[offset & 0xFEFF];
}

void starfire_colorram_w(uint32_t offset, uint32_t data) {
    if (!starfire_colorram) return;
    offset &= 0x1FFF;
    // Latched on every write, even when ALU bit 7 stops the byte from being stored or the write
    // goes to the palette lines.
    starfire.color_latch = static_cast<uint8_t>(data & 0x1F);
    if (offset & 0xE0) {
        if (!(starfire.alu_control & 0x80)) starfire_colorram[offset] = static_cast<uint8_t>(data & 0x1F);
        return;
    }
    starfire_colorram[offset & 0xFEFF] = static_cast<uint8_t>(data);
    // The byte is kept either way, but the palette follows only while ALU bit 6 is set.
    if (!(starfire.alu_control & 0x40)) return;
    // Three 3-bit components widened to 8 bits: red from data bits 0-1 and
    // offset bit 8, green from data bits 5-7, blue from data bits 2-4.
    const int entry = static_cast<int>(offset & 0x1F) + ((offset & 0x200) ? 0x20 : 0);
    // Multiplying by 73 repeats a 3-bit value to fill 8 bits, so 0 stays 0 and 7 gives 255. Data
    // 0x46 gives red 146, or 182 with offset bit 8 set, green 73 and blue 36.
    const uint8_t red = static_cast<uint8_t>((data & 3) * 73 | ((offset & 0x100) ? 36 : 0));
    const uint8_t green = static_cast<uint8_t>(((data & 0xE0) * 73) >> 6);
    const uint8_t blue = static_cast<uint8_t>(((data & 0x1C) * 73) >> 3);
    palette_change_color(entry, red, green, blue);
}

void starfire_videoram_w(uint32_t offset, uint32_t data) {
    if (!starfire_videoram || !starfire_colorram) return;
    offset &= 0x3FFF;
    if (!(offset & 0xE0) && !(starfire.alu_control & 0x20)) return;
    const WriteSpan p = place(offset);
    uint8_t d = static_cast<uint8_t>(data);
    if (p.mirror) d = mirror(d);
    // Mirroring has to come before the split. With shift 3, 0xFF becomes 0x1F for the first byte
    // and 0xE0 for the second.
    const uint8_t part1 = static_cast<uint8_t>(d >> p.shift), part2 = static_cast<uint8_t>((d << (8 - p.shift)) & 0xFF);
    const int op = starfire.alu_control & 0x0F;
    uint8_t& b1 = starfire_videoram[p.pos];
    // The function runs on the whole byte, and some functions would change bits outside the span,
    // so the mask puts the old ones back.
    b1 = static_cast<uint8_t>((b1 & ~p.mask1) | (alu(op, b1, part1) & p.mask1));
    uint8_t& b2 = starfire_videoram[p.pos2];
    b2 = static_cast<uint8_t>((b2 & ~p.mask2) | (alu(op, b2, part2) & p.mask2));
    if ((offset & 0x2000) || (starfire.alu_control & 0x80)) return;
    // A byte whose mask is 0 got no pixels, so it keeps its colour.
    if (p.mask1) starfire_colorram[p.pos] = starfire.color_latch;
    if (p.mask2) starfire_colorram[p.pos2] = starfire.color_latch;
}

uint32_t starfire_videoram_r(uint32_t offset) {
    if (!starfire_videoram) return 0xFF;
    offset &= 0x3FFF;
    const WriteSpan p = place(offset);
    const uint8_t e = static_cast<uint8_t>((starfire_videoram[p.pos] & p.mask1) | (starfire_videoram[p.pos2] & p.mask2));
    // Rotates left by the shift, undoing the split so that the first byte's pixels come out on
    // top. The & 7 turns a shift of 0 into a plain copy. The mirror is not applied to reads.
    return static_cast<uint8_t>((e << p.shift) | (e >> ((8 - p.shift) & 7)));
}

int32_t starfire_video_start() {
    // Any failed allocation releases the others and returns 1.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    temp_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    starfire_videoram = static_cast<uint8_t*>(std::calloc(0x2000, 1));
    starfire_colorram = static_cast<uint8_t*>(std::calloc(0x2000, 1));
    if (!temp_bitmap || !starfire_videoram || !starfire_colorram) {
        free_all();
        return 1;
    }
    return 0;
}

void starfire_video_stop() { free_all(); }

void starfire_video_update(Bitmap* bitmap, int32_t) {
    // Has to run before the pens are read, so that this frame already shows the new colours.
    palette_apply_changes();
    if (!temp_bitmap || !starfire_videoram || !Machine->pens) return;
    const uint16_t* pens = Machine->pens;
    // Writing straight into rows is right only without rotation or flipping and with room for all
    // 256 x 256 pixels; otherwise each pixel goes through pixel_plot_current.
    const bool direct = Machine->orientation == 0 && temp_bitmap->width >= 256 && temp_bitmap->height >= 256;
    for (int k = 0; k < 32; k++)
        for (int l = 0; l < 256; l++) {
            const uint8_t q = starfire_colorram[k * 256 + l] & 0x1F, b = starfire_videoram[k * 256 + l];
            if (direct && temp_bitmap->depth == 8) {
                uint8_t* row = bitmap_line8(temp_bitmap, l) + 8 * k;
                for (int m = 0; m < 8; m++) row[m] = static_cast<uint8_t>(pens[(b & (0x80 >> m)) ? q + 32 : q]);
            } else if (direct) {
                uint16_t* row = bitmap_line16(temp_bitmap, l) + 8 * k;
                for (int m = 0; m < 8; m++) row[m] = pens[(b & (0x80 >> m)) ? q + 32 : q];
            } else {
                for (int m = 0; m < 8; m++)
                    pixel_plot_current(temp_bitmap, 8 * k + m, l, pens[(b & (0x80 >> m)) ? q + 32 : q]);
            }
        }
    bitmap_blit(bitmap, temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}
