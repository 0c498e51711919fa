// The Ultraman board: machine, input list and board handlers, for the game
// entry of src/drivers/ultraman.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ultraman;
extern const InputPortTemplate input_ports_ultraman[];

// The control registers 0x1C0000-0x1C0031 as last written (host-order words).
extern uint8_t* ultraman_control_ram;

void ultraman_control_w(uint32_t offset, uint32_t data);
void ultraman_sprite_callback(int* code, int* color, int* priority);
void ultraman_zoom_callback_0(int* code, int* color);
void ultraman_zoom_callback_1(int* code, int* color);
void ultraman_zoom_callback_2(int* code, int* color);
void ultraman_game_init();
int32_t ultraman_video_start();
void ultraman_video_stop();
void ultraman_video_update(Bitmap* bitmap, int32_t full_refresh);
