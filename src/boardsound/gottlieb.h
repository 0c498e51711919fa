// The Gottlieb sound boards behind the main board's sound command latch.
//
// Board 1: one M6502 at 894,886 Hz with a 128-byte RAM and 32 I/O registers
// (the command is read inverted from register 0), a DAC, and a phoneme
// speech chip that is only logged; a speech write is acknowledged by an NMI
// 50 microseconds later. Reactor and the Q*bert games also play recorded
// samples chosen by the main CPU's command.
// Board 2: two M6502s at 1 MHz. The DAC CPU drives two DACs; the PSG CPU
// writes two AY-3-8910s through a latch and a strobed control port, owns a
// programmable NMI timer and can interrupt the DAC CPU.
// The `exterm` sound CPUs use the NMI timer and a YM2151 reached through
// one port whose register/data choice is set by a separate write.
//
// A machine description takes over the CPU slots and sound slots below
// (sound slot lists end with an empty slot); the main board writes commands
// through `gottlieb_sound_command_w`.
#pragma once
#include <cstdint>

#include "core/driver.h"

struct ReadRange;
struct WriteRange;
struct SamplesConfig;

// ---------------------------------------------------------------------------
// Main CPU side.

// A command for the sound board(s); also starts the game's samples.
void gottlieb_sound_command_w(uint32_t offset, uint32_t data);
// The knocker of the Q*bert cabinets (a sample).
void gottlieb_knock();

// The sample lists of board 1's samples slot, and the slot's configuration
// (1 channel, level 100). A game init picks its list with
// `gottlieb_sound_select_samples`; games that pick none play no samples.
extern const char* reactor_sample_names[];
extern const char* qbert_sample_names[];
extern SamplesConfig gottlieb_samples_interface;
void gottlieb_sound_select_samples(const char** names);

// ---------------------------------------------------------------------------
// Board 1.

extern const ReadRange gottlieb_sound_readmem[];
extern const WriteRange gottlieb_sound_writemem[];
extern const CpuSlot gottlieb_sound_cpu;     // CPU 2
extern const SoundSlot gottlieb_sound_sound[];  // DAC, samples

uint32_t gottlieb_sound_ram_r(uint32_t offset);
void gottlieb_sound_ram_w(uint32_t offset, uint32_t data);
uint32_t gottlieb_sound_io_r(uint32_t offset);
void gottlieb_sound_io_w(uint32_t offset, uint32_t data);
void gottlieb_speech_w(uint32_t offset, uint32_t data);
void gottlieb_speech_clock_w(uint32_t offset, uint32_t data);
void gottlieb_speech_nmi(int32_t param);

// ---------------------------------------------------------------------------
// Board 2.

extern const ReadRange gottlieb_sound2_dac_readmem[];
extern const WriteRange gottlieb_sound2_dac_writemem[];
extern const ReadRange gottlieb_sound2_psg_readmem[];
extern const WriteRange gottlieb_sound2_psg_writemem[];
extern const CpuSlot gottlieb_sound2_dac_cpu;   // CPU 2
extern const CpuSlot gottlieb_sound2_psg_cpu;   // CPU 3
extern const SoundSlot gottlieb_sound2_sound[];  // two DACs, two AY-3-8910s

uint32_t gottlieb_speech_status_r(uint32_t offset);
void gottlieb_psg_latch_w(uint32_t offset, uint32_t data);
void gottlieb_nmi_timer_reload_w(uint32_t offset, uint32_t data);
void gottlieb_psg_control_w(uint32_t offset, uint32_t data);
void gottlieb_nmi_timer_control(uint32_t data);
void gottlieb_nmi_timer_tick(int32_t param);
void gottlieb_dac_cpu_nmi_w(uint32_t offset, uint32_t data);
void gottlieb_dac_cpu_nmi_tick(int32_t param);
// Run by the game init of the board-2 games that have one.
void gottlieb_sound_board2_init();

// The `exterm` sound CPUs.
void exterm_nmi_ym_select_w(uint32_t offset, uint32_t data);
void exterm_ym2151_w(uint32_t offset, uint32_t data);
uint32_t gottlieb_dac_cpu_nmi_r(uint32_t offset);

// ---------------------------------------------------------------------------
// Board state: set when the program starts, kept across games.

struct TimerEntry;
struct GottliebSoundState {
    int32_t reactor_fx_counter = 7;
    int32_t qbert_fx_counter = 0;
    uint8_t io_registers[32] = {};
    uint8_t psg_latch = 0;
    uint8_t psg_control = 0;  // the last control value AND 0x44
    uint8_t nmi_reload = 0;
    uint8_t ym_select = 0;    // 0 or 0x80
    TimerEntry* nmi_timer = nullptr;
};
GottliebSoundState& gottlieb_sound_state();

// Test hook: back to the program-start state (timers forgotten).
void gottlieb_sound_reset_state();
