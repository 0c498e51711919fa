// VLM5030 LPC speech synthesizer: the board latches a phrase byte, pulses the
// start pin and polls the busy pin; the chip reads the phrase's address from
// the table at the start of its speech ROM and decodes 48-bit frames into a
// ten-stage lattice filter. A recording of the phrase in the game's sample
// set plays instead when there is one. One chip per machine; the stream runs
// at clock / 440 samples a second.
#pragma once
#include <cstdint>

struct SoundSlot;

struct VLM5030Config {
    int32_t clock;     // Hz
    int32_t level;     // mixer level word of the stream and the sample channel
    int32_t region;    // memory region of the speech ROM
    int32_t rom_size;  // bytes, a power of two; 0: the region's length
    int32_t reserved;  // not read
    const char** sample_names;  // null-terminated, or null
};

// Sound-chip table operations.
int32_t VLM5030_start(const SoundSlot* slot);
void VLM5030_stop();
void VLM5030_update();

void VLM5030_data_byte_w(uint32_t offset, uint32_t data);
void VLM5030_start_line_w(int32_t level);
void VLM5030_reset_line_w(int32_t level);
void VLM5030_vcu_line_w(int32_t level);
int32_t VLM5030_busy_line_r();
void VLM5030_catch_up();
// Banked speech ROMs: the window of address mask + 1 bytes at `rom` must lie
// inside the speech region, else the call is refused with a log line.
void VLM5030_set_rom(const uint8_t* rom);
int32_t VLM5030_sample_exists(int32_t n);

void VLM5030_stream_update(int32_t param, int16_t* buffer, int32_t length);
