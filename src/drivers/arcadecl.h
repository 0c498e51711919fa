// Arcade Classics and Sparkz: a 68000 drawing into a bitmap with motion
// objects over it, an OKIM6295 with two sample banks, an EEPROM, trackballs
// or joysticks.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_arcadecl;
extern const InputPortTemplate* const arcadecl_input_list;
extern const InputPortTemplate* const sparkz_input_list;
uint32_t arcadecl_oki_r(uint32_t offset);
void arcadecl_oki_w(uint32_t offset, uint32_t data);
void arcadecl_latch_w(uint32_t offset, uint32_t data);
// The sample base the latch chose last (tests).
int32_t arcadecl_sample_base();
