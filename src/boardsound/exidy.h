// Sound of Exidy's 6502 boards: the Targ/Spectar/Side Track circuit the main
// CPU drives through two ports (a tone, a one-bit DAC, three sample
// channels), and the sound board of the later games: a 6502 with a 6532
// RIOT, an 8253 and a 6840 whose counters set six square-wave tones, linked
// to the main CPU by two cross-wired 6821 PIAs; Mouse Trap adds a Z80 that
// feeds an HC55516.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

// 1 for Targ and Side Track, 0 for Spectar (set by the game init).
extern int32_t targ_type;

// Targ tone state, kept for tests.
struct TargToneState {
    int32_t channel = -1;
    uint8_t index = 0, bank = 0, on = 0;
    uint8_t last_value = 0, last_port = 0, last_register = 0;
    int32_t frequency = 0, volume = 0;
};
extern TargToneState targ_tone;

int32_t targ_sound_start(const SoundSlot* slot);
void targ_sound_stop();
void targ_sound_w(uint32_t offset, uint32_t data);
extern const CustomConfig targ_custom_interface;

// The sound board's tone channels (0-2: the 8253's counters, 3-5: the
// 6840's timers), kept for tests.
struct ExidyToneChannel {
    int32_t channel = -1;
    int32_t frequency = 1000, volume = 0;
};
struct ExidySoundState {
    ExidyToneChannel tone[6];
    uint16_t count8253[3] = {};
    uint8_t toggle8253[3] = {};
    uint8_t cr[3] = {};  // CR1, CR2, CR3
    uint8_t msb = 0;
    uint16_t count6840[3] = {};
    uint8_t volume6840[3] = {};
    uint8_t sfx_control = 0;
    uint8_t riot_irq_flag = 0, riot_irq_enable = 0, riot_reg7 = 0;
    int32_t riot_divider = 1;
    int32_t riot_state = 0;  // 0 idle, 1 counting, 2 after time-out
};
extern ExidySoundState exidy_sound;
extern uint8_t exidy_riot_porta;

int32_t exidy_sound_start(const SoundSlot* slot);
void exidy_sound_stop();
extern const CustomConfig exidy_custom_interface;

uint32_t exidy_riot_r(uint32_t offset);
void exidy_riot_w(uint32_t offset, uint32_t data);
uint32_t exidy_8253_r(uint32_t offset);
void exidy_8253_w(uint32_t offset, uint32_t data);
uint32_t exidy_6840_r(uint32_t offset);
void exidy_6840_w(uint32_t offset, uint32_t data);
void exidy_sfx_w(uint32_t offset, uint32_t data);
uint32_t mtrap_cvsd_port_r(uint32_t port);
void mtrap_cvsd_port_w(uint32_t port, uint32_t data);

// The sound state back to program start (tests).
void exidy_sound_reset_for_test();
