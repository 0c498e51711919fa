// Harris HC55516 CVSD speech decoder: the sound CPU presents one data bit and
// clocks it in; each rising clock edge moves a leaky integrator up or down by
// a step that grows while the bits repeat and shrinks otherwise. Up to four
// chips, one mono stream each; between edges the output ramps to the newest
// value.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_HC55516 = 4;

struct HC55516Config {
    int32_t num;  // chips, 1 to 4
    int32_t level[MAX_HC55516];  // only bits 0-7 (the volume) are used
};

// The decoder of one clock edge, for the chip and for board code that runs
// its own CVSD stream.
struct CvsdDecoder {
    uint8_t shiftreg = 0;     // the last three bits clocked in
    double filter = 0.0;      // the step size
    double integrator = 0.0;
};
// Clocks `bit` into the decoder and returns the new output target.
int16_t hc55516_edge_step(CvsdDecoder& d, int32_t bit);

// Sound-chip table operation.
int32_t HC55516_start(const SoundSlot* slot);

// Write handlers; the offset is the chip number.
void HC55516_digit_w(uint32_t chip, uint32_t data);
void HC55516_clock_w(uint32_t chip, uint32_t state);
void HC55516_clock_clear_w(uint32_t chip, uint32_t data);
void HC55516_clock_set_w(uint32_t chip, uint32_t data);
void HC55516_digit_clock_clear_w(uint32_t chip, uint32_t data);

// Stream callback.
void HC55516_stream_update(int32_t chip, int16_t* buffer, int32_t length);
