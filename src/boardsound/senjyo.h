// Senjyo and Star Force sound board: the sound Z80's PIO (the command from
// the main CPU arrives at its port A) and CTC, both in the Z80's daisy chain,
// and the "Tone" channel: a square wave of 16 samples looped at the rate of
// CTC channel 2, so that it sounds at that rate / 16.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;
struct Z80DaisyChainEntry;

extern const CustomConfig senjyo_tone_interface;
extern const Z80DaisyChainEntry senjyo_daisy_chain[];

extern int32_t senjyo_tone_channel;
extern int32_t senjyo_tone_frequency;  // Hz of the wave's samples; 1,000 when the program starts
extern int32_t senjyo_tone_volume;     // the channel volume last set (0-100)

void senjyo_pio_irq(int32_t state);
void senjyo_ctc_irq(int32_t state);

void senjyo_tone_volume_w(uint32_t offset, uint32_t data);
int32_t senjyo_tone_start(const SoundSlot* slot);
void senjyo_tone_stop();
void senjyo_tone_update();

// Test hook: the tone frequency and volume back to their start values.
void senjyo_tone_reset_state();
