/*
 * Models the board around a TMS34010 CPU: input words, paged CMOS, video plane and image bank
 * switching, sound commands, two generations of blitter, ROM unpacking and shortcuts for idle
 * loops. A game init installs its idle handler and clears wms_rom_unpacked; the machine init that
 * follows copies the program, unpacks the graphics once and installs palette, sound and input
 * handlers. The CPU fills the blitter registers first, because a write to the command register
 * draws at once from image memory into video RAM and then raises an interrupt. Handler offsets
 * count bytes, while links stored in scratch RAM are bit addresses, eight times larger.
 */
#include "boardlogic/wms.h"

#include <cstring>

#include "boardlogic/6821pia.h"
#include "boardsound/williams.h"
#include "boardvideo/wms.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/tms34010/tms34010.h"

// Byte offset added to CMOS accesses. wms_control_w sets it to 0, 0x2000, 0x4000 or 0x6000, and
// wms_control2_w sets it to 0.
uint32_t wms_cmos_page = 0;
uint8_t wms_cmos_write_enable = 0;
// 0 maps the bitmap handlers into the video window, 1 the colormap handlers. It must match what is
// installed, since select_plane skips the work when the value does not change.
uint8_t wms_videoram_plane = 0;
uint8_t wms_autoerase = 0;
uint8_t wms_autoerase_off_each_frame = 0;
// Non-zero once the program copy and image memory are filled. Game inits clear it, so the next
// machine init fills them again, while later machine resets leave them alone.
uint8_t wms_rom_unpacked = 0;
// Size in bytes at two bytes a pixel: 0x80000 holds 0x40000 pixels, which is 512 rows of 512.
int32_t wms_videoram_size = 0x80000;
// The scratch, image and program pointers refer to memory that this code neither allocates nor
// frees. Users test pointer and size before touching it.
uint8_t* wms_scratch_ram = nullptr;
int32_t wms_scratch_size = 0;
uint8_t* wms_image_memory = nullptr;
int32_t wms_image_size = 0;
uint8_t* wms_program_copy = nullptr;
int32_t wms_program_size = 0;

namespace {

constexpr uint32_t CMOS_FILE_BYTES = 0x8000;
constexpr uint32_t ROW = 512;

// Merges a 16-bit write into the old word: the high half of data marks the bits to keep, the low
// half carries the new ones. With old 0x1234 and data 0xFF000056 the result is 0x1200 | 0x0056 =
// 0x1256.
uint16_t masked(uint16_t old, uint32_t data) {
    return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
}

void log_unmapped(uint32_t offset) {
    // The shift by 3 turns the handler's byte offset into the bit offset that the CPU's own
    // addressing uses.
    logerror("CPU #0 PC %08x: warning - read from unmapped bit address %x\n", tms34010_cpu_get_pc(), offset << 3);
}

}  // namespace

// Puts the shared state back to its power-on values, including both register sets of the blitters.
// It touches no installed memory handlers.
void wms_reset_board_state() {
    wms_analog_select = 0;
    wms_cmos_page = 0;
    wms_cmos_write_enable = 0;
    wms_videoram_plane = 0;
    wms_autoerase = 0;
    wms_autoerase_off_each_frame = 0;
    wms_rom_unpacked = 0;
    wms_videoram_size = 0x80000;
    wms_dma_reset();
}

// ---------------------------------------------------------------------------
// Inputs and CMOS.

uint32_t wms_input_r(uint32_t offset) {
    // Word n pairs port 2n in the low byte with port 2n+1 in the high byte. Offset 4 gives n = 2,
    // so ports 4 and 5; the five words cover ports 0 to 9, and later offsets are logged and read
    // 0xFFFF.
    const uint32_t n = offset / 2;
    if (n < 5) return (read_input_port(static_cast<int32_t>(2 * n)) & 0xFF) |
                      (read_input_port(static_cast<int32_t>(2 * n + 1)) & 0xFF) << 8;
    log_unmapped(offset);
    return 0xFFFF;
}

uint32_t wms_read_ffff_r(uint32_t) { return 0xFFFF; }

uint8_t wms_analog_select = 0;

uint32_t wms_unmapped_r(uint32_t offset) {
    log_unmapped(offset);
    return 0xFFFF;
}

// Differs from wms_input_r in word 2 alone: its low byte comes from one of four ports picked by
// wms_analog_select, which wms_term2_sound_w sets. Selection 0 is port 4, the same as the plain
// reader; selection 2 is port 11.
uint32_t wms_term2_input_r(uint32_t offset) {
    const uint32_t n = offset / 2;
    if (n != 2) return wms_input_r(offset);
    static const int32_t analog[4] = {4, 10, 11, 12};
    return (read_input_port(analog[wms_analog_select & 3]) & 0xFF) | (read_input_port(5) & 0xFF) << 8;
}

uint32_t wms_narc_input_r(uint32_t offset) {
    const uint32_t n = offset / 2;
    if (n < 2) return wms_input_r(offset);
    // Word 2 returns the reply latch of the sound side in its low byte, in place of port 4, so the
    // CPU reads it together with port 5.
    if (n == 2) return (read_sound_latch3_r(0) & 0xFF) | (read_input_port(5) & 0xFF) << 8;
    log_unmapped(offset);
    return 0xFFFF;
}

namespace {
// Finds the two bytes of a CMOS word in the current page, or null when there is no CMOS or the
// word would run past its end. Callers turn null into a read of 0xFFFF or a dropped write.
uint8_t* cmos_word(uint32_t offset) {
    const uint32_t at = (offset & ~1u) + wms_cmos_page;
    if (!wms_cmos || at + 1 >= wms_cmos_size()) return nullptr;
    return wms_cmos + at;
}
}  // namespace

uint32_t wms_cmos_r(uint32_t offset) {
    const uint8_t* p = cmos_word(offset);
    return p ? static_cast<uint32_t>(p[0] | p[1] << 8) : 0xFFFF;
}

void wms_cmos_w(uint32_t offset, uint32_t data) {
    if (!wms_cmos_write_enable) {
        logerror("CPU #0 PC %08x: warning - write %x to disabled CMOS address %x\n", tms34010_cpu_get_pc(),
                 data & 0xFFFF, offset);
        return;
    }
    uint8_t* p = cmos_word(offset);
    if (!p) return;
    // The stored word is read back first because a write may cover only some of its bits; masked
    // keeps the others.
    const uint16_t v = masked(static_cast<uint16_t>(p[0] | p[1] << 8), data);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void wms_cmos_enable_w(uint32_t, uint32_t data) {
    // Within the low 16 bits only bit 9 may be set, so 0x0000 and 0x0200 enable writing and other
    // values are ignored. A CMOS write does not switch the enable off again.
    if ((data & 0xFDFF) == 0) wms_cmos_write_enable = 1;
}

// Non-zero read_or_write saves, zero loads. Both need at least 0x8000 bytes of CMOS, which is the
// four pages of 0x2000 that wms_control_w can select. A save without a file does nothing.
void wms_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!wms_cmos || wms_cmos_size() < CMOS_FILE_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, wms_cmos, CMOS_FILE_BYTES);
        return;
    }
    std::memset(wms_cmos, 0, CMOS_FILE_BYTES);
    nvram_read_exact(file, wms_cmos, CMOS_FILE_BYTES);
}

// ---------------------------------------------------------------------------
// Control register and sound link.

namespace {
// Which position of the image window is in force, so that wms_dma_bank_w reinstalls handlers only
// when it changes.
bool image_window_high = false;

// Swaps the handlers over the video window, from address 0 to window_end inclusive. The early
// return matters because the control registers call this on every write, whether or not the plane
// bit changed.
void select_plane(uint8_t plane, uint32_t window_end) {
    if (plane == wms_videoram_plane) return;
    wms_videoram_plane = plane;
    if (plane == 0) {
        install_new_read_handler(0, 0, window_end, wms_bitmap_r);
        install_new_write_handler(0, 0, window_end, wms_bitmap_w);
    } else {
        install_new_read_handler(0, 0, window_end, wms_colormap_r);
        install_new_write_handler(0, 0, window_end, wms_colormap_w);
    }
}
}  // namespace

// Decodes one control word: bits 6-7 pick the CMOS page, bit 5 set picks the bitmap plane, and bit
// 4 clear turns autoerase on. For example 0x00E0 gives page 3 * 0x2000 = 0x6000, plane 0 and
// autoerase on.
void wms_control_w(uint32_t, uint32_t data) {
    wms_cmos_page = ((data >> 6) & 3) * 0x2000;
    select_plane((data & 0x20) ? 0 : 1, 0x3FFFF);
    const uint8_t erase = (data & 0x10) ? 0 : 1;
    if (erase != wms_autoerase) {
        // Lines up to the beam are drawn before the flag changes, so that they still use the old
        // setting. Swapping these two steps would apply the new one to lines already passed.
        wms_render_to_line(current_scanline());
        wms_autoerase = erase;
    }
}

// Start and full size of the image memory, recorded by gen2_first_start. They stay fixed while
// wms_dma_bank_w moves wms_image_memory; a null base means the window cannot be moved.
uint8_t* wms_image_base_saved = nullptr;
int32_t wms_image_size_saved = 0;

// The variant for the larger video window, which ends at 0x7FFFF. It has no CMOS paging or
// autoerase bit.
void wms_control2_w(uint32_t, uint32_t data) {
    wms_cmos_page = 0;
    select_plane((data & 0x20) ? 0 : 1, 0x7FFFF);
}

// The word 0x44F2 moves the image window up by 4 MB and other words move it back. Both the CPU
// bank and the blitter follow, since the blitter reads through wms_image_memory. The same word
// then goes on to wms_control2_w for the plane bit.
void wms_dma_bank_w(uint32_t offset, uint32_t data) {
    const bool high = (data & 0xFFFF) == 0x44F2;
    if (wms_image_base_saved && high != image_window_high) {
        image_window_high = high;
        // The window is 12 MB over a 12 MB image memory: moved up by 4 MB,
        // its top 4 MB lie past the end and read 0xFF.
        wms_image_memory = high ? wms_image_base_saved + 0x400000 : wms_image_base_saved;
        // The size shrinks with the move so that base plus size still ends at the end of the image
        // memory; the blitter's bounds tests depend on that.
        wms_image_size = high ? wms_image_size_saved - 0x400000 : wms_image_size_saved;
        set_memory_bank(8, wms_image_memory);
        if (high) {
            logerror("image bank 0x44F2: CPU reads of 0xC00000-0xFFFFFF lie past the image memory, read 0xFF\n");
            install_new_read_handler(0, 0xC00000, 0xFFFFFF, wms_read_ffff_r);
            install_new_write_handler(0, 0xC00000, 0xFFFFFF, MAP_NOP);
        } else {
            install_new_read_handler(0, 0xC00000, 0xFFFFFF, MAP_BANK8);
            install_new_write_handler(0, 0xC00000, 0xFFFFFF, MAP_BANK8);
        }
    }
    wms_control2_w(offset, data);
}

void wms_unk2_w(uint32_t offset, uint32_t data) {
    if (offset != 6) logerror("wms_unk2(%04x): %04x\n", offset << 3, data & 0xFFFF);
}

void wms_cvsd_sound_w(uint32_t, uint32_t data) {
    logerror("CPU #0 PC %08x: ", tms34010_cpu_get_pc());
    logerror("sound write %x\n", data & 0xFFFF);
    // The board takes a 9-bit command: data bits 0-7 stay in place and bit 9 moves down to bit 8,
    // so 0x0242 is passed on as 0x142.
    williams_cvsd_board_command_w(0, (data & 0xFF) | ((data & 0x200) >> 1));
}

void wms_narc_sound_w(uint32_t, uint32_t data) { williams_narc_board_command_w(0, data & 0xFFFF); }

void wms_adpcm_sound_w(uint32_t, uint32_t data) { williams_adpcm_board_command_w(0, data & 0xFFFF); }

void wms_term2_sound_w(uint32_t offset, uint32_t data) {
    // Bits 12-13 of the sound word also choose the analog port that wms_term2_input_r returns;
    // 0x2000 selects entry 2. The word still goes to the sound board unchanged.
    if (offset == 0) wms_analog_select = static_cast<uint8_t>((data >> 12) & 3);
    wms_adpcm_sound_w(offset, data);
}

// ---------------------------------------------------------------------------
// The first-generation blitter.

namespace {

// Registers of the first blitter. The second one also uses busy and palette_word from here, so
// status and palette reads work the same for both.
struct Registers {
    uint32_t busy, command;
    int32_t row_skip;
    uint32_t source_low, source_high, x, y, width, height, palette, palette_word, colour;
};
Registers dma;

// Converts the upper half of a bit address to a byte offset: a shift of 16 up and 3 down makes 13.
// If one of bits 9-15 is set, 4 MB is taken off, so 0x0001 gives 0x2000 and 0x0200 gives 0x400000
// - 0x400000 = 0.
uint32_t source_high_of(uint32_t word) {
    uint32_t v = word << 13;
    if (word & 0xFE00) v -= 0x400000;
    return v;
}

// Lowers the line when the CPU takes the interrupt; left raised, a single finished command would
// keep interrupting.
int32_t dma_irq_ack(int32_t) {
    tms34010_cpu_set_irq_line(0, 0);
    return 0;
}

// Drawing is finished by the time this runs, so busy is cleared at once. The callback goes in
// before the line is raised, so that it is ready when the CPU responds.
void dma_complete() {
    dma.busy = 0;
    tms34010_cpu_set_irq_callback(dma_irq_ack);
    tms34010_cpu_set_irq_line(0, 1);
}

enum Action { SKIP, PIXEL, COLOUR };

// One drawing form: what a non-zero and a zero source byte write, and the
// source direction.
template <Action NZ, Action Z, bool BACKWARD, bool READS>
void draw(uint32_t source, uint32_t dest, int32_t cw, int32_t ch) {
    const uint8_t* image = wms_image_memory;
    const uint32_t size = wms_image_size > 0 ? static_cast<uint32_t>(wms_image_size) : 0;
    const uint32_t pixels = static_cast<uint32_t>(wms_videoram_size) / 2;
    const uint16_t pal = static_cast<uint16_t>(dma.palette);
    const uint16_t col = static_cast<uint16_t>(pal | dma.colour);
    const int32_t width = static_cast<int32_t>(dma.width);
    // Source rows start at multiples of 4 bytes apart. Width 10 with no skip gives 12 forwards,
    // and (0 - 10 + 3) & ~3 = -8 backwards. The full width is used, not the clipped cw, so
    // clipping at the right edge does not shift the rows that follow.
    const int32_t stride = BACKWARD ? ((dma.row_skip - width + 3) & ~3) : ((width + dma.row_skip + 3) & ~3);
    bool warned = false;
    if (!wms_videoram || !image) return;
    for (int32_t r = 0; r < ch; r++, source += static_cast<uint32_t>(stride), dest += ROW) {
        // Destinations grow from row to row, so the first row that would pass the end of video RAM
        // ends the drawing.
        if (dest + static_cast<uint32_t>(cw) > pixels) break;
        uint16_t* out = wms_videoram + dest;
        // The lowest source address of the row. One range test on it covers the whole row, and
        // pixels are tested singly only when that fails. A backward row that runs below 0 wraps to
        // a huge unsigned value and so reads 0.
        const uint32_t first = BACKWARD ? source - static_cast<uint32_t>(cw - 1) : source;
        const bool inside = READS && first < size && size - first >= static_cast<uint32_t>(cw);
        if (READS && !inside && !warned) {
            logerror("DMA: source %x outside the image memory, reads 0\n", source);
            warned = true;
        }
        for (int32_t i = 0; i < cw; i++) {
            uint8_t v = 0;
            if (READS) {
                const uint32_t at = BACKWARD ? source - static_cast<uint32_t>(i) : source + static_cast<uint32_t>(i);
                v = inside ? image[at] : (at < size ? image[at] : 0);
            }
            if (!READS) {
                out[i] = col;
            } else if (v) {
                if (NZ == PIXEL) out[i] = static_cast<uint16_t>(pal | v);
                else if (NZ == COLOUR) out[i] = col;
            } else {
                if (Z == PIXEL) out[i] = pal;
                else if (Z == COLOUR) out[i] = col;
            }
        }
    }
}

using DrawFn = void (*)(uint32_t, uint32_t, int32_t, int32_t);

// The command bits combine: bit 1 copies non-zero bytes, bit 3 paints them in the colour and wins
// over bit 1, bit 0 copies zeros, bit 2 paints zeros, and bit 4 reads the source backwards. Bit 5
// makes no difference here. Thus 0x8013 copies both kinds backwards. Null means the combination
// has no drawing form.
DrawFn form_of(uint32_t m) {
    switch (m) {
        case 0x8002: case 0x8022: return draw<PIXEL, SKIP, false, true>;
        case 0x8003: return draw<PIXEL, PIXEL, false, true>;
        case 0x8006: return draw<PIXEL, COLOUR, false, true>;
        case 0x8008: case 0x800A: return draw<COLOUR, SKIP, false, true>;
        case 0x8009: return draw<COLOUR, PIXEL, false, true>;
        // Zero and non-zero bytes get the same colour, so the source is not read and its address
        // may lie anywhere.
        case 0x800C: case 0x800E: return draw<COLOUR, COLOUR, false, false>;
        case 0x8012: case 0x8032: return draw<PIXEL, SKIP, true, true>;
        case 0x8013: return draw<PIXEL, PIXEL, true, true>;
        case 0x8018: case 0x801A: return draw<COLOUR, SKIP, true, true>;
        default: return nullptr;
    }
}

void run_command(uint32_t cmd) {
    dma.busy = cmd;
    // Bits 6 to 14 take no part in the choice of the drawing form.
    const uint32_t m = cmd & 0x803F;
    if (m == 0x0000) {
        // A zero command clears these registers, so a later draw needs its size written again;
        // with width 0 it draws nothing.
        dma.height = dma.palette = dma.width = dma.colour = 0;
    } else if (m != 0x8000 && m != 0x8010) {
        DrawFn fn = form_of(m);
        if (!fn) {
            logerror("\nCPU #0 PC %08x: unhandled DMA command %04x:\n", tms34010_cpu_get_pc(), cmd);
            logerror("%04x %04x x%04x y%04x  c%04x r%04x p%04x c%04x\n", dma.source_low, dma.source_high, dma.x,
                     dma.y, dma.width, dma.height, dma.palette, dma.colour);
        } else {
            // Clips to the 512-pixel row and the 512 rows. With x = 500 and width 20 the row is
            // cut to 512 - 500 = 12 pixels; without the cut it would run on into the next row.
            const int32_t cw = dma.x + dma.width < ROW ? static_cast<int32_t>(dma.width) : static_cast<int32_t>(ROW - dma.x);
            const int32_t ch = dma.y + dma.height <= 511 ? static_cast<int32_t>(dma.height) : static_cast<int32_t>(ROW - dma.y);
            if (cw - 1 >= 0 && ch != 0)
                fn(source_high_of(dma.source_high) + (dma.source_low >> 3), dma.y * ROW + dma.x, cw, ch);
        }
    }
    // Completion is signalled for commands that draw nothing or are unknown as well, so a program
    // waiting for the interrupt can go on.
    dma_complete();
}

}  // namespace

// ---------------------------------------------------------------------------
// The second-generation blitter.

namespace {

// Registers of the second blitter. source_low and source_high hold byte offsets already converted
// on writing, with the remaining 0-7 bits in bit_offset. The stored words are kept just for the
// log line.
struct Registers2 {
    uint32_t source_low, bit_offset, source_high, x, y, width, height, palette, colour;
    uint32_t clip_top, clip_bottom, stored[4];
};
Registers2 dma2;

// Reads fields of 1-8 bits, lowest bit first, from the image memory; bytes
// outside it read 0 (one log line per command).
struct BitReader {
    uint64_t bit;
    bool warned = false;
    // A field can straddle two bytes, so both are fetched and joined before the shift. At bit 6
    // with n = 4 and bytes 0xC0, 0x01, the value is 0x01C0 >> 6 = 7.
    uint32_t take(uint32_t n) {
        const uint64_t byte = bit >> 3;
        const uint32_t shift = static_cast<uint32_t>(bit & 7);
        const uint32_t v = (at(byte) | at(byte + 1) << 8) >> shift;
        bit += n;
        return v & ((1u << n) - 1);
    }
    uint32_t at(uint64_t byte) {
        if (wms_image_memory && byte < static_cast<uint64_t>(wms_image_size)) return wms_image_memory[byte];
        if (!warned) {
            logerror("DMA: source %llx outside the image memory, reads 0\n", static_cast<unsigned long long>(byte));
            warned = true;
        }
        return 0;
    }
};

enum PixelRule { VALUE, COLOUR_RULE };

// Draws rows of n-bit pixels that follow each other in the source without padding. Zero pixels are
// transparent; others are written as palette plus value, or as the fixed colour, according to
// RULE. x_step and row_step give the mirrored and upside-down forms.
template <PixelRule RULE>
void packed(uint32_t cmd, uint32_t source, uint32_t n, int32_t x_step, int32_t row_step) {
    const uint32_t pixels = static_cast<uint32_t>(wms_videoram_size) / 2;
    const uint32_t first = dma2.clip_top * ROW, last = dma2.clip_bottom * ROW + 511;
    // Scales for the two skip counts of compressed rows: 1, 2, 4 or 8, from command bits 8-9 for
    // the leading and bits 10-11 for the trailing count.
    const uint32_t m1 = 1u << ((cmd >> 8) & 3), m2 = 1u << ((cmd >> 10) & 3);
    const bool compressed = (cmd & 0x80) != 0;
    const uint16_t pal = static_cast<uint16_t>(dma2.palette);
    const uint16_t col = static_cast<uint16_t>(pal | dma2.colour);
    BitReader in{static_cast<uint64_t>(source) * 8 + dma2.bit_offset};
    uint32_t d = dma2.y * ROW + dma2.x;
    for (uint32_t row = 0; row < dma2.height; row++, d += static_cast<uint32_t>(row_step)) {
        // The start of the row wraps within 0x40000 pixels, which is 512 rows of 512.
        uint32_t ptr = d & 0x3FFFF;
        int32_t count = static_cast<int32_t>(dma2.width);
        if (compressed) {
            // A compressed row opens with two 4-bit counts, for pixels left out before and after
            // its data. With command 0x8182, width 20 and a first byte of 0x13, a = 3 and b = 1
            // with scales 2 and 1, so 6 pixels are skipped and 20 - 6 - 1 = 13 are read.
            const uint32_t a = in.take(4), b = in.take(4);
            ptr += static_cast<uint32_t>(x_step) * a * m1;
            count = static_cast<int32_t>(dma2.width) - static_cast<int32_t>(a * m1) - static_cast<int32_t>(b * m2);
            // Counts that use up the whole width leave a row of two pixels, which also advances
            // the source by two fields.
            if (count <= 0) count = 2;
        }
        if (ptr < first || ptr > last) {
            // A row whose first pixel is outside the clip rows still has its source bits stepped
            // over, otherwise the rows after it would be read from the wrong place.
            if (count > 0) in.bit += static_cast<uint64_t>(count) * n;
            continue;
        }
        for (int32_t i = 0; i < count; i++, ptr += static_cast<uint32_t>(x_step)) {
            const uint32_t p = in.take(n);
            if (p && ptr < pixels && wms_videoram)
                wms_videoram[ptr] = RULE == VALUE ? static_cast<uint16_t>(pal | p) : col;
        }
    }
    // Keeps the bit position where the source ended. A further command without a new write to
    // register 0x04 takes it as its starting bit.
    dma2.bit_offset = static_cast<uint32_t>(in.bit & 7);
}

// Handles the forms that also write zero pixels, from whole bytes. The source runs on through the
// rows without a gap, and backward reverses the source only: the destination still goes left to
// right. Under the colour rule a non-zero byte gives palette plus colour and a zero byte the bare
// palette. The clip rows are not applied.
void bytes2(uint32_t cmd, uint32_t source, bool colour_rule, bool backward) {
    const uint32_t pixels = static_cast<uint32_t>(wms_videoram_size) / 2;
    const uint16_t pal = static_cast<uint16_t>(dma2.palette);
    if (static_cast<int32_t>(dma2.width) - 1 >= 0 && dma2.height != 0) {
        BitReader in{0};
        uint64_t s = source;
        uint32_t d = dma2.y * ROW + dma2.x;
        for (uint32_t row = 0; row < dma2.height; row++, d += ROW)
            for (uint32_t i = 0; i < dma2.width; i++) {
                const uint32_t v = in.at(s);
                s = backward ? s - 1 : s + 1;
                const uint32_t at = d + i;
                if (at < pixels && wms_videoram)
                    wms_videoram[at] = static_cast<uint16_t>(pal | (colour_rule ? (v ? dma2.colour : 0) : v));
            }
    }
    // Compressed rows and sources that start inside a byte are not decoded here; such commands are
    // drawn as plain bytes and logged.
    if ((cmd & 0x80) || dma2.bit_offset)
        logerror("\nCPU #0 PC %08x: unhandled DMA command %04x:  (off%x)\n", tms34010_cpu_get_pc(), cmd,
                 dma2.bit_offset);
}

// Fills the rectangle with one colour, reading no source and ignoring the clip rows. Pixels past
// the end of video RAM are dropped one by one.
void fill2() {
    const uint32_t pixels = static_cast<uint32_t>(wms_videoram_size) / 2;
    if (static_cast<int32_t>(dma2.width) - 1 < 0 || dma2.height == 0 || !wms_videoram) return;
    const uint16_t col = static_cast<uint16_t>(dma2.palette | dma2.colour);
    uint32_t d = dma2.y * ROW + dma2.x;
    for (uint32_t row = 0; row < dma2.height; row++, d += ROW)
        for (uint32_t i = 0; i < dma2.width; i++)
            if (d + i < pixels) wms_videoram[d + i] = col;
}

void run_command2(uint32_t cmd) {
    if (dma2.clip_bottom >= 512) dma2.clip_bottom = 512;
    dma.busy = cmd;
    const uint32_t source = dma2.source_high + dma2.source_low;
    // A source past the image memory turns the command into 0x8000, which draws nothing but still
    // completes. The full saved size is used where there is one, since wms_image_size shrinks
    // while the window is moved.
    if (static_cast<uint32_t>(wms_image_base_saved ? wms_image_size_saved : wms_image_size) < source) cmd = 0x8000;
    // Bits 7-11 are masked out of the choice; packed takes the compression flag and skip scales
    // from cmd itself.
    const uint32_t v = cmd & 0xF07F;
    // Bits 12-14 give the bits per pixel, with 0 standing for 8: 0xC002 uses 4 bits, 0xE002 uses 6
    // and 0x8002 uses 8.
    const uint32_t n = ((v >> 12) & 7) ? ((v >> 12) & 7) : 8;
    switch (v) {
        case 0x8002: case 0x9002: case 0xA002: case 0xB002: case 0xC002: case 0xD002: case 0xE002: case 0xE042:
        case 0xF002:
            packed<VALUE>(cmd, source, n, 1, ROW);
            break;
        case 0x8008: case 0x9008: case 0xC008: case 0xE008: packed<COLOUR_RULE>(cmd, source, n, 1, ROW); break;
        case 0x8012: case 0xC012: case 0xD012: case 0xE012: packed<VALUE>(cmd, source, n, -1, ROW); break;
        case 0x8018: case 0xE018: packed<COLOUR_RULE>(cmd, source, n, -1, ROW); break;
        // Bit 5 turns the picture upside down: the destination goes up one row at a time while the
        // source is still read forwards.
        case 0x8022: case 0xE022: packed<VALUE>(cmd, source, n, 1, -static_cast<int32_t>(ROW)); break;
        case 0x8032: case 0xE032: packed<VALUE>(cmd, source, n, -1, -static_cast<int32_t>(ROW)); break;
        case 0x8003: bytes2(cmd, source, false, false); break;
        case 0x8009: bytes2(cmd, source, true, false); break;
        case 0x8013: bytes2(cmd, source, false, true); break;
        case 0x800C: case 0x900C: case 0xA00C: case 0xB00C: case 0xC00C: case 0xD00C: case 0xE00C: fill2(); break;
        case 0x0000:
            // With the height at 0, a drawing command sent before a new height is written draws
            // nothing.
            dma2.height = 0;
            dma2.width = 1;
            dma2.colour = 0;
            break;
        case 0x8000: case 0x8010: case 0xA000: case 0xB000: case 0xE000: case 0xF000: break;
        default:
            logerror("\nCPU #0 PC %08x: unhandled DMA command %04x:\n", tms34010_cpu_get_pc(), cmd);
            logerror("%08x x%04x y%04x c%04x r%04x p%04x c%04x  %04x %04x %04x %04x %04x %04x\n", source, dma2.x,
                     dma2.y, dma2.width, dma2.height, dma2.palette, dma2.colour, dma2.stored[0], dma2.stored[1],
                     dma2.clip_top, dma2.clip_bottom, dma2.stored[2], dma2.stored[3]);
            break;
    }
    dma_complete();
}

}  // namespace

// Registers sit at even byte offsets. Writing 0x02 starts the blit straight away, so the other
// registers must be loaded before it.
void wms_dma2_w(uint32_t offset, uint32_t data) {
    const uint32_t w = data & 0xFFFF;
    if (offset & 1) {
        logerror("dma offset %x: %x\n", offset, w);
        return;
    }
    switch (offset) {
        case 0x02: run_command2(w); break;
        // Splits a bit address into byte and bit: 0x0013 becomes byte 2, bit 3.
        case 0x04: dma2.source_low = w >> 3; dma2.bit_offset = w & 7; break;
        case 0x06: dma2.source_high = source_high_of(w); break;
        case 0x08: dma2.x = w & 0x1FF; break;
        case 0x0A: dma2.y = w & 0x1FF; break;
        case 0x0C: dma2.width = w; break;
        case 0x0E: dma2.height = w; break;
        // The palette comes from the high byte of the word here, while the first blitter takes it
        // from the low byte and shifts it up. In both cases it ends up in bits 8-15 of the pixel.
        case 0x10: dma2.palette = w & 0xFF00; dma.palette_word = w; break;
        case 0x12: dma2.colour = w & 0xFF; break;
        case 0x14: dma2.stored[0] = w; break;
        case 0x16: dma2.stored[1] = w; break;
        case 0x18: dma2.clip_top = w; break;
        case 0x1A: dma2.clip_bottom = w; break;
        case 0x1C: dma2.stored[2] = w; break;
        case 0x1E: dma2.stored[3] = w; break;
        default: break;
    }
}

void wms_dma_reset() {
    dma = Registers{};
    dma2 = Registers2{};
}
uint32_t wms_dma_palette_word() { return dma.palette_word & 0xFFFF; }
uint32_t wms_dma_status_r(uint32_t) { return dma.busy; }

// The first blitter's register file, whose command register is at offset 0x00 rather than 0x02.
// Writing it draws before the call returns.
void wms_dma_w(uint32_t offset, uint32_t data) {
    const uint32_t w = data & 0xFFFF;
    switch (offset) {
        case 0x00: dma.command = w; run_command(w); break;
        // The skip is signed: 0xFFFC means -4, which brings rows closer together.
        case 0x02: dma.row_skip = static_cast<int16_t>(w); break;
        case 0x04: dma.source_low = w; break;
        case 0x06: dma.source_high = w; break;
        case 0x08: dma.x = w & 0x1FF; break;
        case 0x0A: dma.y = w & 0x1FF; break;
        case 0x0C: dma.width = w; break;
        case 0x0E: dma.height = w; break;
        case 0x10: dma.palette = (w & 0xFF) << 8; dma.palette_word = w; break;
        case 0x12: dma.colour = w & 0xFF; break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// Machine start.

void wms_load_program_rom() {
    const uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    if (!rom || !wms_program_copy || wms_program_size <= 0) return;
    // The loader stores alternate-byte files for big-endian CPUs (the file
    // named at an odd offset lands on the even byte); this CPU is
    // little-endian, so each byte pair goes back in file order.
    const int32_t n = (size < wms_program_size ? size : wms_program_size) & ~1;
    for (int32_t i = 0; i < n; i += 2) {
        wms_program_copy[i] = rom[i + 1];
        wms_program_copy[i + 1] = rom[i];
    }
}

namespace {
// Fills the image memory from region 0x89 read as four quarters, by `kind`
// (8, 6 or 4 bits a pixel), then frees the region.
void unpack(int kind) {
    if (!wms_image_memory || wms_image_size <= 0) return;
    const uint32_t length = static_cast<uint32_t>(wms_image_size);
    uint8_t* out = wms_image_memory;
    // Cleared before the source is checked, so an absent or short region leaves blank graphics
    // instead of old data.
    std::memset(out, 0, length);
    const uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    if (gfx && memory_region_size(MEMREGION_GFX1) >= static_cast<int32_t>(length)) {
        const uint32_t q = length / 4;
        const uint8_t *q0 = gfx, *q1 = gfx + q, *q2 = gfx + 2 * q, *q3 = gfx + 3 * q;
        // Two bits of a source byte per pixel, lowest first: spread[b][s].
        uint8_t spread[256][4];
        for (uint32_t b = 0; b < 256; b++)
            for (uint32_t s = 0; s < 4; s++) spread[b][s] = static_cast<uint8_t>((b >> (2 * s)) & 3);
        // Step j takes one byte from each quarter in use and writes four pixels. For 8 bits a byte
        // is a pixel; otherwise each quarter adds two bits to each of the four pixels.
        for (uint32_t j = 0; j < q; j++, out += 4) {
            if (kind == 8) {
                out[0] = q0[j], out[1] = q1[j], out[2] = q2[j], out[3] = q3[j];
                continue;
            }
            const uint8_t *a = spread[q0[j]], *b = spread[q1[j]];
            if (kind == 6) {
                const uint8_t* c = spread[q2[j]];
                // Quarters 0, 1 and 2 supply bits 0-1, 2-3 and 4-5. With bytes 0x1B, 0x01 and 0x00
                // the first pixel is 3 | 1 << 2 = 7. The last quarter is not used.
                for (uint32_t s = 0; s < 4; s++) out[s] = static_cast<uint8_t>(a[s] | b[s] << 2 | c[s] << 4);
            } else {
                // Multiplying by 0x11 repeats the 4-bit value in both halves of the byte, so 7
                // becomes 0x77.
                for (uint32_t s = 0; s < 4; s++) out[s] = static_cast<uint8_t>((a[s] | b[s] << 2) * 0x11);
            }
        }
    } else if (gfx) {
        logerror("smashtv: graphics region smaller than the image memory, left blank\n");
    }
    // Because the region goes away here, unpacking can run once per load; the wms_rom_unpacked
    // tests in the machine inits see to that.
    memory_region_discard(MEMREGION_GFX1);
}
}  // namespace

void wms_unpack_gfx_8bit() { unpack(8); }
void wms_unpack_gfx_6bit() { unpack(6); }
void wms_unpack_gfx_4bit() { unpack(4); }

namespace {
void install_nop_windows() {
    install_new_read_handler(0, 0x40000, 0x40007, MAP_NOP);
    install_new_write_handler(0, 0x40000, 0x40007, MAP_NOP);
    install_new_read_handler(0, 0x220000, 0x220007, MAP_NOP);
    install_new_write_handler(0, 0x220000, 0x220007, MAP_NOP);
}
}  // namespace

void smashtv_machine_init() {
    if (!wms_rom_unpacked) {
        wms_load_program_rom();
        wms_unpack_gfx_6bit();
        wms_rom_unpacked = 1;
    }
    wms_install_palette_4k();
    install_nop_windows();
    // The clear must precede the board setup, or it would wipe PIA configuration made there; the
    // reset follows once the setup is done.
    PIA6821_clear_config();
    williams_cvsd_board_setup(1, 0);
    PIA6821_reset_all();
    install_new_write_handler(0, 0x3C0000, 0x3C0003, wms_cvsd_sound_w);
}

// Rearranges the sound ROM in 0x20000-byte blocks and needs a region of at least 0xC0000 bytes.
// The old block at 0x60000 must reach 0x80000 before the last copy overwrites it. A second run
// would copy the replaced block instead, so the call sits under the wms_rom_unpacked test.
void wms_arrange_adpcm_rom() {
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    if (!rom || memory_region_size(MEMREGION_SOUND1) < 0xC0000) return;
    std::memcpy(rom + 0xA0000, rom + 0x20000, 0x20000);
    std::memcpy(rom + 0x80000, rom + 0x60000, 0x20000);
    std::memcpy(rom + 0x60000, rom + 0x20000, 0x20000);
}

void narc_machine_init() {
    if (!wms_rom_unpacked) {
        wms_load_program_rom();
        wms_unpack_gfx_8bit();
        wms_rom_unpacked = 1;
    }
    wms_install_palette_8k();
    install_nop_windows();
    williams_narc_board_setup(1);
    install_new_write_handler(0, 0x3C0000, 0x3C0003, wms_narc_sound_w);
    install_new_read_handler(0, 0x380000, 0x38000B, wms_narc_input_r);
    install_new_read_handler(0, 0x135FFF8, 0x135FFFF, wms_read_ffff_r);
    install_new_read_handler(0, 0x7070720, 0x707073F, wms_read_ffff_r);
}

namespace {
// First start of the boards with the movable image window. The base and size are recorded while
// the window is in its low position, which is what wms_dma_bank_w returns to.
void gen2_first_start() {
    wms_load_program_rom();
    wms_unpack_gfx_8bit();
    wms_image_base_saved = wms_image_memory;
    wms_image_size_saved = wms_image_size;
    image_window_high = false;
    wms_rom_unpacked = 1;
}
}  // namespace

void mk_machine_init() {
    if (!wms_rom_unpacked) gen2_first_start();
    wms_install_palette_64k();
    // Twice the default that wms_reset_board_state restores, so it is set at each machine init.
    // The blitters take their pixel limit from it.
    wms_videoram_size = 0x100000;
    williams_adpcm_board_setup(1);
    install_new_write_handler(0, 0x3A0204, 0x3A0207, wms_adpcm_sound_w);
}

void mk2_machine_init() {
    if (!wms_rom_unpacked) gen2_first_start();
    wms_install_palette_64k();
    wms_videoram_size = 0x100000;
}

void trog_machine_init() {
    if (!wms_rom_unpacked) {
        wms_load_program_rom();
        wms_unpack_gfx_4bit();
        wms_rom_unpacked = 1;
    }
    wms_install_palette_256();
    install_nop_windows();
    PIA6821_clear_config();
    williams_cvsd_board_setup(1, 0);
    PIA6821_reset_all();
    install_new_write_handler(0, 0x3C0000, 0x3C0003, wms_cvsd_sound_w);
}

void term2_machine_init() {
    // The shared init runs first because the handlers installed below replace some of its own,
    // such as the sound write at 0x3C0000.
    mkla_machine_init();
    install_new_read_handler(0, 0x380000, 0x38000B, wms_term2_input_r);
    install_new_read_handler(0, 0x2C0004, 0x2C000B, wms_unmapped_r);
    install_new_write_handler(0, 0x3C0000, 0x3C0003, wms_term2_sound_w);
}

void mkla_machine_init() {
    if (!wms_rom_unpacked) {
        wms_load_program_rom();
        wms_unpack_gfx_6bit();
        wms_arrange_adpcm_rom();
        wms_rom_unpacked = 1;
    }
    wms_install_palette_4k();
    install_nop_windows();
    williams_adpcm_board_setup(1);
    install_new_write_handler(0, 0x3C0000, 0x3C0003, wms_adpcm_sound_w);
}

// ---------------------------------------------------------------------------
// Game inits and the display-list idle handler.

namespace {

// Turns a stored bit address into an offset in the 2 MB scratch RAM, which starts at byte address
// 0x200000: 0x1000040 >> 3 = 0x200008, so offset 8.
uint32_t scratch_offset(uint32_t link) { return (link >> 3) & 0x1FFFFF; }

// Compares against the space left rather than adding at and bytes, so a large offset cannot
// overflow and pass.
bool scratch_has(uint32_t at, uint32_t bytes) {
    return wms_scratch_ram && wms_scratch_size > 0 && at <= static_cast<uint32_t>(wms_scratch_size) &&
           static_cast<uint32_t>(wms_scratch_size) - at >= bytes;
}

uint32_t scratch_long(uint32_t at) {
    const uint8_t* p = wms_scratch_ram + at;
    return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24);
}

void scratch_set_long(uint32_t at, uint32_t v) {
    uint8_t* p = wms_scratch_ram + at;
    for (int i = 0; i < 4; i++) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Reads a sort key, sign-extended when it has two bytes. A key outside scratch RAM counts as
// INT32_MIN, the lowest value.
int32_t key(uint32_t node, uint32_t at, int bytes) {
    const uint32_t a = (node + at) & 0x1FFFFF;
    if (!scratch_has(a, static_cast<uint32_t>(bytes))) return INT32_MIN;
    const uint8_t* p = wms_scratch_ram + a;
    if (bytes == 2) return static_cast<int16_t>(p[0] | p[1] << 8);
    return static_cast<int32_t>(scratch_long(a));
}

// The node a link names when all of its fields lie inside scratch RAM.
bool node_of(uint32_t link, const WmsListKeys& keys, uint32_t* node) {
    const uint32_t at = scratch_offset(link);
    const uint32_t k1_end = keys.k1_at + static_cast<uint32_t>(keys.k1_bytes);
    const uint32_t k2_end = keys.k2_at + static_cast<uint32_t>(keys.k2_bytes);
    // The span up to the end of the farther key, and at least the 4 bytes of the link. Keys of 2
    // bytes at 20 and 4 bytes at 16 end at 22 and 20, so 22 bytes are required.
    const uint32_t need = k1_end > k2_end ? k1_end : k2_end;
    if (!scratch_has(at, need > 4 ? need : 4)) return false;
    *node = at;
    return true;
}

}  // namespace

// One bubble pass over a singly linked list, ascending by first key and then second. It returns
// false when the cycles ran out and true when it stopped for another reason, normally the end of
// the list. Nodes with keys 5, 3, 4 become 3, 5, 4 and then 3, 4, 5, as the largest key so far is
// carried along.
bool wms_sort_pass(uint32_t head, const WmsListKeys& keys, bool test_cycles) {
    if (!scratch_has(head, 4)) return true;
    uint32_t cursor = head;   // scratch offset of the word holding the link to `next`
    bool have_previous = false;
    uint32_t previous = 0;
    int32_t K1 = INT32_MIN, K2 = INT32_MIN;
    // A limit on the steps, so that a list linked into a circle still ends.
    const uint32_t bound = static_cast<uint32_t>(wms_scratch_size) / 4;
    for (uint32_t steps = 0; steps < bound; steps++) {
        if (test_cycles && tms34010_icount <= 0) return false;
        const uint32_t next_link = scratch_long(cursor);
        uint32_t next;
        if (next_link == 0 || !node_of(next_link, keys, &next)) return true;
        const int32_t k1 = key(next, keys.k1_at, keys.k1_bytes);
        const int32_t k2 = key(next, keys.k2_at, keys.k2_bytes);
        // Equal pairs of keys count as in order, so nodes that tie are not exchanged. The starting
        // keys of INT32_MIN let the first node through, which sets previous before a swap can come
        // up.
        if (K1 < k1 || (K1 == k1 && k2 >= K2)) {
            // Work done here is charged to the CPU's cycle count, so that time passes as it would
            // for the program's own loop.
            tms34010_icount -= K1 < k1 ? 10 : 13;
            previous = cursor;
            have_previous = true;
            cursor = next;
            K1 = k1;
            K2 = k2;
        } else {
            // next sorts before cursor: they change places.
            const uint32_t cursor_link = have_previous ? scratch_long(previous) : 0;
            if (have_previous) scratch_set_long(previous, next_link);
            scratch_set_long(cursor, scratch_long(next));
            scratch_set_long(next, cursor_link);
            tms34010_icount -= 17;
            previous = next;
        }
    }
    return true;
}

namespace {

// Describes one game's wait loop: the four bytes the read handler covers, the word polled there,
// the program counter of the poll, the list head as a bit address and the positions of the sort
// keys.
struct IdleHandler {
    uint32_t range_start;
    uint32_t polled;
    uint32_t pc;
    uint32_t head;
    WmsListKeys keys;
};

const IdleHandler smashtv_idle = {0x210CEC, 0x210CEC, 0xFFE0A340, 0x1000040, {20, 2, 16, 4}};
const IdleHandler narc_idle = {0x203660, 0x203662, 0xFFDE33E0, 0x1000040, {24, 4, 20, 4}};
const IdleHandler totcarn_idle = {0x20FBBC, 0x20FBBC, 0xFFC0C970, 0x1000040, {20, 2, 18, 2}};
const IdleHandler smashtv4_idle = {0x210CF0, 0x210CF2, 0xFFE0A320, 0x1000040, {20, 2, 16, 4}};

// Returns the RAM word as an ordinary read would. If it is the polled word, holds 0 and is read
// from the loop's own program counter, the list is also sorted natively and the CPU then sleeps
// until an interrupt. Running out of cycles ends the sort without the sleep, and the next poll
// starts again at the head.
uint32_t one_list_read(const IdleHandler& h, uint32_t offset) {
    const uint32_t at = h.range_start + (offset & ~1u) - 0x200000;
    if (!scratch_has(at, 2)) return 0xFFFF;
    const uint32_t w = static_cast<uint32_t>(wms_scratch_ram[at] | wms_scratch_ram[at + 1] << 8);
    if (h.range_start + (offset & ~1u) != h.polled || w != 0 || tms34010_cpu_get_pc() != h.pc) return w;
    const uint32_t head = scratch_offset(h.head);
    while (tms34010_icount > 0) {
        if (wms_sort_pass(head, h.keys, true)) {
            suspend_active_cpu_until_interrupt();
            break;
        }
    }
    return w;
}

struct ThreeListHandler {
    uint32_t range_start;
    uint32_t polled;
    uint32_t pc;
    uint32_t heads[3];
    WmsListKeys keys;
};

const ThreeListHandler mk_idle = {0x20A66C, 0x20A66C, 0xFFCE2100, {0x104F9D0, 0x104FA10, 0x104FA30}, {24, 4, 20, 4}};
const ThreeListHandler mk2_idle = {0x20D1CC, 0x20D1CE, 0xFF80DB70, {0x105D480, 0x105D4A0, 0x105D4C0}, {24, 4, 20, 4}};

// The same shortcut for three lists. The CPU sleeps only when the three heads hold 0; otherwise
// passes repeat until the cycles are used up.
uint32_t three_list_read(const ThreeListHandler& h, uint32_t offset) {
    const uint32_t at = h.range_start + (offset & ~1u) - 0x200000;
    if (!scratch_has(at, 2)) return 0xFFFF;
    const uint32_t w = static_cast<uint32_t>(wms_scratch_ram[at] | wms_scratch_ram[at + 1] << 8);
    if (h.range_start + (offset & ~1u) != h.polled || w != 0 || tms34010_cpu_get_pc() != h.pc) return w;
    while (tms34010_icount > 0) {
        bool all_empty = true;
        for (uint32_t head : h.heads) {
            const uint32_t o = scratch_offset(head);
            if (scratch_has(o, 4) && scratch_long(o) != 0) all_empty = false;
        }
        if (all_empty) {
            suspend_active_cpu_until_interrupt();
            break;
        }
        for (uint32_t head : h.heads) {
            // Each pass runs to its end without a cycle test, so the count may drop below 0. The
            // fixed charge of 20 lets the outer loop end even when a pass charges nothing.
            wms_sort_pass(scratch_offset(head), h.keys, false);
            tms34010_icount -= 20;
        }
    }
    return w;
}

// Places the handler over the four bytes that include the polled word and makes the scratch RAM
// the CPU's stack memory. Clearing wms_rom_unpacked here means this must run before the machine
// init.
void game_init(const IdleHandler& h, mem_read_handler handler) {
    install_new_read_handler(0, h.range_start, h.range_start + 3, handler);
    tms34010_set_stack_memory(0, wms_scratch_ram, 0x200000);
    wms_autoerase_off_each_frame = 0;
    wms_rom_unpacked = 0;
}

// Each 64 KB sound ROM fills its 128 KB bank twice.
void mirror_sound_roms() {
    uint8_t* sound = memory_region_base(MEMREGION_CPU2);
    if (!sound || memory_region_size(MEMREGION_CPU2) < 0x70000) return;
    // The copies go from 0x10000 to 0x20000, 0x30000 to 0x40000 and 0x50000 to 0x60000, which
    // explains the 0x70000 bytes demanded above.
    for (uint32_t k = 0; k < 3; k++) std::memcpy(sound + 0x20000 + k * 0x20000, sound + 0x10000 + k * 0x20000, 0x10000);
}

}  // namespace

uint32_t smashtv_speedup_r(uint32_t offset) { return one_list_read(smashtv_idle, offset); }
uint32_t smashtv4_speedup_r(uint32_t offset) { return one_list_read(smashtv4_idle, offset); }
uint32_t totcarn_speedup_r(uint32_t offset) { return one_list_read(totcarn_idle, offset); }

void totcarn_init() { game_init(totcarn_idle, totcarn_speedup_r); }

uint32_t mk_speedup_r(uint32_t offset) { return three_list_read(mk_idle, offset); }

namespace {
const IdleHandler trog_idle = {0x214414, 0x214414, 0xFFE20630, 0x1000040, {24, 4, 20, 4}};

// Terminator 2's depth buckets.
constexpr uint32_t T2_RANGE = 0x215408, T2_PC = 0xFFCDC270;
constexpr uint32_t T2_RECORDS = 0x1000;  // scratch offset of bucket 0's record
constexpr uint32_t T2_RECORD = 30;
constexpr uint32_t T2_NODE = 91;         // bytes of a node the walk reads

// The reverse of scratch_offset: offset 8 becomes (0x200000 + 8) << 3 = 0x1000040.
uint32_t link_of(uint32_t offset) { return (0x200000 + offset) << 3; }
int16_t s16_at(uint32_t at) { return static_cast<int16_t>(wms_scratch_ram[at] | wms_scratch_ram[at + 1] << 8); }
void set16(uint32_t at, uint32_t v) {
    wms_scratch_ram[at] = static_cast<uint8_t>(v);
    wms_scratch_ram[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Joins the two neighbours of a doubly linked node, with the next link at 0 and the previous link
// at 4. The node's own links stay stale until it is inserted again.
void t2_unlink(uint32_t node) {
    const uint32_t next = scratch_offset(scratch_long(node)), prev = scratch_offset(scratch_long(node + 4));
    if (scratch_has(prev, 8)) scratch_set_long(prev, scratch_long(node));
    if (scratch_has(next, 8)) scratch_set_long(next + 4, scratch_long(node + 4));
}
// The old next link is read and copied into the node before at is changed; writing at first would
// lose the rest of the list.
void t2_insert_after(uint32_t at, uint32_t node) {
    const uint32_t next = scratch_offset(scratch_long(at));
    scratch_set_long(node, scratch_long(at));
    scratch_set_long(node + 4, link_of(at));
    if (scratch_has(next, 8)) scratch_set_long(next + 4, link_of(node));
    scratch_set_long(at, link_of(node));
}
void t2_insert_before(uint32_t at, uint32_t node) {
    const uint32_t prev = scratch_offset(scratch_long(at + 4));
    scratch_set_long(node + 4, scratch_long(at + 4));
    scratch_set_long(node, link_of(at));
    if (scratch_has(prev, 8)) scratch_set_long(prev, link_of(node));
    scratch_set_long(at + 4, link_of(node));
}

void term2_walk() {
    const uint32_t size = static_cast<uint32_t>(wms_scratch_size);
    int32_t n = s16_at(0x1EC8);
    if (n < 0) n = 0;
    // The number of records whose first 26 bytes lie inside scratch RAM, which is as far as the
    // walk reads them. With 56 bytes from the first record on, (56 - 26) / 30 + 1 = 2.
    const int32_t fit = size > T2_RECORDS + 26 ? static_cast<int32_t>((size - T2_RECORDS - 26) / T2_RECORD) + 1 : 0;
    if (n > fit) n = fit;
    if (n == 0) {
        suspend_active_cpu_until_interrupt();
        return;
    }
    auto record = [](int32_t i) { return T2_RECORDS + T2_RECORD * static_cast<uint32_t>(i); };
    uint32_t steps = size / 4;
    // Limits fall from bucket to bucket. The first has no upper limit and the last no lower one,
    // so no node is sent off either end.
    int32_t lo = 0x7FFFFFFF;
    for (int32_t i = 0; i < n; i++) {
        const uint32_t sentinel = record(i);
        // The record holds the upper 16 bits of the limit: 0x0100 stands for 0x01000000, and a
        // movable node with first key 0x00FF0000 goes on to the next bucket.
        const int32_t hi = i < n - 1 ? static_cast<int32_t>(static_cast<uint32_t>(s16_at(sentinel + 24)) << 16)
                                     : INT32_MIN;
        int32_t K1 = INT32_MIN, K2 = INT32_MIN;
        for (;;) {
            // Leaves without suspending the CPU, so a later poll begins again at bucket 0.
            if (tms34010_icount <= 0 || steps-- == 0) return;
            tms34010_icount -= 50;
            const uint32_t node = scratch_offset(scratch_long(sentinel));
            if (node == sentinel || !scratch_has(node, T2_NODE)) break;
            const int32_t k1 = static_cast<int32_t>(scratch_long(node + 56));
            const int32_t k2 = static_cast<int32_t>(scratch_long(node + 52));
            // A node with either of these two bits set is not moved to another bucket.
            const bool movable = (s16_at(node + 68) & 0x6000) == 0;
            int32_t target = -1;
            if (movable && k1 > lo) target = i - 1;
            else if (movable && k1 < hi) target = i + 1;
            if (target >= 0 && target < n) {
                // The node's byte 90 records the bucket its values are based on. If that number is
                // out of range, the current bucket is used instead.
                int32_t old = static_cast<int8_t>(wms_scratch_ram[node + 90]);
                if (old < 0 || old >= n) old = i;
                wms_scratch_ram[node + 90] = static_cast<uint8_t>(target);
                const uint32_t from = record(old), to = record(target);
                // Replaces the old bucket's offset by the new one's: a value of 100 with offsets
                // 20 and 50 becomes 130.
                set16(node + 50, static_cast<uint32_t>(s16_at(node + 50) - s16_at(from + 10) + s16_at(to + 10)));
                const int32_t old_scale = static_cast<int32_t>(scratch_long(from + 20));
                if (old_scale != 0) {
                    // Rescales by new over old in 64 bits, as the product may exceed 32: 600 with
                    // scales 3 and 2 gives 900. An old scale of 0 leaves the value as it is,
                    // avoiding the division.
                    const int64_t v = static_cast<int64_t>(static_cast<int32_t>(scratch_long(node + 40))) *
                                      static_cast<int32_t>(scratch_long(to + 20)) / old_scale;
                    scratch_set_long(node + 40, static_cast<uint32_t>(v));
                }
                t2_unlink(node);
                // A node going to a lower bucket number enters at the front of that list, one
                // going to a higher number at its back.
                if (target < i) t2_insert_after(to, node);
                else t2_insert_before(to, node);
            } else if (K1 < k1 || (K1 == k1 && k2 >= K2)) {
                K1 = k1;
                K2 = k2;
            } else {
                t2_unlink(node);
                t2_insert_before(sentinel, node);
            }
        }
        lo = hi;
    }
    suspend_active_cpu_until_interrupt();
}
}  // namespace

uint32_t trog_speedup_r(uint32_t offset) { return one_list_read(trog_idle, offset); }
void trog_init() {
    game_init(trog_idle, trog_speedup_r);
    mirror_sound_roms();
}

uint32_t term2_speedup_r(uint32_t offset) {
    const uint32_t at = T2_RANGE + (offset & ~1u) - 0x200000;
    if (!scratch_has(at, 2)) return 0xFFFF;
    const uint32_t w = static_cast<uint32_t>(wms_scratch_ram[at] | wms_scratch_ram[at + 1] << 8);
    // The polled word is the first of the two covered, so the read of the other one passes through
    // as plain RAM.
    if ((offset & ~1u) != 0 || w != 0 || tms34010_cpu_get_pc() != T2_PC) return w;
    if (scratch_has(0x1EC8, 2)) term2_walk();
    return w;
}

void term2_init() {
    install_new_read_handler(0, T2_RANGE, T2_RANGE + 3, term2_speedup_r);
    tms34010_set_stack_memory(0, wms_scratch_ram, 0x200000);
    wms_autoerase_off_each_frame = 0;
    wms_rom_unpacked = 0;
}
uint32_t mk2_speedup_r(uint32_t offset) { return three_list_read(mk2_idle, offset); }

namespace {
void game_init3(const ThreeListHandler& h, mem_read_handler handler) {
    install_new_read_handler(0, h.range_start, h.range_start + 3, handler);
    tms34010_set_stack_memory(0, wms_scratch_ram, 0x200000);
    wms_autoerase_off_each_frame = 0;
}
}  // namespace

void mk_init() {
    game_init3(mk_idle, mk_speedup_r);
    wms_rom_unpacked = 0;
}

void mk2_init() {
    game_init3(mk2_idle, mk2_speedup_r);
    // Image bytes 0x800000-0xBFFFFF at 0x800000-0xBFFFFF.
    if (wms_image_memory) set_memory_bank(7, wms_image_memory + 0x800000);
    install_new_read_handler(0, 0x800000, 0xBFFFFF, MAP_BANK7);
    wms_rom_unpacked = 0;
}

uint32_t narc_speedup_r(uint32_t offset) { return one_list_read(narc_idle, offset); }
void narc_init() {
    game_init(narc_idle, narc_speedup_r);
    // Must follow game_init, which clears the flag.
    wms_autoerase_off_each_frame = 1;
}

void smashtv_init() {
    game_init(smashtv_idle, smashtv_speedup_r);
    mirror_sound_roms();
}
void smashtv4_init() {
    game_init(smashtv4_idle, smashtv4_speedup_r);
    mirror_sound_roms();
}
