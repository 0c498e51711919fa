// The NewZealand Story boards: banks, the shared RAM, the simulated i8742 I/O
// microcontroller (coins, credits, controls; six per-game variants), the
// bootleg's sound link and Kageki's voice samples.
#pragma once
#include <cstdint>

struct SoundSlot;

extern int32_t tnzs_mcu_variant;

int32_t tnzs_interrupt();
void tnzs_bankswitch_w(uint32_t offset, uint32_t data);
void tnzs_bank1_w(uint32_t offset, uint32_t data);  // bank 1 writes: only RAM banks 0-1 take them
void tnzs_bankswitch1_w(uint32_t offset, uint32_t data);
uint32_t tnzs_sharedram_main_r(uint32_t offset);
void tnzs_sharedram_main_w(uint32_t offset, uint32_t data);
uint32_t tnzs_sharedram_sub_r(uint32_t offset);
void tnzs_sharedram_sub_w(uint32_t offset, uint32_t data);
uint32_t tnzs_dial_r(uint32_t offset);
uint32_t tnzs_mcu_r(uint32_t offset);
void tnzs_mcu_w(uint32_t offset, uint32_t data);

void extrmatn_game_init();
void arkanoi2_game_init();
void drtoppel_game_init();
void chukatai_game_init();
void tnzs_game_init();
void insectx_game_init();
void kageki_game_init();
void tnzs_machine_init();
void tnzs_mcu_reset();

void tnzsb_sound_command_w(uint32_t offset, uint32_t data);
void tnzsb_ym2203_irq(int32_t state);
void kageki_voice_w(uint32_t offset, uint32_t data);
uint32_t kageki_dsw_r(uint32_t offset);
int32_t kageki_samples_init(const SoundSlot* slot);

// Test hooks: the state a real board keeps across resets (previous coin
// flags, read step, Kageki's dip select) back to power-on; and the credits.
void tnzs_reset_state();
int32_t tnzs_mcu_credits();
int32_t tnzs_mcu_coin_counter(int slot);
