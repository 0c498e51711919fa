// Sound of the Sega G80 raster boards: Astro Blaster's sample ports and
// speech queue, Space Odyssey's sample ports, Monster Bash's board (an 8255
// written by the main CPU, a TMS36XX organ, two samples and an N7751 that
// plays a speech ROM through a DAC) and Sindbad Mystery's Z80 with two
// SN76496 whose data lines are wired in reverse.
#pragma once
#include <cstdint>

#include "core/dac.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "soundchips/tms36xx.h"

extern const SamplesConfig astrob_samples_interface;
extern const SamplesConfig segar_005_samples_interface;
extern const SamplesConfig spaceod_samples_interface;
extern const SamplesConfig monsterb_samples_interface;
extern const CustomConfig astrob_speech_interface;
extern const TMS36XXConfig monsterb_tms3617_interface;
extern const DACConfig monsterb_dac_interface;
extern const SN76496Config sindbadm_sn76496_interface;

int32_t astrob_speech_start(const SoundSlot* slot);
void astrob_speech_update();
void astrob_speech_w(uint32_t offset, uint32_t data);
void astrob_queue_speech(int sample);
void astrob_audio_ports_w(uint32_t offset, uint32_t data);
void spaceod_audio_ports_w(uint32_t offset, uint32_t data);
// Speech requests waiting in the queue.
int astrob_speech_waiting();

void monsterb_audio_8255_w(uint32_t offset, uint32_t data);
uint32_t monsterb_audio_busy_r(uint32_t offset);
uint32_t monsterb_n7751_t1_r(uint32_t offset);
uint32_t monsterb_n7751_p2_r(uint32_t offset);
void monsterb_n7751_p2_w(uint32_t offset, uint32_t data);
void monsterb_dac_w(uint32_t offset, uint32_t data);
void monsterb_rom_address0_w(uint32_t offset, uint32_t data);
void monsterb_rom_address1_w(uint32_t offset, uint32_t data);
void monsterb_rom_address2_w(uint32_t offset, uint32_t data);
void monsterb_rom_address3_w(uint32_t offset, uint32_t data);
uint32_t monsterb_sound_rom_r(uint32_t offset);
// The speech ROM address the N7751 has set (13 bits).
uint32_t monsterb_speech_address();

void sindbadm_sound_command_w(uint32_t offset, uint32_t data);
void sindbadm_sn76496_0_w(uint32_t offset, uint32_t data);
void sindbadm_sn76496_1_w(uint32_t offset, uint32_t data);

// The sound board state at power-on.
void segar_sound_reset();
