// The Iron Horse board: machines, input lists and board state, for the game
// entries of src/drivers/ironhors.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ironhors;
extern MachineDescription machine_farwest;
extern const InputPortTemplate input_ports_ironhors[];
extern const InputPortTemplate input_ports_dairesya[];

// Video control bit 0, bit 3 (0 or 8) and the 3-bit palette bank; all last
// for the program's life.
extern uint8_t ironhors_tile_bank, ironhors_sprite_bank, ironhors_palette_bank;
// Times the character layer was marked for a full redraw (a bank change).
extern uint32_t ironhors_full_redraws;

// Test hook: the state that lasts for the program's life as at its start.
void ironhors_reset_state();

void ironhors_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void ironhors_video_update(Bitmap* bitmap, int32_t full_refresh);
