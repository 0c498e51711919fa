// Sega G80 vector sound: sample ports driven bit by bit or by whole values,
// the speech queue that plays one speech sample at a time on channel 0, and
// Tac/Scan's ship hum. Nothing plays without a loaded sample set.
#pragma once
#include <cstdint>

#include "core/samples.h"
#include "core/sndintrf.h"

extern const SamplesConfig spacfury_samples_interface;
extern const SamplesConfig zektor_samples_interface;
extern const SamplesConfig tacscan_samples_interface;
extern const SamplesConfig elim2_samples_interface;
extern const SamplesConfig startrek_samples_interface;
extern const CustomConfig sega_speech_interface;
extern const CustomConfig tacscan_custom_interface;

int32_t sega_speech_start(const SoundSlot* slot);
void sega_speech_update();
void sega_speech_w(uint32_t offset, uint32_t data);
uint32_t sega_speech_status_r(uint32_t offset);
void spacfury_sound_port1_w(uint32_t offset, uint32_t data);
void spacfury_sound_port2_w(uint32_t offset, uint32_t data);
void elim2_sound_port1_w(uint32_t offset, uint32_t data);
void elim2_sound_port2_w(uint32_t offset, uint32_t data);
void zektor_sound_port1_w(uint32_t offset, uint32_t data);
void zektor_sound_port2_w(uint32_t offset, uint32_t data);
void startrek_sound_w(uint32_t offset, uint32_t data);
int32_t tacscan_sound_start(const SoundSlot* slot);
void tacscan_sound_update();
void tacscan_sound_w(uint32_t offset, uint32_t data);
// The number of speech requests waiting.
int sega_speech_waiting();
