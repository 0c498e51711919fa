// Cosmic Chasm sound: a Z80 with a CTC on its daisy chain, two AY-3-8910s,
// two latches each way with the 68000, and two one-bit outputs toggled by
// the CTC's channels 1 and 2, played as two streams.
#pragma once
#include <cstdint>

struct CustomConfig;
struct Z80DaisyChainEntry;

struct CchasmSound {
    uint8_t to_sound[2];  // main-to-sound latches 1 and 2
    uint8_t to_main[2];   // sound-to-main latches 1 and 2
    uint8_t third;        // written by the main CPU, never read
    uint8_t status;       // bit 7: latch 2 for the Z80; bit 6: latch 2 for the 68000
    int8_t level[2];
    uint8_t changed[2];
    int32_t channel[2];
};
extern CchasmSound cchasm_sound;

extern const CustomConfig cchasm_custom_interface;
extern const Z80DaisyChainEntry cchasm_daisy_chain[];

uint32_t cchasm_sound_io_r(uint32_t offset);
void cchasm_sound_io_w(uint32_t offset, uint32_t data);
void cchasm_ctc_interrupt(int32_t state);
void cchasm_ctc_timer1_w(uint32_t offset, uint32_t data);
void cchasm_ctc_timer2_w(uint32_t offset, uint32_t data);
void cchasm_stream_update(int32_t param, int16_t* buffer, int32_t length);
int32_t cchasm_sound_start(const struct SoundSlot* slot);
void cchasm_sound_update();

// Tests: latches, status and levels cleared.
void cchasm_sound_reset_state();
