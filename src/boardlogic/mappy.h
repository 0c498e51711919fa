// Board logic of the Mappy board (Mappy, Dig Dug II, Motos, Tower of
// Druaga): a main CPU and a sound CPU sharing 1 KB, the sound CPU's halt
// and reset lines, interrupt enables, the I/O-on latch and the two register-8
// I/O chips with each game's answers.
#pragma once
#include <cstdint>

#include "boardlogic/namcomode.h"

extern uint8_t* mappy_sharedram;
extern uint8_t* mappy_customio_1;
extern uint8_t* mappy_customio_2;
extern NamcoModeState mappy_io;
extern uint8_t mappy_cpu0_irq_enabled, mappy_cpu1_irq_enabled;

uint32_t mappy_shared_ram_r(uint32_t offset);
uint32_t mappy_sound_shared_ram_r(uint32_t offset);
uint32_t digdug2_sound_shared_ram_r(uint32_t offset);
void mappy_sound_shared_ram_w(uint32_t offset, uint32_t data);

uint32_t mappy_chip1_r(uint32_t offset);
uint32_t mappy_chip2_r(uint32_t offset);
uint32_t digdug2_chip1_r(uint32_t offset);
uint32_t digdug2_chip2_r(uint32_t offset);
uint32_t motos_chip1_r(uint32_t offset);
uint32_t motos_chip2_r(uint32_t offset);
uint32_t todruaga_chip1_r(uint32_t offset);
uint32_t todruaga_chip2_r(uint32_t offset);

void mappy_io_off_w(uint32_t offset, uint32_t data);
void mappy_io_on_w(uint32_t offset, uint32_t data);
void mappy_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void mappy_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
void mappy_cpu1_halt_w(uint32_t offset, uint32_t data);
int32_t mappy_cpu0_interrupt();
int32_t mappy_cpu1_interrupt();
void mappy_machine_start();
void motos_machine_start();
void mappy_reset_kept_state();
