// TIA sound: the two audio channels of the TIA video/sound chip (a 5-bit
// frequency divider, a 4-bit distortion control and a 4-bit volume each),
// one generator rendered into a frame buffer and fed to one mixer channel.
#pragma once
#include <cstdint>

struct SoundSlot;

// The configuration record a sound slot of type "TIA" names.
struct TIAConfig {
    int32_t clock;           // audio clock in Hz; the generator uses its low 16 bits
    int32_t level;           // mixer level word
    int32_t unused;
    int32_t reported_clock;  // what the table row's clock entry reports
};

constexpr int32_t TIA_BUFFER_SAMPLES = 8192;

// Sound-chip table operations.
int32_t TIA_start(const SoundSlot* slot);
void TIA_stop();
void TIA_update();

// The generator.
void TIA_init_generator(uint16_t clock, uint16_t rate);
void TIA_write_register(uint16_t address, uint8_t data);
void TIA_render(int16_t* buffer, uint16_t length);
void TIA_render_8bit(uint8_t* buffer, uint16_t length);
