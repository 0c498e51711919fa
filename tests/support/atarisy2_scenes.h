// A test-only machine on the System 2 board (description 1): the T-11
// program maps the banked ROM, jumps into it, sets two colours, puts one
// alphanumeric character, one playfield tile and a chain of motion objects
// (one hidden, two placed by the hold-x bit) on the screen.
// Shared by the tests and the benchmark.
#pragma once
#include <cstdint>

#include "board_harness.h"

struct GameEntry;
struct InputPortTemplate;

namespace vt {

extern const GameEntry t_atarisy2;
// The same program on description 3 (no speech chip) with three pedals:
// ADC channels 0-2 read complemented.
extern const GameEntry t_atarisy2p;
// Description 2 (2 MHz sound CPU) with the 16-bit spinner in port 7.
extern const GameEntry t_atarisy2s;

// The RAM word the banked code writes, and its value.
constexpr uint32_t SY2_MARKER_WORD = 0x0100;
constexpr uint16_t SY2_MARKER = 0x1234;
// The alphanumeric cell the program fills (row 1, column 1) and its colour.
constexpr uint32_t SY2_ALPHA_RGB = 0xF0F0F0;
constexpr uint32_t SY2_PLAYFIELD_RGB = 0x0000F0;
// Playfield tile 1 at row 2, column 2, and one 16 x 16 object.
constexpr uint32_t SY2_TILE_RGB = 0x00F000;
constexpr int SY2_OBJECT_X = 200, SY2_OBJECT_Y = 100, SY2_HIDDEN_X = 300;
constexpr uint32_t SY2_OBJECT_RGB = 0xF00000;
// A high-priority playfield tile's pens 8-15 over the object.
constexpr uint32_t SY2_OVER_RGB = 0xF0F000;

// The RAM word counting the 64-line interrupts the program took.
constexpr uint32_t SY2_LINE_COUNT_WORD = 0x0102;

// Where the program keeps what it read from ADC channel 2 (input port 5).
constexpr uint32_t SY2_ADC_WORD = 0x0104;
constexpr uint16_t SY2_ADC_CHANNEL2 = 0xFF5A, SY2_PEDAL_CHANNEL2 = 0xFFA5;

// The 6502 counts its resets here: the program pulses the reset once.
constexpr uint32_t SY2_SOUND_RESETS = 0x0200;
// Then keeps the four bytes it read at 0x1810-0x1813 (port 7 holds 0x1234,
// ports 8-10 0x56, 0x78 and 0x9A).
constexpr uint32_t SY2_SOUND_INPUTS = 0x0201;

// The input list of the three test entries (ports 0-10, as the board reads them).
extern const InputPortTemplate* const atarisy2_test_ports;

// The test entries' default non-volatile RAM image unpacks to these bytes
// at 6502 0x1000; the rest of the 2 KB reads 0xFF.
constexpr uint8_t SY2_EEPROM_DEFAULT[] = {0x12, 0x12, 0x12, 0x34, 0x34};

// With `restart`, object 0 is eight tiles high from this line down, and the
// 64-line interrupt moves it between x 200 and 136, then rewrites its link
// word (0x1806 of bank 0).
constexpr int SY2_TALL_TOP = 40, SY2_MOVED_X = 136;

// The RAM words counting the result (line 1) and command-read (line 0)
// interrupts; the 6502 sends one result and reads one command after each reset.
constexpr uint32_t SY2_RESULT_COUNT_WORD = 0x0106, SY2_COMMAND_COUNT_WORD = 0x0108;

// A non-zero `enable` is stored in the interrupt enable word (bits 0-2: the
// command-read, result and 64-line interrupts), with handlers that count
// them. A non-zero `yscroll` is written to the y-scroll register first thing.
RegionImages atarisy2_images(uint16_t enable = 0, uint16_t yscroll = 0);

struct Sy2Scene {
    uint16_t enable = 0;
    uint16_t yscroll = 0;
    bool restart = false;
    // The 6502's sound: a POKEY tone, a YM2151 tone, sixteen bytes of
    // speech; the mixer and speech-clock bytes when not negative.
    bool pokey = true;
    bool ym2151 = false;
    bool speech = false;
    int mixer = -1;
    int speech_clock = -1;
};
RegionImages atarisy2_images(const Sy2Scene& scene);

}  // namespace vt
