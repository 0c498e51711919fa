// YM2151 four-operator FM synthesiser: eight channels of four operators, an
// LFO for amplitude and pitch modulation, two timers with an interrupt output
// and a two-bit control output, up to three chips per machine, each rendering
// a left and a right stream.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct SoundSlot;

constexpr int MAX_2151 = 3;

// The configuration record a sound slot of type "YM-2151" names. Level pair:
// the low 16 bits are the left stream's mixer level word, the high 16 bits
// the right stream's.
struct YM2151Config {
    int32_t num;    // chips, 1 to 3
    int32_t clock;  // Hz
    int32_t level_pair[MAX_2151];
    void (*irq_handler[MAX_2151])(int32_t level);  // 1 raise, 0 drop; null = none
    mem_write_handler port_write[MAX_2151];        // CT1/CT2 output (0, data >> 6); null = none
};

// Sound-chip table operations.
int32_t YM2151_start(const SoundSlot* slot);
// mode 1 emulates the chips; mode 0 keeps the record and fails.
int32_t YM2151_start_mode(const SoundSlot* slot, int32_t mode);
void YM2151_stop();
// Resets every chip (board code: the Williams sound board).
void YM2151_reset_all();

// Memory handlers of chips 0-2.
void YM2151_register_port_0_w(uint32_t offset, uint32_t data);
void YM2151_register_port_1_w(uint32_t offset, uint32_t data);
void YM2151_register_port_2_w(uint32_t offset, uint32_t data);
void YM2151_data_port_0_w(uint32_t offset, uint32_t data);
void YM2151_data_port_1_w(uint32_t offset, uint32_t data);
void YM2151_data_port_2_w(uint32_t offset, uint32_t data);
uint32_t YM2151_status_0_r(uint32_t offset);
uint32_t YM2151_status_1_r(uint32_t offset);
uint32_t YM2151_status_2_r(uint32_t offset);

// The synthesis engine.
// 0 success, 1 allocation failure, -1 when chips exist already.
int32_t opm_init(int32_t num, int32_t clock, int32_t rate);
void opm_shutdown();
void opm_reset_chip(int32_t n);
void opm_write_register(int32_t n, int32_t reg, int32_t data);
int32_t opm_read_status(int32_t n);
void opm_set_irq_handler(int32_t n, void (*handler)(int32_t level));
void opm_set_port_write_handler(int32_t n, mem_write_handler handler);
// Stream callback: chip n's left and right outputs.
void opm_render(int32_t n, int16_t** buffers, int32_t length);

// Read-only views for tests and tools.
struct OpmOperatorView {
    uint32_t phase;
    uint32_t phase_increment;
    int32_t detune_increment;
    int32_t state;    // 0 off, 1 release, 2 second decay, 3 first decay, 4 attack
    int32_t counter;  // attenuation, 0 loudest, 0x3FFFFFF silent
    int32_t key;
};
OpmOperatorView opm_operator_view(int32_t n, int32_t op);
// Entries of the shared tables (0 out of range).
int32_t opm_amplitude_entry(int32_t i);
int32_t opm_log_sine_entry(int32_t i);
