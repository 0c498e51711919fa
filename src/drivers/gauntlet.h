// The Gauntlet board: a 68010 with an EEPROM and four player ports, a 6502
// with a YM2151, a POKEY and a TMS5220 behind the board's own I/O, drawn by
// boardvideo/gauntlet. Gauntlet, Gauntlet II and Vindicators Part II.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_gauntlet;
extern const InputPortTemplate* const gauntlet_input_lists[2];

// For tests: the handlers, the speech bytes sent since the machine started
// and the chip resets asked for, the 68010's interrupt level asked for.
uint32_t gauntlet_player_input_r(uint32_t offset);
void gauntlet_audio_reset_w(uint32_t offset, uint32_t data);
void gauntlet_audio_control_w(uint32_t offset, uint32_t data);
void gauntlet_speech_latch_w(uint32_t offset, uint32_t data);
uint32_t vindctr2_tread_input_r(int32_t tread_port, int32_t joystick_port);
uint32_t vindctr2_tread_value(uint32_t tread, uint32_t joystick);
int32_t gauntlet_speech_bytes();
int32_t gauntlet_speech_resets();
int32_t gauntlet_irq_level();
