// dec0 board logic: the main 68000's input reads (joysticks, dip switches,
// the 12-position rotary joysticks), its control writes (priority, sprite
// buffer, sound command), the Sly Spy write decoders in front of the
// playfield tables, Hippodrome's RAM shared with its HuC6280 sub CPU, the
// idle-loop reads and the per-game handlers the game inits install.
#pragma once
#include <cstdint>

extern uint8_t* dec0_ram;  // work RAM (bank 1 row)

uint32_t dec0_controls_r(uint32_t offset);
uint32_t dec0_rotary_r(uint32_t offset);
uint32_t midres_controls_r(uint32_t offset);
uint32_t slyspy_controls_r(uint32_t offset);
void dec0_control_w(uint32_t offset, uint32_t data);
void slyspy_control_w(uint32_t offset, uint32_t data);
void midres_sound_w(uint32_t offset, uint32_t data);
// The Sly Spy and Midnight Resistance command: latch, then the HuC6280's NMI.
void slyspy_sound_w(uint32_t offset, uint32_t data);
// The YM3812 of those machines on IRQ line 1 (IRQ2) of the sound CPU.
void slyspy_ym3812_irq(int32_t state);

// The rotary value of a dial reading (0-255): one of bits 0-11 low.
uint32_t dec0_rotary_value(uint32_t dial);

void slyspy_240000_w(uint32_t offset, uint32_t data);
void slyspy_242000_w(uint32_t offset, uint32_t data);
void slyspy_246000_w(uint32_t offset, uint32_t data);
void slyspy_248000_w(uint32_t offset, uint32_t data);
void slyspy_24c000_w(uint32_t offset, uint32_t data);
void slyspy_24e000_w(uint32_t offset, uint32_t data);

uint32_t hippodrm_shared_r(uint32_t offset);
void hippodrm_shared_w(uint32_t offset, uint32_t data);
uint32_t hippodrm_68000_shared_r(uint32_t offset);
void hippodrm_68000_shared_w(uint32_t offset, uint32_t data);
void dec0_spriteram_mirror_w(uint32_t offset, uint32_t data);

uint32_t hbarrelw_idle_r(uint32_t offset);
uint32_t hbarrel_idle_r(uint32_t offset);

void dec0_install_game_handlers();
void dec0_game_init();
void hippodrm_game_init();
void slyspy_game_init();

// Test hook: the file-level state back to its start values.
void dec0_reset_state();
