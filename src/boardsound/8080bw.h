// Sound of the 8080 black-and-white boards: sample triggers standing in for
// the discrete circuits (a rising output bit starts a sample on a fixed
// channel; Boot Hill decodes whole port values), and the two-CPU board of
// Bandido, HeliFire and Space Fever: an I8035 reading a command latch built
// from two main-CPU ports, a one-bit DAC on its P2 bit 7, and an SN76477
// steered by two one-shots.
#pragma once
#include <cstdint>

struct SamplesConfig;
struct DACConfig;
struct SN76477Config;

extern const SamplesConfig bw8080_samples_interface;   // "*invaders", 13 channels
extern const SamplesConfig boothill_samples_interface; // "*boothill", 9 channels
extern const SamplesConfig astinvad_samples_interface; // "*invaders", 9 channels
extern const DACConfig bandido_dac_interface;
extern const SN76477Config bandido_sn76477_interface;

// Main-CPU sample ports.
void invaders_sound_port_3_w(uint32_t offset, uint32_t data);
void invaders_sound_port_5_w(uint32_t offset, uint32_t data);
void invad2ct_sound_port_1_w(uint32_t offset, uint32_t data);
void invad2ct_sound_port_7_w(uint32_t offset, uint32_t data);
void boothill_sound_port_3_w(uint32_t offset, uint32_t data);
void boothill_sound_port_5_w(uint32_t offset, uint32_t data);
void astinvad_sound_port_4_w(uint32_t offset, uint32_t data);
void astinvad_sound_port_5_w(uint32_t offset, uint32_t data);

// The two-CPU board: main-CPU ports, sound-CPU ports, machine init.
void bandido_sound_port_4_w(uint32_t offset, uint32_t data);
void bandido_sound_port_5_w(uint32_t offset, uint32_t data);
uint32_t bandido_sound_p1_r(uint32_t offset);
uint32_t bandido_sound_p2_r(uint32_t offset);
uint32_t bandido_sound_t0_r(uint32_t offset);
uint32_t bandido_sound_t1_r(uint32_t offset);
void bandido_sound_p2_w(uint32_t offset, uint32_t data);
void bandido_sound_init();
void bw8080_oneshot0_changed(int32_t unit, int32_t output);
void bw8080_oneshot1_changed(int32_t unit, int32_t output);

// The command latch as the sound CPU reads it (for tests).
uint8_t bandido_sound_command();

// For tests: the sample ports' last values and the sound-board latches back
// at their program-start values.
void bw8080_sound_reset_for_test();
