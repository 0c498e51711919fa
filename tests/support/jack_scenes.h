// Synthetic programs and ROM images for the Jack the Giantkiller board.
//
// The game program copies the palette RAM, the character and colour RAMs and
// the sprite RAM, sends one sound command and enables its IRQ; each IRQ
// copies the input ports 2-4 (and reads 0xB507 when asked, setting the flip).
// The sound program reads AY port B twice, 1280 cycles apart, with its
// interrupts off, then on each command IRQ reads the latch through AY port A
// and sets tone A's period from it.
//
// Colour i is the palette RAM byte jack_written(i), stored inverted; colour
// 31 is written 0xFF. Characters 1-3 of bank b (code bits 8-9) are solid
// pens, shifted by b; 4 is the marker in every bank (corner pen 3, top row 1,
// left column 2, pen 0 elsewhere).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct JackScene {
    std::vector<uint8_t> video, colours;        // empty: the standard cells
    std::vector<std::vector<uint8_t>> sprites;  // y, x, code, attributes
    bool read_flip = false;                     // each IRQ reads 0xB507
    uint8_t command = 0x40;
};

constexpr uint16_t JACK_SOUND_RAM = 0x4000, JACK_SOUND_LATCH = 0x4004, JACK_TIMER0 = 0x4010, JACK_TIMER1 = 0x4011;

uint8_t jack_written(int i);
uint32_t jack_colour(int i);  // 0xRRGGBB of colour i
int jack_solid_pen(int n, int bank);
uint8_t jack_char_pen(int code, int x, int y);
// The standard cells: code 1-3, colour 0-7, code bits 8-9 from colour RAM
// bits 3-4, and junk in bits 5-7.
uint8_t jack_cell_code(int i);
uint8_t jack_cell_colour(int i);

std::vector<uint8_t> jack_sound_program();
Z80BoardScene jack_main_scene(const JackScene& sc);
RegionImages jack_images(const GameEntry* game, const JackScene& sc);

}  // namespace vt
