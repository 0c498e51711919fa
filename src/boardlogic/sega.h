// Sega G80 vector board logic: the work RAM writer, the hardware
// multiplier, the dip switches read bit by bit through four ports, the
// spinner and the interrupt generator.
#pragma once
#include <cstdint>

extern uint8_t* sega_mem;         // the CPU's memory, filled by the write map
extern uint8_t* sega_vectorram;   // 4 KB at 0xE000
extern int32_t sega_vectorram_size;

void sega_ram_w(uint32_t offset, uint32_t data);
int32_t sega_interrupt();
void sega_multiplier_w(uint32_t offset, uint32_t data);
void sega_multiply_w(uint32_t offset, uint32_t data);
uint32_t sega_product_r(uint32_t offset);
void sega_io_select_w(uint32_t offset, uint32_t data);
uint32_t sega_switch_port_r(uint32_t offset);
uint32_t sega_spinner_r(uint32_t offset);
uint32_t elim4_player_port_r(uint32_t offset);

// The board's state at power-on (also for tests that call the handlers).
void sega_board_reset();
// Spinner position and last direction, for tests.
int32_t sega_spinner_position();
int32_t sega_spinner_direction();
