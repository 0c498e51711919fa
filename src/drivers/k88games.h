// The '88 Games board: machine, input list and board handlers, for the game
// entries of src/drivers/k88games.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_88games;
extern const InputPortTemplate input_ports_88games[];

extern int k88games_videobank;
extern int k88games_zoomreadroms;
extern int k88games_priority;
extern int k88games_speech_chip;
extern int k88games_invalid_code;
extern int k88games_cheat_step;

void k88games_set_lines(int32_t lines);
int32_t k88games_interrupt();
void k88games_machine_init();
void k88games_game_init();
void k88games_nvram_handler(HostFile* file, int32_t read_or_write);
// Test hook: the latches, the speech chip selection and the cheat step as at
// program start.
void k88games_reset_for_tests();
