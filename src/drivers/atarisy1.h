// Atari System 1: a 68010 main board with a 6502 sound board (YM2151, POKEY
// and a TMS5220 behind a 6522), drawn by boardvideo/atarisy1.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_atarisy1;

// The five input lists (for tests).
extern const InputPortTemplate* const atarisy1_input_lists[5];

// For tests: the 6522's port A and B, and how many bytes it has sent to the
// speech chip since the machine started.
uint8_t atarisy1_via_port_a();
uint8_t atarisy1_via_port_b();
int32_t atarisy1_speech_bytes();
// The trackball read handler (0xF20000-0xF20007).
uint32_t atarisy1_trackball_r(uint32_t offset);
// The main CPU's interrupt level the board asks for now (0 none).
int32_t atarisy1_irq_level();
