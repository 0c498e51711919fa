// Board logic of Data East's 8-bit boards beyond the microcontroller link:
// the RAM two main CPUs share, the interrupts they send each other, the
// vblank generators, the sound latches of the three-CPU boards, Gondomania's
// rotary joysticks and Captain Silver's ADPCM voice.
#pragma once
#include <cstdint>

extern uint8_t* dec8_shared_ram;      // CPU 0's 0x0000 block (filled by its write row)
extern uint8_t* dec8_shared_ram_2;    // CPU 0's second shared block
extern int32_t csilver_adpcm_byte;    // the voice byte, shifted a nibble per sample
extern int32_t csilver_adpcm_toggle;  // which of the byte's two samples is next

// Tests: the oscar coin latch and the ADPCM state back to their start values.
void dec8_board_reset_state();

void dec8_bank_w(uint32_t offset, uint32_t data);
void csilver_bank_w(uint32_t offset, uint32_t data);
void dec8_sound_cpu2_w(uint32_t offset, uint32_t data);
void dec8_sound_irq_cpu2(int32_t state);

uint32_t dec8_share_r(uint32_t offset);
void dec8_share_w(uint32_t offset, uint32_t data);
uint32_t dec8_share2_r(uint32_t offset);
void dec8_share2_w(uint32_t offset, uint32_t data);
uint32_t dec8_video_r(uint32_t offset);
void dec8_video_w(uint32_t offset, uint32_t data);
uint32_t dec8_sprite_r(uint32_t offset);
void dec8_sprite_w(uint32_t offset, uint32_t data);

void oscar_int_w(uint32_t offset, uint32_t data);
void lastmiss_int_w(uint32_t offset, uint32_t data);

uint32_t gondo_player_1_r(uint32_t offset);
uint32_t gondo_player_2_r(uint32_t offset);

int32_t gondo_interrupt();
int32_t oscar_interrupt();

void csilver_adpcm_data_w(uint32_t offset, uint32_t data);
uint32_t csilver_adpcm_reset_r(uint32_t offset);
void csilver_sound_bank_w(uint32_t offset, uint32_t data);
void csilver_adpcm_vclk(int32_t chip);
void csilver_init_machine();
