// MC6845 CRT controller register file.
//
// Covers the register writes with the chip's field widths, the 14-bit
// addresses split over register pairs, and read-back. Leaves out all timing:
// no raster counter, sync or cursor is produced.
#include "boardvideo/mc6845.h"

#include "core/cpuintrf.h"
#include "core/errorlog.h"

Mc6845Registers mc6845{};

namespace {

// Stored bits of registers 0-11.
constexpr uint32_t REG_MASK[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x1F, 0x7F, 0x7F, 0xFF, 0x1F, 0x7F, 0x1F};

uint32_t* address_of(uint32_t index) {
    switch (index) {
        case 12: case 13: return &mc6845.start_address;
        case 14: case 15: return &mc6845.cursor_address;
        case 16: case 17: return &mc6845.lightpen_address;
        default: return nullptr;
    }
}

}  // namespace

void MC6845_register_index_w(uint32_t, uint32_t data) { mc6845.index = data & 0x1F; }

void MC6845_register_value_w(uint32_t, uint32_t data) {
    logerror("CRT #0 PC %04x: WRITE reg 0x%02x data 0x%02x\n", active_cpu_pc(), mc6845.index, data);
    const uint32_t i = mc6845.index;
    if (i < 12) {
        mc6845.reg[i] = data & REG_MASK[i];
        return;
    }
    uint32_t* address = address_of(i);
    if (!address) return;
    if (i % 2 == 0) {
        *address = ((data & 0x3F) << 8) | (*address & 0xFF);
        if (i == 12) mc6845.reg12_bit6 = data & 0x40;
    } else {
        *address = (*address & 0xFF00) | (data & 0xFF);
    }
}

uint32_t MC6845_register_value_r(uint32_t) {
    const uint32_t i = mc6845.index;
    if (i < 12) return mc6845.reg[i];
    const uint32_t* address = address_of(i);
    if (!address) return 0;
    return i % 2 == 0 ? (*address >> 8) & 0x3F : *address & 0xFF;
}

void MC6845_reset_for_test() { mc6845 = Mc6845Registers{}; }
