// The Twin Cobra and Wardner boards' machine side: the signal processor's
// link to the main CPU's RAM, sprite RAM and palette RAM, the control and
// coin registers, the main CPU's interrupt, the sound CPU's shared RAM and
// the machine and game inits.
#pragma once
#include <cstdint>

// Filled by the maps.
extern uint8_t* twincobr_68k_dsp_ram;   // 16 KB of 68000 words
extern uint8_t* twincobr_sharedram;     // the sound CPU's RAM (bytes)
extern uint8_t* wardner_sharedram;      // 4 KB (bytes)

// Link state.
extern int32_t twincobr_wardner_mode;
extern int32_t twincobr_display_on;
extern int32_t twincobr_intenable;
extern int32_t wardner_membank;

int32_t twincobr_interrupt();
int32_t wardner_interrupt();
uint32_t twincobr_68k_dsp_r(uint32_t offset);
void twincobr_68k_dsp_w(uint32_t offset, uint32_t data);
uint32_t twincobr_sharedram_r(uint32_t offset);
void twincobr_sharedram_w(uint32_t offset, uint32_t data);
uint32_t wardner_sharedram_r(uint32_t offset);
void wardner_sharedram_w(uint32_t offset, uint32_t data);
uint32_t wardner_spriteram_r(uint32_t offset);
void wardner_spriteram_w(uint32_t offset, uint32_t data);
void twincobr_ym3812_irq(int32_t state);
void wardner_ym3812_irq(int32_t state);
void twincobr_coin_w(uint32_t offset, uint32_t data);
void twincobr_control_w(uint32_t offset, uint32_t data);
void wardner_bankswitch_w(uint32_t offset, uint32_t data);

// The signal processor's ports.
void twincobr_dsp_w(uint32_t port, uint32_t data);
uint32_t twincobr_dsp_r(uint32_t port);
uint32_t twincobr_bio_r(uint32_t port);

void twincobr_machine_init();
void wardner_machine_init();
void fshark_game_init();
void wardner_game_init();

// Test hook: the state that outlives a game back to its program-start values.
void twincobr_reset_persistent_state();
