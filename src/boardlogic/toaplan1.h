// The first-generation Toaplan boards' machine side: the 68000's interrupt
// enable, the RAM it shares with the sound Z80, the coin control written by
// the Z80 (or by the 68000 on Fire Shark), Vimana's credit counter in the
// place of its sound controller, and Demon's World's signal processor that
// works on the 68000's RAM while the 68000 is halted.
#pragma once
#include <cstdint>

// Filled by the maps: the Z80's RAM, which the 68000 also reaches.
extern uint8_t* toaplan1_sharedram;
// Filled by the maps: Demon's World's bank-1 RAM at 0xC00000 (16 KB).
extern uint8_t* toaplan1_dsp_window_ram;

extern int32_t toaplan1_intenable;
extern int32_t toaplan1_toggle;
extern uint32_t demonwld_dsp_segment, demonwld_dsp_address;
extern int32_t demonwld_dsp_execute;
extern uint32_t vimana_previous_coins, vimana_credits;
extern int32_t rallybik_meters_enabled;

int32_t toaplan1_interrupt();
void toaplan1_int_enable_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_toggle_r(uint32_t offset);
uint32_t toaplan1_shared_ram_r(uint32_t offset);
void toaplan1_shared_ram_w(uint32_t offset, uint32_t data);
uint32_t fireshrk_port6_r(uint32_t offset);
uint32_t vimana_coin_input_r(uint32_t offset);
uint32_t vimana_mcu_r(uint32_t offset);
void vimana_mcu_w(uint32_t offset, uint32_t data);
void demonwld_dsp_ctrl_w(uint32_t offset, uint32_t data);

void toaplan1_sound_irq(int32_t state);
void rallybik_coin_w(uint32_t offset, uint32_t data);
void toaplan1_coin_w(uint32_t offset, uint32_t data);

void demonwld_dsp_w(uint32_t port, uint32_t data);
uint32_t demonwld_dsp_r(uint32_t port);

void toaplan1_machine_init();

// Test hook: the state that outlives a game back to its program-start values.
void toaplan1_reset_persistent_state();
