// The sound boards the Midway MCR games plug into their main board. A game
// picks its boards with one byte, mcr_sound_boards (bit 0 the two-AY board,
// 1 the 68000 DAC board A, 2 the 68000 DAC board B, 3 the 6809 DAC board,
// 4 the speech board, 5 the Williams CVSD board); mcr_sound_boards_start,
// called from every MCR machine start, hands out CPU and DAC numbers in that
// fixed order (two-AY, 6809, A, B, speech, Williams), wires the PIAs and
// pulses each board's reset, so every board CPU restarts with the machine.
//
// Each DAC board assembles its own 10-bit sample from its PIA's two output
// ports. The speech board's AY-8912 makes no sound and is not emulated.
#pragma once
#include <cstdint>

#include "core/driver.h"

struct AY8910Config;
struct DACConfig;
struct TMS5220Config;

constexpr uint8_t MCR_SOUND_TWO_AY = 0x01;
constexpr uint8_t MCR_SOUND_DAC68K_A = 0x02;
constexpr uint8_t MCR_SOUND_DAC68K_B = 0x04;
constexpr uint8_t MCR_SOUND_DAC6809 = 0x08;
constexpr uint8_t MCR_SOUND_SPEECH = 0x10;
constexpr uint8_t MCR_SOUND_WILLIAMS = 0x20;

extern uint8_t mcr_sound_boards;

// Which DAC board a sample belongs to.
enum McrDacBoard : int32_t { MCR_DAC_6809 = 0, MCR_DAC_A = 1, MCR_DAC_B = 2 };

struct McrSoundState {
    uint8_t two_ay_latch[4];
    uint8_t two_ay_status;
    uint8_t two_ay_duty[2][3];
    uint8_t two_ay_cpu;
    uint8_t dac_a_cpu, dac_b_cpu, dac6809_cpu, speech_cpu;
    uint8_t dac_a_dac, dac_b_dac, dac6809_dac;
    uint16_t dac_value[3];  // by McrDacBoard
    uint8_t speech_latch;
    uint8_t speech_strobes;
};
extern McrSoundState mcr_sound;

void mcr_sound_boards_start();

// Two-AY board.
void mcr_two_ay_command_w(uint32_t offset, uint32_t data);
uint32_t mcr_two_ay_status_r(uint32_t offset);
uint32_t mcr_two_ay_latch_r(uint32_t offset);
void mcr_two_ay_status_w(uint32_t offset, uint32_t data);
void mcr_two_ay_porta0_w(uint32_t offset, uint32_t data);
void mcr_two_ay_porta1_w(uint32_t offset, uint32_t data);
void mcr_two_ay_portb0_w(uint32_t offset, uint32_t data);
void mcr_two_ay_portb1_w(uint32_t offset, uint32_t data);
void mcr_two_ay_update_volumes();
void mcr_two_ay_reset(int32_t state);
void mcr_two_ay_latch_store(int32_t param);

// DAC boards.
void mcr_dac68k_a_command_w(uint32_t offset, uint32_t data);
void mcr_dac68k_b_command_w(uint32_t offset, uint32_t data);
void mcr_dac6809_command_w(uint32_t offset, uint32_t data);
void mcr_dac68k_a_reset(int32_t state);
void mcr_dac68k_b_reset(int32_t state);
void mcr_dac6809_reset(int32_t state);
// The boards' PIA callbacks: the two ports' DAC bits and the interrupt.
void mcr_dac68k_a_porta_w(int offset, int data);
void mcr_dac68k_a_portb_w(int offset, int data);
void mcr_dac68k_a_irq(int state);
void mcr_dac68k_b_porta_w(int offset, int data);
void mcr_dac68k_b_portb_w(int offset, int data);
void mcr_dac68k_b_irq(int state);
void mcr_dac6809_porta_w(int offset, int data);
void mcr_dac6809_portb_w(int offset, int data);
void mcr_dac6809_irq(int state);

// Speech board.
void mcr_speech_command_w(uint32_t offset, uint32_t data);
void mcr_speech_strobe_w(int offset, int data);
void mcr_speech_porta0_w(int offset, int data);
void mcr_speech_latch_w(int offset, int data);
void mcr_speech_irq(int state);
void mcr_speech_reset(int32_t state);

// What the machine descriptions take over: the boards' CPU slots (audio flag
// set) and the sound chips' configuration records.
extern const CpuSlot mcr_two_ay_cpu_slot;
extern const CpuSlot mcr_dac68k_a_cpu_slot;
extern const CpuSlot mcr_dac68k_b_cpu_slot;
extern const CpuSlot mcr_dac6809_cpu_slot;
extern const CpuSlot mcr_speech_cpu_slot;
extern const AY8910Config mcr_two_ay_config;
extern const DACConfig mcr_one_dac_config;
extern const DACConfig mcr_two_dac_config;
extern const TMS5220Config mcr_tms5220_config;

// Latches, duty codes, samples and the board selection back to the values of
// a program start (for tests).
void mcr_sound_reset_file_state();
