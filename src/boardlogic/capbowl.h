// Capcom Bowling board logic: trackball latches, the sound command and the
// sound CPU's YM2203 interrupt, the service NMI, the ROM bank (or Bowl-O-
// Rama's graphics-ROM reader) and the 2 KB non-volatile RAM.
#pragma once
#include <cstdint>

struct HostFile;

extern uint8_t* capbowl_nvram;
extern int32_t capbowl_nvram_size;

uint32_t capbowl_track_y_r(uint32_t offset);
uint32_t capbowl_track_x_r(uint32_t offset);
void capbowl_track_reset_w(uint32_t offset, uint32_t data);
void capbowl_sound_command_w(uint32_t offset, uint32_t data);
void capbowl_ym2203_irq(int32_t state);
int32_t capbowl_interrupt();
void capbowl_machine_init();
void capbowl_rom_bank_w(uint32_t offset, uint32_t data);
void bowlrama_blitter_w(uint32_t offset, uint32_t data);
uint32_t bowlrama_blitter_r(uint32_t offset);
void capbowl_nvram_io(HostFile* file, int32_t read_or_write);

// Test hook: the state kept across machines back to its load values.
void capbowl_reset_state();
