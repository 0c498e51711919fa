// The Combat School board: an HD6309 with two K007121 controllers whose
// RAM pages it sees one at a time, a Z80 with a YM2203 and a uPD7759; the
// Konami board and the bootleg board.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_combasc;
extern MachineDescription machine_combascb;
extern const InputPortTemplate input_ports_combasc[];
extern const InputPortTemplate input_ports_combasct[];
extern const InputPortTemplate input_ports_combascb[];

extern uint8_t *combasc_page_0, *combasc_page_1, *combasc_io_ram, *combascb_bank_area;
extern int combasc_video_circuit;
extern uint8_t combasc_scroll_ram_0[64], combasc_scroll_ram_1[64];
extern uint8_t* combasc_scroll_ram;
extern int combasc_priority;
extern int combasc_vreg;
extern int combasc_bank_select;
extern int combasc_multiplier[2];
extern uint8_t combasc_trackball_pos[4], combasc_trackball_sign[4];

void combasc_machine_init();
void combasc_game_init();
void combascb_game_init();

void combasc_K007121_register_w(uint32_t offset, uint32_t data);
uint32_t combasc_scroll_ram_r(uint32_t offset);
void combasc_scroll_ram_w(uint32_t offset, uint32_t data);
uint32_t combasc_multiplier_r(uint32_t offset);
void combasc_multiplier_w(uint32_t offset, uint32_t data);
uint32_t combasc_trackball_r(uint32_t offset);
void combasc_coin_counter_w(uint32_t offset, uint32_t data);
void combasc_vreg_w(uint32_t offset, uint32_t data);
void combasc_bankselect_w(uint32_t offset, uint32_t data);
void combasc_sound_irq_w(uint32_t offset, uint32_t data);
uint32_t combasc_video_r(uint32_t offset);
void combasc_video_w(uint32_t offset, uint32_t data);
void combascb_bankselect_w(uint32_t offset, uint32_t data);
uint32_t combascb_io_r(uint32_t offset);
void combascb_io_w(uint32_t offset, uint32_t data);
void combascb_sound_command_w(uint32_t offset, uint32_t data);
void combasc_play_w(uint32_t offset, uint32_t data);
void combasc_voice_reset_w(uint32_t offset, uint32_t data);
void combasc_portA_w(uint32_t offset, uint32_t data);

// Test-only: the state kept for the program's life (trackball latches and
// factors) back to its power-on values.
void combasc_reset_for_tests();
