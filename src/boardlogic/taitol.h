// The Taito L system: the main Z80 sees video RAM, character RAM and palette
// RAM only through four switchable 4 KB windows; an interrupt controller with
// three programmable vectors; banked main and sub ROM; the YM2203's
// multiplexed input ports of the one-CPU boards.
#pragma once
#include <cstdint>

extern uint8_t* taitol_videoram;   // 0xC000 bytes
extern uint8_t* taitol_shared_ram;  // the main CPU's RAM row shared with the sub CPU

int32_t taitol_interrupt();
void taitol_irq_vector_w(uint32_t offset, uint32_t data);
uint32_t taitol_irq_vector_r(uint32_t offset);
void taitol_irq_enable_w(uint32_t offset, uint32_t data);
uint32_t taitol_irq_enable_r(uint32_t offset);
void taitol_rambank_w(uint32_t offset, uint32_t data);
uint32_t taitol_rambank_r(uint32_t offset);
void taitol_rombank_w(uint32_t offset, uint32_t data);
uint32_t taitol_rombank_r(uint32_t offset);
void taitol_bank0_w(uint32_t offset, uint32_t data);
void taitol_bank1_w(uint32_t offset, uint32_t data);
void taitol_bank2_w(uint32_t offset, uint32_t data);
void taitol_bank3_w(uint32_t offset, uint32_t data);
uint32_t taitol_ym_select0_r(uint32_t offset);
uint32_t taitol_ym_select1_r(uint32_t offset);
uint32_t taitol_ym_porta_r(uint32_t offset);
uint32_t taitol_ym_portb_r(uint32_t offset);
void taitol_ym_porta_w(uint32_t offset, uint32_t data);
void taitol_ym_irq(int32_t state);
void raimais_mux_select_w(uint32_t offset, uint32_t data);
uint32_t raimais_mux_r(uint32_t offset);
void raimais_mux_w(uint32_t offset, uint32_t data);
void taitol_palette_page_w(uint32_t offset, uint32_t data);
uint32_t taitol_shared_r(uint32_t offset);
void taitol_shared_w(uint32_t offset, uint32_t data);
void taitol_rombank2_w(uint32_t offset, uint32_t data);
uint32_t taitol_rombank2_r(uint32_t offset);
void taitol_sub_control_w(uint32_t offset, uint32_t data);

void fhawk_machine_init();
void raimais_machine_init();
void champwr_machine_init();
void puzznic_machine_init();
void plotting_machine_init();
void palamed_machine_init();
void horshoes_machine_init();
void cachat_machine_init();
// Frees the buffers (called by the video stop).
void taitol_free_buffers();

// Test hooks: the selects kept across resets back to power-on; the number
// of page-handler calls so far.
void taitol_reset_state();
int32_t taitol_page_handler_calls();
