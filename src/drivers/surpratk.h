// The Surprise Attack board: machine, input list and board handlers, for the
// game entry of src/drivers/surpratk.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_surpratk;
extern const InputPortTemplate input_ports_surpratk[];

// The last byte written to 0x5FC4 (what the window at 0x0000 shows); it
// lasts for the program's life, as the board's latch does.
extern int surpratk_videobank;

void surpratk_set_lines(int32_t lines);
int32_t surpratk_interrupt();
void surpratk_irq_handler(int32_t state);
void surpratk_machine_init();
void surpratk_game_init();
int32_t surpratk_video_start();
void surpratk_video_stop();
// Sorts three (layer, priority) pairs by priority, highest first; ties keep
// their order.
void surpratk_sort_layers(int* layers, int* priorities);
// Test hook: the video bank as at program start.
void surpratk_reset_for_tests();
