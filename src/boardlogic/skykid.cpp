// Sky Kid and Dragon Buster board logic (see skykid.h).
#include "boardlogic/skykid.h"

#include "boardlogic/namco_mculink.h"
#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"

uint8_t* skykid_shared_ram = nullptr;

namespace {

// Non-zero: the vblank IRQ is off. The latch powers up off and keeps its
// state across games and resets.
uint32_t irq_disabled = 1;
int input_select = 0;

}  // namespace

int32_t skykid_interrupt() { return irq_disabled ? interrupt_gen_none() : interrupt_gen_irq(); }

// The address offset is the latch value: 0 (0x7000) enables, 0x800 disables.
void skykid_irq_ctrl_w(uint32_t offset, uint32_t) { irq_disabled = offset; }

void skykid_mcu_halt_w(uint32_t offset, uint32_t) {
    if (offset == 0) {
        drive_reset_line(1, LINE_PULSE);
        drive_halt_line(1, LINE_CLEAR);
    } else {
        drive_halt_line(1, LINE_ASSERT);
    }
}

void skykid_bank_w(uint32_t offset, uint32_t) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t at = 0x10000 + (offset == 0 ? 0x2000 : 0);
    if (rom && at + 0x2000 <= memory_region_size(MEMREGION_CPU1)) set_memory_bank(1, rom + at);
}

// The MCU's rows start 0x140 into the window (the main CPU reads it as RAM).
uint32_t skykid_mcu_shared_ram_r(uint32_t offset) { return namco_mculink_read(skykid_shared_ram, offset); }
void skykid_mcu_shared_ram_w(uint32_t offset, uint32_t data) {
    namco_mculink_write(skykid_shared_ram, offset, data);
}

uint32_t namco_mcu_input_mux(int select, int first, int second) {
    switch (select & 7) {
        case 4: return ~read_input_port(3) & 0xFF;
        case 5: return ~read_input_port(5) & 0xFF;
        case 6: return ~read_input_port(4) & 0xFF;
        case 7: return 0xFF;
        default: break;
    }
    const uint32_t chain =
        (read_input_port(first) & 0xFF) | (read_input_port(second) & 0xFF) << 8 | (read_input_port(2) & 0x0F) << 16;
    uint32_t v = 0;
    for (int k = 0; k < 5; k++) v |= ((chain >> (5 * select + k)) & 1) << (4 - k);
    return ~v & 0xFF;
}

void namco_mcu_input_select_w(uint32_t, uint32_t data) {
    if ((data & 0xF0) == 0x60) input_select = static_cast<int>(data & 7);
}
int namco_mcu_input_selected() { return input_select; }

// Dip switch B comes first in the chain, then A.
uint32_t skykid_input_r(uint32_t) { return namco_mcu_input_mux(input_select, 1, 0); }

void skykid_reset_for_tests() {
    irq_disabled = 1;
    input_select = 0;
}
