// Cyberball's sound-board sample player. The two-screen board's sound board
// has a 68000 that plays compressed effects from its program ROM (region
// 0x84) on command of the 6502; it is not emulated: six channels play the
// effect records of that program directly and mix into a stereo stream of
// 10,000 Hz. The 6502 reaches it through a command write, a response read
// and a status read.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

constexpr int32_t CYBERBAL_SOUND_RATE = 10000;
constexpr int32_t CYBERBAL_SOUND_CHANNELS = 6;

struct CyberbalSoundChannel {
    uint8_t active = 0;
    uint32_t start = 0;     // byte offsets into region 0x84
    uint32_t position = 0;
    uint32_t end = 0;
    uint16_t loops = 0;     // passes still to play
    int16_t volume = 0;     // attenuation, bits 5-9
    int16_t volume_step = 0;
    int16_t volume_target = 0;
    uint8_t priority = 0;
    uint8_t effect_id = 0;
    uint8_t output = 0;     // 16: left, other non-zero: right, 0: not mixed
    uint8_t chained = 0;
    int16_t samples[48] = {};
    uint8_t remaining = 0;  // decoded samples not yet mixed
};

struct CyberbalSoundState {
    CyberbalSoundChannel channel[CYBERBAL_SOUND_CHANNELS];
    uint8_t enabled = 0;
    uint8_t command = 0, command_pending = 0;
    uint8_t response = 0, response_pending = 0;
};
extern CyberbalSoundState cyberbal_sound_68k;

// The custom sound slot: start builds the level table and opens the stream
// (0 on success), stop frees the table.
int32_t cyberbal_sound_68k_start(const SoundSlot* slot);
void cyberbal_sound_68k_stop();
extern const CustomConfig cyberbal_sound_68k_interface;

// The board's machine start: command and response bytes and their flags
// cleared (the channels and the enabled flag keep their state).
void cyberbal_sound_68k_reset();
// Clears everything the player keeps between games (for tests).
void cyberbal_sound_68k_reset_for_test();

// 6502 side: command write (2800), response read (2C04), status read (2C06).
void cyberbal_sound_68k_w(uint32_t offset, uint32_t data);
uint32_t cyberbal_sound_68k_6502_r(uint32_t offset);
uint32_t cyberbal_sound_68k_stat_r(uint32_t offset);

// Mixes `length` samples of every channel into the two buffers.
void cyberbal_sound_68k_update(int16_t* left, int16_t* right, int32_t length);

// The level table: 64 rows of 16 signed 4-bit codes scaled by 4,096, each
// row 2^-1/4 of the one above (nullptr before start).
const int16_t* cyberbal_sound_68k_table();
