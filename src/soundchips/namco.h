// Namco wavetable sound: up to eight voices, each playing a 32-sample 4-bit
// waveform at a 20-bit frequency with a 4-bit volume (System 1 voices can play
// white noise instead), summed into one mono stream or a left and a right
// stream and scaled through a mix table. Boards reach it through their
// register layout's write handler and, on some boards, a sound-enable handler.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int NAMCO_MAX_VOICES = 8;

// The configuration record a sound slot of type "Namco" names.
struct NamcoConfig {
    int32_t sample_rate;  // the generator's own output rate in Hz
    int32_t voices;       // 1 to 8
    int32_t level;        // mixer level word (stereo: bits 0-7 only)
    int32_t region;       // waveform PROM region code, or -1: namco_wave_ram_base
    int32_t stereo;       // 0 mono, non-zero left and right streams
};

// Filled by the write-map rows of the boards (the row's base pointer): the
// register bytes, and the waveform data of boards without a waveform PROM.
extern uint8_t* namco_register_base;
extern uint8_t* namco_wave_ram_base;

// Sound-chip table operations.
int32_t NAMCO_start(const SoundSlot* slot);
void NAMCO_stop();

// Stream callbacks: one mono output, or the left and right outputs.
void NAMCO_render_mono(int32_t param, int16_t* buffer, int32_t length);
void NAMCO_render_stereo(int32_t param, int16_t** buffers, int32_t length);

// Sound enable: by the data byte (Pac-Man, Pengo, Jr. Pac-Man), or by the
// address (two addresses: the first switches off, the second on).
void NAMCO_enable_by_data_w(uint32_t offset, uint32_t data);
void NAMCO_enable_by_address_w(uint32_t offset, uint32_t data);

// Register layouts.
void NAMCO_pacman_registers_w(uint32_t offset, uint32_t data);   // 3 voices, one nibble per register
void NAMCO_mappy_registers_w(uint32_t offset, uint32_t data);    // 8 bytes per voice
void NAMCO_polepos_registers_w(uint32_t offset, uint32_t data);  // Pole Position
void NAMCOS1_sound_registers_w(uint32_t offset, uint32_t data);  // System 1, 64 registers
uint32_t NAMCOS1_sound_registers_r(uint32_t offset);
void NAMCOS1_wave_ram_w(uint32_t offset, uint32_t data);
uint32_t NAMCOS1_wave_ram_r(uint32_t offset);
void NAMCO_snk_wave_w(uint32_t offset, uint32_t data);           // one voice, SNK boards
// The SNK divisor is kept from one game to the next; this puts back the
// program start's 255 (for tests).
void NAMCO_snk_divisor_reset();
