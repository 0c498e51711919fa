// The Rock 'n Rage board: an HD6309, an M6809 with a YM2151 and a VLM5030,
// a K007342 and a K007420.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_rockrage;
extern const InputPortTemplate input_ports_rockrage[];

void rockrage_sound_command_w(uint32_t offset, uint32_t data);
void rockrage_bankswitch_w(uint32_t offset, uint32_t data);
uint32_t rockrage_vlm5030_busy_r(uint32_t offset);
void rockrage_speech_w(uint32_t offset, uint32_t data);
int32_t rockrage_interrupt();
