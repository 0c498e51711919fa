// Board logic of the Phozon board: a main CPU, a sub CPU sharing the video
// and work RAM, a sound CPU sharing a second block, their halt and reset
// lines and the two register-8 I/O chips.
#pragma once
#include <cstdint>

#include "boardlogic/namcomode.h"

extern uint8_t* phozon_sharedram1;
extern uint8_t* phozon_sharedram2;
extern uint8_t* phozon_customio_1;
extern uint8_t* phozon_customio_2;
extern NamcoModeState phozon_io;

uint32_t phozon_shared_ram1_r(uint32_t offset);
void phozon_shared_ram1_w(uint32_t offset, uint32_t data);
uint32_t phozon_shared_ram2_r(uint32_t offset);
void phozon_shared_ram2_w(uint32_t offset, uint32_t data);
uint32_t phozon_chip1_r(uint32_t offset);
uint32_t phozon_chip2_r(uint32_t offset);
void phozon_sound_cpu_reset_w(uint32_t offset, uint32_t data);
void phozon_sound_cpu_halt_w(uint32_t offset, uint32_t data);
void phozon_cpu1_halt_w(uint32_t offset, uint32_t data);
void phozon_machine_start();
void phozon_reset_kept_state();
