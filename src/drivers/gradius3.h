// The Gradius III board: machine, input list and board handlers, for the
// game entries of src/drivers/gradius3.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gradius3;
extern const InputPortTemplate input_ports_gradius3[];

extern uint8_t* gradius3_sharedram;  // 0x4000 bytes, host-order words
extern uint8_t* gradius3_gfxram;     // 0x20000 bytes, host-order words
extern uint8_t* gradius3_dirtychar;  // one flag per 32-byte character (4,096)
// Kept across starts, as the board's latches are.
extern int gradius3_dirtygfx;
extern int gradius3_priority;
extern int gradius3_irq_a_enable;
extern int gradius3_irq_b_mask;

void gradius3_cpu_a_ctrl_w(uint32_t offset, uint32_t data);
void gradius3_cpu_b_irqtrigger_w(uint32_t offset, uint32_t data);
void gradius3_cpu_b_irqenable_w(uint32_t offset, uint32_t data);
void gradius3_sound_command_w(uint32_t offset, uint32_t data);
void gradius3_sound_irq_w(uint32_t offset, uint32_t data);
uint32_t gradius3_sharedram_r(uint32_t offset);
void gradius3_sharedram_w(uint32_t offset, uint32_t data);
uint32_t gradius3_gfxram_r(uint32_t offset);
void gradius3_gfxram_w(uint32_t offset, uint32_t data);
uint32_t gradius3_gfxrom_r(uint32_t offset);
uint32_t gradius3_K052109_word_r(uint32_t offset);
void gradius3_K052109_word_w(uint32_t offset, uint32_t data);
void gradius3_sound_bank_w(uint32_t offset, uint32_t data);
void gradius3_volume_callback(int32_t v);
int32_t gradius3_cpu_a_interrupt();
int32_t gradius3_cpu_b_interrupt();
void gradius3_machine_init();
void gradius3_game_init();
int32_t gradius3_video_start();
void gradius3_video_stop();
void gradius3_video_update(Bitmap* bitmap, int32_t full_refresh);
void gradius3_tile_callback(int layer, int bank, int* code, int* color);
void gradius3_sprite_callback(int* code, int* color, int* priority);
// Test hook: the state kept across starts back to its power-on values.
void gradius3_reset_for_tests();
