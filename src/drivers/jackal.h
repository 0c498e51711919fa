// The Jackal board: machines, input list and board handlers, for the game
// entries of src/drivers/jackal.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_jackal;
extern MachineDescription machine_topgunbl;
extern const InputPortTemplate input_ports_jackal[];

// The byte last written to 0x0004; it lasts for the program's life.
extern uint8_t jackal_irq_enable;
// Offsets into the main CPU's region of the RAM page at 0x0020-0x2FFF and
// of the sprite page at 0x3000-0x3FFF (0 or 0x10000).
extern uint32_t jackal_ram_page, jackal_sprite_page;

void jackal_machine_init();
void jackal_page_select_w(uint32_t offset, uint32_t data);
int32_t jackal_interrupt();
uint32_t jackal_dial_0_r(uint32_t offset);
uint32_t jackal_dial_1_r(uint32_t offset);
// Test hook: the interrupt byte as at program start.
void jackal_reset_state();
