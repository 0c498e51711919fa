// Crazy Climber sample player: 4-bit samples packed two to a byte in the
// sound ROM, played once from a start the game selects through the AY's
// port A, at a rate and volume of its own.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig cclimber_custom_interface;

int32_t cclimber_sample_start(const SoundSlot* slot);
void cclimber_sample_stop();

void cclimber_sample_select_w(uint32_t offset, uint32_t data);
void cclimber_sample_rate_w(uint32_t offset, uint32_t data);
void cclimber_sample_volume_w(uint32_t offset, uint32_t data);
void cclimber_sample_trigger_w(uint32_t offset, uint32_t data);

// Decodes from byte `start` of the sound ROM until a 0x70 byte or the end:
// two signed samples a byte, high nibble first, scaled by the volume (0-31).
// Returns the number of samples written to `out` (at most `capacity`).
int32_t cclimber_decode_sample(const uint8_t* rom, int32_t rom_size, int32_t start, int32_t volume, int8_t* out,
                               int32_t capacity);

extern int32_t cclimber_sample_num;
extern int32_t cclimber_sample_freq;
extern int32_t cclimber_sample_vol;
extern int32_t cclimber_sample_channel;
