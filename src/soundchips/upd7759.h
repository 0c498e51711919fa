// NEC uPD7759 ADPCM speech player. Standard mode: the board latches a sample
// number and pulls the start pin low; the chip finds the sample through the
// table at the head of its ROM, plays it at the rate its header asks for and
// reads busy until it ends. Slave mode: the sound CPU feeds the ADPCM bytes
// through the start pin and the chip asks for each next byte through a
// callback. Up to two chips, one mono stream each at the chip's own rate
// (clock / 80).
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_UPD7759 = 2;

// Step-index change by 4-bit code: bit 3 is only the sign of the level's
// change, so both halves follow the size in bits 2-0 (also used by the tools
// that encode samples for the chip).
inline constexpr int32_t UPD7759_STEP_ADJUST[16] = {0, 1, 2, 3, 6, 7, 10, 15, 0, 1, 2, 3, 6, 7, 10, 15};

constexpr int32_t UPD7759_SLAVE_MODE = 0;
constexpr int32_t UPD7759_STANDARD_MODE = 1;

struct UPD7759Config {
    int32_t num;    // chips, 1 or 2
    int32_t clock;  // Hz; the chips run at clock / 80
    int32_t level[MAX_UPD7759];
    int32_t region[MAX_UPD7759];  // memory region code of each chip's sample ROM
    int32_t mode;                 // UPD7759_STANDARD_MODE or UPD7759_SLAVE_MODE, for all chips
    void (*drq_callback[MAX_UPD7759])(int32_t chip);  // slave mode: asks for the next byte
};

// Sound-chip table operations.
int32_t upd7759_start(const SoundSlot* slot);
void upd7759_stop();

// Chip operations (chip number first).
void upd7759_message_w(int32_t chip, int32_t data);
void upd7759_start_line_w(int32_t chip, int32_t data);
int32_t upd7759_busy_line_r(int32_t chip);
void upd7759_reset_line_w(int32_t chip, int32_t level);
int32_t upd7759_data_r(int32_t chip, int32_t offset);
uint32_t upd7759_0_data_r(uint32_t offset);
uint32_t upd7759_1_data_r(uint32_t offset);
// Chip 0 as memory handlers: the sample-number latch and the busy pin.
void upd7759_0_message_w(uint32_t offset, uint32_t data);
uint32_t upd7759_0_busy_r(uint32_t offset);

// Stream callback.
void upd7759_stream_update(int32_t chip, int16_t* buffer, int32_t length);
