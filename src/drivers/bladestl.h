// The Blades of Steel board: an HD6309 with two trackballs, a K051733, a
// K007342 and a K007420; an M6809 with a YM2203 and two uPD7759s that
// nothing starts.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_bladestl;
extern const InputPortTemplate input_ports_bladestl[];
extern const InputPortTemplate input_ports_bladstle[];
extern int bladestl_trackball_last[4];

uint32_t bladestl_trackball_r(uint32_t offset);
void bladestl_sound_command_w(uint32_t offset, uint32_t data);
void bladestl_bankswitch_w(uint32_t offset, uint32_t data);
void bladestl_speech_ctrl_w(uint32_t offset, uint32_t data);
int32_t bladestl_interrupt();

// Test-only: the trackball latches and the sprite bank back to 0.
void bladestl_reset_for_tests();
