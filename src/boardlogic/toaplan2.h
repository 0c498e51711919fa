// The second-generation Toaplan boards' machine side: the coin control, the
// command and status simulations that stand in for the sound controllers
// that are not emulated, the RAM shared with them (or with the Z80 on Pipi &
// Bibis and Whoopee), Ghox's dials, and the inits that choose the kind of
// sound controller.
#pragma once
#include <cstdint>

// Filled by the maps.
extern uint8_t* toaplan2_shared_ram;    // the first shared RAM: bytes at every other 68000 address
extern uint8_t* toaplan2_shared_ram16;  // the second: words, or the Z80's RAM
extern int32_t toaplan2_shared_ram16_size;

extern int32_t toaplan2_sub_cpu;   // sound-controller kind: 0xA5, 0xFF, 0x5A or 0
extern uint32_t toaplan2_status;   // the simulated controller's command/status word
extern int8_t toaplan2_dial[4];     // ghox's ports 7-10 as last read
extern uint32_t toaplan2_toggle;

int32_t toaplan2_interrupt();
void toaplan2_sound_irq(int32_t state);
void toaplan2_init_a5();
void toaplan2_init_ff();
void pipibibs_init();
void snowbro2_init();

void toaplan2_coin_w(uint32_t offset, uint32_t data);
uint32_t toaplan2_toggle_r(uint32_t offset);
uint32_t tekipaki_sound_status_r(uint32_t offset);
void tekipaki_sound_command_w(uint32_t offset, uint32_t data);
uint32_t toaplan2_snd_status_r(uint32_t offset);
void toaplan2_snd_command_w(uint32_t offset, uint32_t data);
uint32_t kbash_snd_status_r(uint32_t offset);
void kbash_snd_status_w(uint32_t offset, uint32_t data);
uint32_t toaplan2_snd_ram_byte_r(uint32_t offset);
void toaplan2_snd_ram_byte_w(uint32_t offset, uint32_t data);
uint32_t toaplan2_shared_ram_r(uint32_t offset);
void toaplan2_shared_ram_w(uint32_t offset, uint32_t data);
uint32_t ghox_shared_ram_r(uint32_t offset);
void ghox_shared_ram_w(uint32_t offset, uint32_t data);
void ghox_mcu_status_w(uint32_t offset, uint32_t data);
uint32_t ghox_dummy_r(uint32_t offset);
uint32_t ghox_p1_dial_r(uint32_t offset);
uint32_t ghox_p2_dial_r(uint32_t offset);
uint32_t ghox_p1_input_r(uint32_t offset);
uint32_t ghox_p2_input_r(uint32_t offset);
uint32_t pipibibs_z80_ram_r(uint32_t offset);
void pipibibs_z80_ram_w(uint32_t offset, uint32_t data);
void snowbro2_oki_bank_w(uint32_t offset, uint32_t data);

// Test hook: the state that outlives a game back to its program-start values.
void toaplan2_reset_persistent_state();
