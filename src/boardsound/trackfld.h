// The Track & Field sound board, shared by Track & Field, Hyper Sports, Road
// Fighter and Super Basketball (and, for its SN76496 latch pair, by boards
// that drive that chip from the main CPU): a Z80 with a command latch and an
// interrupt trigger, an 8-bit DAC, an SN76496 written directly or through a
// latch, a free-running timer and a VLM5030 whose start and reset lines hang
// on address lines of the Z80's writes. The Hyper Olympic bootleg has one
// ADPCM voice in place of the speech chip, its samples and their table in
// the machine's third CPU region.
//
// Three sound CPU maps: variant 1 (Track & Field), variant 2 (the bootleg)
// and variant 3 (Hyper Sports and its relatives).
#pragma once
#include <cstdint>

#include "core/dac.h"
#include "core/driver.h"
#include "soundchips/adpcm.h"
#include "soundchips/sn76496.h"
#include "soundchips/vlm5030.h"

struct ReadRange;
struct WriteRange;

extern const ReadRange trackfld_sound_readmem[];
extern const WriteRange trackfld_sound_writemem[];
extern const ReadRange hyprolyb_sound_readmem[];
extern const WriteRange hyprolyb_sound_writemem[];
extern const ReadRange hyperspt_sound_readmem[];
extern const WriteRange hyperspt_sound_writemem[];

extern const DACConfig trackfld_dac_interface;
extern const SN76496Config trackfld_sn76496_interface;
extern const ADPCMConfig hyprolyb_adpcm_interface;
extern const VLM5030Config roadf_vlm5030_interface;

// Main-CPU handler: a change from 0 to non-zero interrupts the sound Z80.
void trackfld_sound_irq_trigger_w(uint32_t offset, uint32_t data);
// The SN76496 latch pair: the byte latched by the first reaches the chip at
// each write to the second, whatever that write's data.
void trackfld_sn76496_latch_w(uint32_t offset, uint32_t data);
void trackfld_sn76496_write_w(uint32_t offset, uint32_t data);
// The 4-bit timer (1,024 sound-CPU cycles a step); variant 3's 2-bit timer
// with the speech chip's busy line in bit 2.
uint32_t trackfld_sound_timer_r(uint32_t offset);
uint32_t hyperspt_sound_timer_r(uint32_t offset);
// 0x10 while the speech chip speaks.
uint32_t trackfld_speech_busy_r(uint32_t offset);
// The address lines drive the speech chip's start and reset lines.
void trackfld_speech_control_w(uint32_t offset, uint32_t data);
void hyperspt_speech_control_w(uint32_t offset, uint32_t data);
// The bootleg's ADPCM voice: busy flag and sample trigger.
uint32_t hyprolyb_adpcm_busy_r(uint32_t offset);
void hyprolyb_adpcm_w(uint32_t offset, uint32_t data);
// The DAC of the sound maps.
void trackfld_dac_w(uint32_t offset, uint32_t data);

// Board state: starts at 0 with the program and survives machine resets.
extern int32_t trackfld_sound_irq_last;
extern int32_t trackfld_sn76496_latch;
extern int32_t trackfld_speech_last;

// Test hook: back to the program-start state.
void trackfld_sound_reset_state();
