// Synthetic programs and ROM images for the Z80 MCR boards. The main Z80
// program copies the video, palette and sprite RAM from ROM tables, makes
// single memory and port writes, programs CTC channel 3 to interrupt on its
// trigger (mode 2, vector table in ROM), enables interrupts and halts. Its
// interrupt routine counts frames, copies chosen addresses and ports into
// RAM, kicks the watchdog, makes memory and port writes at chosen frame
// counts and returns with RETI. The two-AY board's Z80 counts its interrupts,
// makes AY register writes at start and then, in a loop, copies the four
// command latches into its RAM and onto chosen AY registers.
//
// Standard graphics: tile n (1-15) is solid pen n, tile 16 the marker
// (in source pixels, each shown 2 x 2: top-left pen 3, the rest of the top
// row pen 1, the rest of the left column pen 2, else 0), tile 257 solid pen 12. Sprite 1 solid pen 5; 2 the marker
// (top-left 7, top row 9, left column 11, else 0); 3 pen 8 in its top-left
// 16 x 16 quarter, else pen 5; 4 pen 6 in its top-left 8 x 8, else 0.
// Standard picture: cell (column, row) shows tile 1 + (column + 3 row) % 15
// (on the scrolling board: background tile (column, row) of 64 x 32 pixels).
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

uint8_t mcr_tile_pen(int code, int x, int y);
uint8_t mcr_sprite_pen(int code, int x, int y);
// Characters of the scrolling board: code n solid pen 1 + n % 3, except code
// 1: pen 2 in its top-left 8 x 8, else 0.
uint8_t mcr_char_pen(int code, int x, int y);
int mcr_standard_tile(int cell);

// scroll: the scrolling mcr3 board (one byte per 64 x 32 background tile).
enum class McrBoard { mcr1, mcr2, mcr3, mono, scroll };

struct McrLayout {
    McrBoard board;
    uint16_t video, video_size;
    uint16_t sprites, sprite_size;
    uint16_t palette, palette_size;  // mcr1: the low bytes; the high bytes at palette_hi
    uint16_t palette_hi;
    uint16_t ram;  // frame count (16 bits), then the copies
};
McrLayout mcr_layout(const char* game);

struct DacProgram {
    bool tone = false;
    uint16_t half_period = 40;
};

struct McrScene {
    std::vector<uint8_t> video;    // the whole video RAM; empty: the standard picture
    std::vector<uint8_t> sprites;  // sprite RAM from its start; the rest 0 (switched off)
    std::vector<uint8_t> palette;  // palette RAM bytes; empty: the standard palette
    std::vector<std::pair<uint16_t, uint8_t>> pokes;       // after the set-up, in order
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;  // then these
    std::vector<uint16_t> reads;    // copied every frame
    std::vector<uint8_t> port_reads;  // read with IN every frame, copied after the reads
    struct FrameWrite {
        uint8_t frame;  // the interrupt count (low byte) at which it is made
        bool port;
        uint16_t address;
        uint8_t value;
    };
    std::vector<FrameWrite> frame_writes;
    std::vector<uint16_t> calls;  // subroutines called every frame, after the frame writes
    bool ctc = true;  // false: the CTC is left unprogrammed, so no interrupt comes
    int ctc_channel = 3;  // the CTC channel programmed to interrupt on its trigger
    uint8_t watchdog_frames = 0;  // non-zero: the watchdog is kicked only while the count is below it
    // Two-AY board: (chip, register, value) at start; (latch, chip, register)
    // copied in its loop.
    std::vector<std::array<int, 3>> ay_writes;
    std::vector<std::array<int, 3>> latch_to_ay;
    // The program of a DAC board in the second CPU slot.
    DacProgram dac;
};

// The standard palette: every colour differs.
std::vector<uint8_t> mcr_standard_palette(McrBoard board);
// Colour n (0xRRGGBB) of a palette image as the board decodes it.
uint32_t mcr_colour(McrBoard board, const std::vector<uint8_t>& palette, int n);

// The copies the interrupt routine keeps: memory reads first, then ports.
inline uint16_t mcr_copy(const McrLayout& l, size_t i) { return static_cast<uint16_t>(l.ram + 2 + i); }
inline uint16_t mcr_count(const RunResult& r, const McrLayout& l) {
    return static_cast<uint16_t>(r.mem(l.ram) | r.mem(static_cast<uint16_t>(l.ram + 1)) << 8);
}
// The two-AY board's RAM: interrupt count (16 bits) at 0x8000, the latches
// at 0x8010, every value latch 0 has shown ORed together at 0x8020. The
// board writes 0xA5 to its status port at start, then 0x5A to 0x3000 and
// keeps what it reads back there at 0x8030.
constexpr uint16_t MCR_SOUND_IRQS = 0x8000;
constexpr uint16_t MCR_SOUND_LATCHES = 0x8010;
constexpr uint16_t MCR_SOUND_LATCH0_OR = 0x8020;
constexpr uint16_t MCR_SOUND_READBACK = 0x8030;

// DAC board programs: set the PIA's port A and DDR B (bits 6-7 out), take
// CA1 rising edges as interrupts, write port A 0x80 then port B 0xC0, then
// (with `tone`) toggle port A between 0x00 and 0xFF every `half_period`
// loops. The interrupt routine counts (a byte) and keeps port B.
// 6809 board: count at 0x0100, port B at 0x0101; code at 0xC000.
constexpr uint16_t DAC6809_COUNT = 0x0100;
void build_dac6809_program(const DacProgram& p, std::vector<uint8_t>& rom);
// 68000 boards: PIA registers at pia + 2 r, RAM at ram (count at ram, port B
// at ram + 2), level-4 routine.
void build_dac68k_program(const DacProgram& p, uint32_t pia, uint32_t ram, std::vector<uint8_t>& rom);

// Speech board (M6802): writes `bytes` to the speech chip through PIA 1's
// latch and the port B strobes (bit 1 falling), then reads the status (bit 0
// falling, port A as input) into 0x0040; counts its interrupts at 0x0041.
void build_speech_program(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& rom);

// Writes the main program into the images; the two-AY program too when the
// game has that board.
RegionImages mcr_images(const char* game, const McrScene& s);
void build_mcr_main_program(const McrLayout& l, const McrScene& s, std::vector<uint8_t>& rom);
void build_two_ay_program(const McrScene& s, std::vector<uint8_t>& rom);

}  // namespace vt
