// Rampart and its Arcade Classics conversion: a 68000 drawing an 8-bit
// bitmap, motion objects, an OKIM6295 and a YM2413 on the 68000's bus, an
// EEPROM, three trackballs or joysticks. Video is boardvideo/rampart.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_rampart;
extern const InputPortTemplate* const rampart_trackball_input_list;
extern const InputPortTemplate* const rampart_joystick_input_list;

// Arcade Classics' program patches: at each word from 0 to 0xFFFF6 of
// `program` (host-order words of `size` bytes) the first matching sequence
// is replaced. Returns the number of replacements.
int32_t arcadecr_patch_program(uint8_t* program, int32_t size);
