// The Ajax board: machine, input list and board handlers, for the game
// entries of src/drivers/ajax.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ajax;
extern const InputPortTemplate input_ports_ajax[];

extern int ajax_priority;
extern int ajax_firq_enable;

uint32_t ls138_f10_r(uint32_t offset);
void ls138_f10_w(uint32_t offset, uint32_t data);
int32_t ajax_interrupt();
void ajax_machine_init();
void ajax_game_init();
void ajax_sprite_callback(int* code, int* color, int* priority);
// Test hook: the latches as at program start.
void ajax_reset_for_tests();
