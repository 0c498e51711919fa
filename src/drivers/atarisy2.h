// Atari System 2: a T-11 main CPU with banked program ROM, a 6502 sound CPU
// with a YM2151, two POKEYs and (descriptions 1 and 2) a TMS5220, and a
// 512 x 384 screen of a scrolling playfield, 16 x 16 motion objects and an
// alphanumeric layer.
#pragma once
#include <cstdint>

struct MachineDescription;

// Descriptions 1 (with speech), 2 (with speech, 2 MHz sound CPU) and 3 (no speech).
extern MachineDescription machine_atarisy2_1;
extern MachineDescription machine_atarisy2_2;
extern MachineDescription machine_atarisy2_3;

// The part of a game init every System 2 game shares: the default image of
// the non-volatile RAM (packed, or null for none), motion-object code mask
// (0x7FF or 0x1FFF), pedal count (-1: the spinner of port 7), speech chip,
// the 6502 idle detector's two compare addresses, the sound-off warning and
// the inversion of the motion-object graphics.
void atarisy2_board_init(const uint16_t* default_eeprom, int32_t code_mask, int32_t pedals, bool has_tms5220,
                         int32_t speedup_pc1, int32_t speedup_pc2);

// Video RAM window writes (through the selected bank) and the two scroll
// registers; keep-mask data as every T-11 handler takes.
void atarisy2_videoram_w(uint32_t offset, uint32_t data);
void atarisy2_xscroll_w(uint32_t offset, uint32_t data);
void atarisy2_yscroll_w(uint32_t offset, uint32_t data);

// The video RAM bank the T-11 sees at 0x2000-0x3FFF (for tests).
int32_t atarisy2_video_bank();
