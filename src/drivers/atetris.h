// The Tetris board: its input lists and the setter of the program bank shown
// at 4000-7FFF.
#pragma once
#include <cstdint>

#include "core/inptport.h"

extern const InputPortTemplate input_ports_atetris[];
extern const InputPortTemplate input_ports_atetcktl[];

// 0: region bytes 0x4000-0x7FFF (the bank every reset starts with);
// 1: region bytes 0x10000-0x13FFF (the program's first 16 KB, moved there).
void atetris_select_bank(int32_t bank);
