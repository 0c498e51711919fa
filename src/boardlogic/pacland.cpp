// Pac-Land board logic (see pacland.h).
#include "boardlogic/pacland.h"

#include "boardlogic/namco_mculink.h"
#include "boardvideo/pacland.h"
#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"

uint8_t* pacland_shared_ram = nullptr;

// The MCU's rows start at the window's byte 0x140 (the main CPU maps its
// side as RAM).
uint32_t pacland_shared_ram_r(uint32_t offset) { return namco_mculink_read(pacland_shared_ram, offset); }
void pacland_shared_ram_w(uint32_t offset, uint32_t data) { namco_mculink_write(pacland_shared_ram, offset, data); }

// Bits 0-2: the 8 KB bank at 0x4000; bits 3-4: the palette bank.
void pacland_bank_w(uint32_t, uint32_t data) {
    uint8_t* cpu1 = memory_region_base(MEMREGION_CPU1);
    const int32_t at = 0x10000 + static_cast<int32_t>(data & 7) * 0x2000;
    if (cpu1 && at + 0x2000 <= memory_region_size(MEMREGION_CPU1)) set_memory_bank(1, cpu1 + at);
    pacland_palette_bank_set(static_cast<int>((data >> 3) & 3));
}

// 0x8000 lets the MCU run (from its reset vector when it was held); the
// rest of the row, 0x8800 on the board, holds it in reset.
void pacland_mcu_reset_w(uint32_t offset, uint32_t) { drive_reset_line(1, offset == 0 ? LINE_CLEAR : LINE_ASSERT); }

// The two dip switches as the MCU reads them: the high nibbles of A and B,
// then the low nibbles, inverted.
uint32_t pacland_dsw_high_r(uint32_t) {
    const uint32_t a = read_input_port(0), b = read_input_port(1);
    return ~((a & 0xF0) | ((b >> 4) & 0x0F)) & 0xFF;
}
uint32_t pacland_dsw_low_r(uint32_t) {
    const uint32_t a = read_input_port(0), b = read_input_port(1);
    return ~(((a << 4) & 0xFF) | (b & 0x0F)) & 0xFF;
}
