// VIC Dual sound ports. Each port keeps its last value; samples start on a
// falling (or rising) bit between the last value and the new one.
#include "boardsound/vicdual.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/inptport.h"
#include "soundchips/ay8910.h"
#include "core/samples.h"

namespace {
// Turns port writes into sample playback by comparing each written byte with the previous one.
// Every sound port handler acts on the bits that changed and then stores the new byte, so
// repeating a value triggers nothing. Two Carnival port bits serve the music side instead: one
// resets CPU 1 and one is read back as an input. The music ports pass bytes to the AY-3-8910 by a
// similar comparison.
uint8_t depthch_port = 0, invinco_port = 0, carnival_port1 = 0, carnival_port2 = 0, pulsar_port1 = 0,
        pulsar_port2 = 0;
uint8_t music_data = 0, music_port2_high = 0;

// Since the stored ports start at 0, a bit must first be written as 1 before it can fall. For
// example, 0x04 followed by 0x00 is a fall of bit 2.
bool falling(uint8_t before, uint8_t after, int bit) { return (before >> bit & 1) && !(after >> bit & 1); }
bool rising(uint8_t before, uint8_t after, int bit) { return !(before >> bit & 1) && (after >> bit & 1); }

// Falling bit starts the sample looped, rising bit stops it.
void looped(uint8_t before, uint8_t after, int bit, int sample, int channel) {
    if (falling(before, after, bit)) sample_start(channel, sample, 1);
    if (rising(before, after, bit)) sample_stop(channel);
}
}  // namespace

uint32_t depthch_input_port_1_r(uint32_t) {
    return (read_input_port(1) & 0xFE) | ((static_cast<uint32_t>(current_scanline()) >> 6) & 1);
}

void depthch_sound_w(uint32_t, uint32_t data) {
    const uint8_t before = depthch_port, after = static_cast<uint8_t>(data);
    for (int bit = 0; bit < 3; bit++)
        if (rising(before, after, bit)) sample_start(bit, bit, 0);
    // Bit 3 is a level, unlike the one-shots on bits 0-2: its sample loops from the rise until the
    // fall.
    if (rising(before, after, 3)) sample_start(3, 3, 1);
    if (falling(before, after, 3)) sample_stop(3);
    depthch_port = after;
}

void invinco_sound_w(uint32_t, uint32_t data) {
    const uint8_t before = invinco_port, after = static_cast<uint8_t>(data);
    for (int bit = 2; bit < 8; bit++)
        if (falling(before, after, bit)) sample_start(bit - 2, bit - 2, 0);
    invinco_port = after;
}

void carnival_sound_port1_w(uint32_t, uint32_t data) {
    const uint8_t before = carnival_port1, after = static_cast<uint8_t>(data);
    if (falling(before, after, 0)) sample_start(9, 9, 0);
    if (falling(before, after, 1)) sample_start(3, 3, 0);
    // This sample is not looped, yet raising the bit again cuts it short.
    if (rising(before, after, 1)) sample_stop(3);
    looped(before, after, 2, 4, 4);
    looped(before, after, 3, 5, 5);
    looped(before, after, 4, 6, 6);
    if (falling(before, after, 5)) sample_start(7, 7, 0);
    if (falling(before, after, 6)) sample_start(1, 1, 0);
    if (falling(before, after, 7)) sample_start(2, 2, 0);
    carnival_port1 = after;
}

void carnival_sound_port2_w(uint32_t, uint32_t data) {
    const uint8_t before = carnival_port2, after = static_cast<uint8_t>(data);
    if (falling(before, after, 2)) sample_start(0, 0, 0);
    if (falling(before, after, 5)) sample_start(8, 8, 0);
    // Resets CPU 1 on the rise of bit 4 only, so holding the bit high does not reset it again.
    if (rising(before, after, 4)) drive_reset_line(1, LINE_PULSE);
    carnival_port2 = after;
}

// Returns the inverse of bit 3 of the last port 2 write.
uint32_t carnival_music_t1_r(uint32_t) { return (carnival_port2 & 0x08) ? 0 : 1; }

void carnival_music_port1_w(uint32_t, uint32_t data) { music_data = static_cast<uint8_t>(data); }

void carnival_music_port2_w(uint32_t, uint32_t data) {
    const uint8_t high = static_cast<uint8_t>(data & 0xC0);
    // Only a change of the top two bits acts, so the data byte must be in place beforehand.
    // Sending two bytes of the same kind needs another value of these bits in between.
    if (high == music_port2_high) return;
    music_port2_high = high;
    // 0x40 writes the held byte as register data and 0xC0 as the register address; 0x00 and 0x80
    // are only remembered.
    if (high == 0x40) AY8910_data_0_w(0, music_data);
    if (high == 0xC0) AY8910_address_0_w(0, music_data);
}

void pulsar_sound_port1_w(uint32_t, uint32_t data) {
    const uint8_t before = pulsar_port1, after = static_cast<uint8_t>(data);
    for (int bit = 0; bit < 7; bit++)
        if (falling(before, after, bit)) sample_start(bit, bit, 0);
    pulsar_port1 = after;
}

void pulsar_sound_port2_w(uint32_t, uint32_t data) {
    const uint8_t before = pulsar_port2, after = static_cast<uint8_t>(data);
    if (falling(before, after, 0)) sample_start(7, 7, 0);
    // Sample 8 plays on channel 0, which bit 0 of port 1 also uses, so the stop below acts on
    // whatever that channel is playing.
    if (falling(before, after, 1)) sample_start(0, 8, 0);
    if (rising(before, after, 1)) sample_stop(0);
    if (falling(before, after, 2)) sample_start(9, 9, 0);
    looped(before, after, 3, 10, 10);
    looped(before, after, 4, 11, 11);
    pulsar_port2 = after;
}

void vicdual_sound_reset_state() {
    depthch_port = invinco_port = carnival_port1 = carnival_port2 = pulsar_port1 = pulsar_port2 = 0;
    music_data = music_port2_high = 0;
}
