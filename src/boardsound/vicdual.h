// VIC Dual sound ports: sample triggers of Depthcharge, Invinco, Carnival
// and Pulsar, and Carnival's I8039 music CPU driving an AY-3-8910.
#pragma once
#include <cstdint>

uint32_t depthch_input_port_1_r(uint32_t offset);
void depthch_sound_w(uint32_t offset, uint32_t data);
void invinco_sound_w(uint32_t offset, uint32_t data);
void carnival_sound_port1_w(uint32_t offset, uint32_t data);
void carnival_sound_port2_w(uint32_t offset, uint32_t data);
uint32_t carnival_music_t1_r(uint32_t offset);
void carnival_music_port1_w(uint32_t offset, uint32_t data);
void carnival_music_port2_w(uint32_t offset, uint32_t data);
void pulsar_sound_port1_w(uint32_t offset, uint32_t data);
void pulsar_sound_port2_w(uint32_t offset, uint32_t data);

// Test hook: every port's last value back to 0.
void vicdual_sound_reset_state();
