// TMS5220 linear-predictive speech synthesizer in Speak External mode: LPC
// frames streamed into a 16-byte FIFO, a ten-stage lattice filter excited by
// a chirp or noise, status and an interrupt line. One chip per machine; it
// generates clock / 80 samples a second, resampled into one mono stream.
#pragma once
#include <cstdint>

struct SoundSlot;

struct TMS5220Config {
    int32_t clock;  // Hz; the chip's sample rate is clock / 80
    int32_t level;  // mixer level word of the stream
    void (*irq_callback)(int32_t state);  // 1 asserted, 0 released; or null
};

// Sound-chip table operations.
int32_t TMS5220_start(const SoundSlot* slot);
void TMS5220_stop();
void TMS5220_update();

// Interface (each brings the stream up to date first).
void TMS5220_data_byte_w(uint32_t offset, uint32_t data);
uint32_t TMS5220_status_byte_r(uint32_t offset);
int32_t TMS5220_ready_line_r();
int32_t TMS5220_int_line_r();
void TMS5220_set_clock(int32_t clock);
void TMS5220_stream_update(int32_t param, int16_t* buffer, int32_t length);

// Chip core.
void TMS5220_reset_chip();
void TMS5220_set_irq_callback(void (*callback)(int32_t state));
void TMS5220_fifo_write(int32_t data);
int32_t TMS5220_status_read();
int32_t TMS5220_ready_read();
int32_t TMS5220_int_read();
// Produces n chip samples.
void TMS5220_process(int16_t* buffer, int32_t n);
// The filter's output stage: a lattice output as a 16-bit sample.
int16_t TMS5220_clip(int32_t u0);
// Read-only view for tests: reflection coefficient `k` (0 = K1 .. 9 = K10) at
// table index `index`, in 1.15 fixed point; 0 outside the tables.
int32_t TMS5220_coefficient(int32_t k, int32_t index);
// The talk status and the FIFO's byte count (for tests and boards).
int32_t TMS5220_talk_status();
int32_t TMS5220_fifo_count();
