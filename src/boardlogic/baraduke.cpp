// Baraduke and Metro-Cross board logic (see baraduke.h).
#include "boardlogic/baraduke.h"

#include <cstring>

#include "boardlogic/namco_mculink.h"
#include "boardlogic/skykid.h"
#include "core/romload.h"

uint8_t* baraduke_shared_ram = nullptr;

namespace {
int32_t counter = 0;
}  // namespace

// The MCU's rows start 0x140 into the window (the main CPU reads it as RAM).
uint32_t baraduke_mcu_shared_ram_r(uint32_t offset) { return namco_mculink_read(baraduke_shared_ram, offset); }
void baraduke_mcu_shared_ram_w(uint32_t offset, uint32_t data) {
    namco_mculink_write(baraduke_shared_ram, offset, data);
}

uint32_t baraduke_mcu_counter_r(uint32_t) {
    const uint32_t v = static_cast<uint32_t>(counter >> 4) & 0xFF;
    counter = static_cast<int32_t>((static_cast<uint32_t>(counter) + 1) & 0x7FFFFFFF);
    return v;
}

// Dip switch A comes first in the chain, then B.
uint32_t baraduke_input_r(uint32_t) { return namco_mcu_input_mux(namco_mcu_input_selected(), 0, 1); }

void metrocrs_init() {
    uint8_t* rom = memory_region_base(MEMREGION_GFX2);
    const int32_t length = memory_region_size(MEMREGION_GFX2);
    if (rom && length > 0x8000) std::memset(rom + 0x8000, 0xFF, static_cast<size_t>(length - 0x8000));
}

void baraduke_reset_for_tests() { counter = 0; }
