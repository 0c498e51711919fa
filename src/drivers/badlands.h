// Bad Lands: a 68000 board with its own 6502 sound board (YM2151), two
// pedals and two dials, drawn by boardvideo/badlands.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_badlands;
extern const InputPortTemplate* const badlands_input_list;
// The 68000's interrupt level the board asks for now (for tests).
int32_t badlands_irq_level();
void badlands_scanline_update(int32_t scanline);
// One frame of the pedals: an unpressed pedal (its bit of `port4` 0) counts
// down by one, wrapping at 8 bits; a pressed one holds.
void badlands_pedal_step(uint8_t values[2], uint32_t port4);
uint32_t badlands_pedal_0_r(uint32_t offset);
uint32_t badlands_audio_io_r(uint32_t offset);
void badlands_audio_io_w(uint32_t offset, uint32_t data);
