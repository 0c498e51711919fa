// WEC Le Mans 24 and Hot Chase boards: two 68000s (the main CPU with the
// video, palette, inputs and a register-driven copy engine; the sub CPU
// building the road in its own RAM) that share 16 KB, and a sound CPU (a
// Z80 with a YM2151 and a K007232, or an M6809 with three K007232s). The
// steering wheel is an analog input; the gear lever is two buttons that set
// a latch. The ROM preparation undoes the sprite ROMs' stored form (bit
// rotation, address-line permutation, two pixels a byte).
//
// All 68000 RAM here is host-order 16-bit words; handler writes carry the
// keep-mask in the upper half of the data.
#pragma once
#include <cstdint>

extern uint8_t* wecleman_blitter_regs;  // 9 words at 0x080000 of the main CPU
extern uint8_t* wecleman_shared_ram;    // 16 KB, both 68000s
extern uint8_t* wecleman_road_ram;      // 4 KB of the sub CPU
extern uint16_t wecleman_input_select;  // 0x140002: bits 5-6 pick the input at 0x140020; bit 2 lamp 0
extern uint16_t wecleman_irq_control;   // 0x140004: bit 0 sub interrupt, bit 1 sub run, bit 6 video on
extern uint16_t wecleman_gear_latch;
extern uint16_t hotchase_gear_latch;
extern uint8_t wecleman_mult_regs[2];
extern uint8_t hotchase_sound_regs[8];

// Main CPU.
uint32_t wecleman_blitter_r(uint32_t offset);
void wecleman_blitter_w(uint32_t offset, uint32_t data);
uint32_t wecleman_shared_ram_r(uint32_t offset);
void wecleman_shared_ram_w(uint32_t offset, uint32_t data);
uint32_t wecleman_sprite_ram_r(uint32_t offset);
void wecleman_sprite_ram_w(uint32_t offset, uint32_t data);
uint32_t wecleman_input_0_r(uint32_t offset);
uint32_t hotchase_input_0_r(uint32_t offset);
uint32_t wecleman_selected_input_r(uint32_t offset);
uint32_t wecleman_pedal_r(uint32_t offset);
void wecleman_sound_command_w(uint32_t offset, uint32_t data);
void hotchase_sound_command_w(uint32_t offset, uint32_t data);
void wecleman_input_select_w(uint32_t offset, uint32_t data);
void wecleman_irq_control_w(uint32_t offset, uint32_t data);

// Sound CPUs.
uint32_t wecleman_multiply_r(uint32_t offset);
void wecleman_multiply_w(uint32_t offset, uint32_t data);
void wecleman_sound_bank_w(uint32_t offset, uint32_t data);
uint32_t hotchase_K007232_0_r(uint32_t offset);
uint32_t hotchase_K007232_1_r(uint32_t offset);
uint32_t hotchase_K007232_2_r(uint32_t offset);
void hotchase_K007232_0_w(uint32_t offset, uint32_t data);
void hotchase_K007232_1_w(uint32_t offset, uint32_t data);
void hotchase_K007232_2_w(uint32_t offset, uint32_t data);
void hotchase_sound_control_w(uint32_t offset, uint32_t data);

// Interrupt generators, machine and game inits.
int32_t wecleman_interrupt();
int32_t hotchase_interrupt();
int32_t hotchase_sound_interrupt();
void wecleman_machine_init();
void hotchase_machine_init();
void wecleman_init();
void hotchase_init();

// Address-line permutation of a region: new[i] = old[s(i)], source bit n of
// s(i) being bit p[n] of i (21 bits; higher bits of i unused).
void wecleman_permute_region(uint32_t region, const int (&p)[21]);

// Test hook: the state kept for the life of the program back to its start.
void wecleman_reset_state();
