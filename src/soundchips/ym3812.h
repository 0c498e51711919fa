// YM3812 and YM3526 (OPL): the board-facing side, up to two chips per
// machine. The core option opl_emulated chooses the path at start: emulated
// chips of the OPL engine rendering mono streams, or the plain path that keeps
// only the timers, status and interrupt and hands the register writes to the
// platform's FM hooks (frequencies rescaled to a 3579545 Hz chip).
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_3812 = 2;

// The configuration record of the "YM-3812" and "YM-3526" slots (and of the
// "YM-2413", which runs on YM3812 chip 0).
struct YM3812Config {
    int32_t num;    // chips, 1 to 2
    int32_t clock;  // Hz
    int32_t level[MAX_3812];                       // mixer level word per chip
    void (*irq_handler[MAX_3812])(int32_t level);  // 1 raise, 0 drop; null = none
};

// Sound-chip table operations.
int32_t YM3812_start(const SoundSlot* slot);
void YM3812_stop();

// Memory handlers of chips 0 and 1.
void YM3812_address_0_w(uint32_t offset, uint32_t data);
void YM3812_address_1_w(uint32_t offset, uint32_t data);
void YM3812_data_0_w(uint32_t offset, uint32_t data);
void YM3812_data_1_w(uint32_t offset, uint32_t data);
uint32_t YM3812_status_0_r(uint32_t offset);
uint32_t YM3812_status_1_r(uint32_t offset);
uint32_t YM3812_read_port_0_r(uint32_t offset);
uint32_t YM3812_read_port_1_r(uint32_t offset);
// Chip 0: register 4 = 0x80 (IRQ reset).
void YM3812_clear_irq_flags();
