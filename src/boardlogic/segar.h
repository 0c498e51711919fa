// Sega G80 raster board logic: the write decoder of the main CPU's memory,
// the dip switches read bit by bit through ports 0xF8-0xFB, and the
// interrupt generator.
#pragma once
#include <cstdint>

extern uint8_t* segar_mem;  // the main CPU's memory, filled by the write map

int32_t segar_interrupt();
uint32_t segar_switch_port_r(uint32_t offset);
void segar_write(uint32_t offset, uint32_t data);
