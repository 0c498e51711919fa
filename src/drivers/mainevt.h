// The Main Event and Devastators board: machines, input lists and board
// handlers, for the game entries of src/drivers/mainevt.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_mainevt;
extern MachineDescription machine_devstors;
extern const InputPortTemplate input_ports_mainevt[];
extern const InputPortTemplate input_ports_ringohja[];
extern const InputPortTemplate input_ports_devstors[];

extern int devstors_nmi_enable;

int32_t mainevt_interrupt();
int32_t devstors_interrupt();
void mainevt_game_init();
void mainevt_sprite_callback(int* code, int* color, int* priority);
void devstors_sprite_callback(int* code, int* color, int* priority);
void mainevt_sh_irqcontrol_w(uint32_t offset, uint32_t data);
void mainevt_sh_bankswitch_w(uint32_t offset, uint32_t data);
// Test hook: the NMI enable as at program start.
void mainevt_reset_for_tests();
