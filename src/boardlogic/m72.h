// Irem M72 board logic: the main CPU's control ports, its window onto the
// sound CPU's RAM, the interrupt generator that gives the V30 a vblank and a
// raster interrupt, the machine starts and the games' sample triggers.
#pragma once
#include <cstdint>

// Vectors of the vblank and the raster interrupt, set by the machine start.
extern uint8_t m72_vblank_vector;
extern uint8_t m72_raster_vector;

uint32_t m72_sound_ram_r(uint32_t offset);
void m72_sound_ram_w(uint32_t offset, uint32_t data);
void m72_control_w(uint32_t offset, uint32_t data);
void m72_coin_control_w(uint32_t offset, uint32_t data);

// Called 256 times a frame: lines 0-254 raise the raster interrupt at the
// raster-line register's line, line 255 the vblank interrupt.
int32_t m72_slice_interrupt();

void m72_machine_start();
void m72_machine_start_low();

void bchopper_init();
void nspirit_init();
void imgfight_init();
void loht_init();
void xmultipl_init();
void dbreed_init();
void gallop_init();

void bchopper_sample_trigger_w(uint32_t offset, uint32_t data);
void nspirit_sample_trigger_w(uint32_t offset, uint32_t data);
void imgfight_sample_trigger_w(uint32_t offset, uint32_t data);
void loht_sample_trigger_w(uint32_t offset, uint32_t data);
void xmultipl_sample_trigger_w(uint32_t offset, uint32_t data);
void dbreed_sample_trigger_w(uint32_t offset, uint32_t data);
void gallop_sample_trigger_w(uint32_t offset, uint32_t data);
