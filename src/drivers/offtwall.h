// Off the Wall (offtwall, offtwalc): a 68000 whose top 32 KB of program ROM
// is seen through a window rotated in 8 KB steps, the JSA board with a
// YM2151, an EEPROM, joysticks or spinners for up to three players.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_offtwall;
extern const InputPortTemplate* const offtwall_input_list;

// The window's rotation (0, 0x2000, 0x4000 or 0x6000), kept across games as
// the board keeps it, and its test-only reset.
int32_t offtwall_rom_bank();
void offtwall_board_reset_for_tests();
