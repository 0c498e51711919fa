// The Block Hole board: machine, input list and board handlers, for the game
// entries of src/drivers/blockhl.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_blockhl;
extern const InputPortTemplate input_ports_blockhl[];

// The last set-lines value's ROM bank (lines & 3) and palette window flag
// ((NOT lines) & 0x20). Both last the program's life, as the board's latch does.
extern int blockhl_rombank;
extern int blockhl_palette_selected;

void blockhl_set_lines(int32_t lines);
int32_t blockhl_interrupt();
void blockhl_machine_init();
void blockhl_game_init();
int32_t blockhl_video_start();
void blockhl_video_stop();
// Test hook: the bank and window as at program start.
void blockhl_reset_for_tests();
