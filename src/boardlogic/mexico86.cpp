// Board logic of the Kick and Run boards: see the header.
#include "boardlogic/mexico86.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/ui_services.h"

uint8_t* mexico86_sharedram = nullptr;
uint8_t* mexico86_protection_ram = nullptr;
uint8_t mexico86_charbank = 0;

namespace {

uint8_t port_a_out = 0, port_a_in = 0, ddr_a = 0;
uint8_t port_b_out = 0, port_b_in = 0, ddr_b = 0;
uint8_t data_latch = 0, mcu_address = 0;

}  // namespace

void mexico86_reset_state() {
    mexico86_charbank = 0;
    port_a_out = port_a_in = ddr_a = port_b_out = port_b_in = ddr_b = data_latch = mcu_address = 0;
}

// Offsets from 0x2800 up read 0xFF, as does a read while the RAM pointer is null; the write below
// is dropped under the same test.
uint32_t mexico86_sharedram_r(uint32_t offset) {
    return mexico86_sharedram && offset < 0x2800 ? mexico86_sharedram[offset] : 0xFF;
}
void mexico86_sharedram_w(uint32_t offset, uint32_t data) {
    if (mexico86_sharedram && offset < 0x2800) mexico86_sharedram[offset] = static_cast<uint8_t>(data);
}

// Bits 0-2 pick the 16 KB program page and bit 5 the character bank: 0x23 maps 0x10000 + 3 *
// 0x4000 = 0x1C000 and sets mexico86_charbank to 1.
void mexico86_bankswitch_w(uint32_t, uint32_t data) {
    const uint32_t bank = data & 7;
    mexico86_charbank = (data >> 5) & 1;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const uint32_t at = 0x10000 + bank * 0x4000;
    if (rom && at + 0x4000 <= static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1))) {
        set_memory_bank(1, rom + at);
        return;
    }
    if (bank > 5) ui_message_printf("Switching to invalid bank!");
    // Empty ROM sockets (bank values 6 and 7) show the 0xFF page.
    logerror("mexico86: bank %u lies past the program ROM\n", bank);
    set_memory_bank(1, memory_ff_page(0x4000));
}

// Both reset bits are active low: a clear bit holds its CPU in reset, a set bit lets it run.
void mexico86_reset_w(uint32_t, uint32_t data) {
    drive_reset_line(1, (data & 4) ? LINE_CLEAR : LINE_ASSERT);
    drive_reset_line(2, (data & 2) ? LINE_CLEAR : LINE_ASSERT);
}

int32_t mexico86_mcu_interrupt() {
    drive_irq_line(2, 0, interrupt_loop_index() == 0 ? LINE_ASSERT : LINE_CLEAR);
    return 0;
}

// Pins whose direction bit is set read the output latch, the others the input latch: ddr 0x0F, out
// 0x35 and in 0xA2 give 0xA5.
uint32_t mexico86_68705_portA_r(uint32_t) { return (port_a_out & ddr_a) | (port_a_in & ~ddr_a & 0xFF); }
void mexico86_68705_portA_w(uint32_t, uint32_t data) { port_a_out = static_cast<uint8_t>(data); }
uint32_t mexico86_68705_portB_r(uint32_t) { return (port_b_out & ddr_b) | (port_b_in & ~ddr_b & 0xFF); }
void mexico86_68705_ddrA_w(uint32_t, uint32_t data) { ddr_a = static_cast<uint8_t>(data); }
void mexico86_68705_ddrB_w(uint32_t, uint32_t data) { ddr_b = static_cast<uint8_t>(data); }

void mexico86_68705_portB_w(uint32_t, uint32_t data) {
    const uint8_t old = port_b_out, now = static_cast<uint8_t>(data);
    // Edges count only on pins that ddr_b makes outputs.
    auto falling = [&](uint8_t bit) { return (ddr_b & bit) && (old & bit) && !(now & bit); };
    auto rising = [&](uint8_t bit) { return (ddr_b & bit) && !(old & bit) && (now & bit); };
    if (falling(0x01)) port_a_in = data_latch;
    // Latched before bit 3 is examined, so a write that raises bit 1 and drops bit 3 transfers at
    // the new address. Bit 0 is handled earlier still and takes the data latch as it was before
    // that transfer.
    if (rising(0x02)) mcu_address = port_a_out;
    if (falling(0x08) && mexico86_protection_ram) {
        // Bit 4 low stores port A; high, it fills the data latch, from the RAM if bit 2 is high,
        // else from input port 1 or 2 by address bit 0.
        if (!(now & 0x10))
            mexico86_protection_ram[mcu_address] = port_a_out;
        else if (now & 0x04)
            data_latch = mexico86_protection_ram[mcu_address];
        else
            data_latch = static_cast<uint8_t>(read_input_port((mcu_address & 1) + 1));
    }
    if (rising(0x20)) {
        // The vector is byte 0 of the protection RAM and is stored before the pulse, so that the
        // interrupt finds it.
        store_irq_line_vector(0, 0, mexico86_protection_ram ? mexico86_protection_ram[0] : 0xFF);
        drive_irq_line(0, 0, LINE_PULSE);
    }
    if (falling(0x40)) logerror("%04x: 68705 unknown port B bit %02x\n", active_cpu_pc(), 0x40);
    if (falling(0x80)) logerror("%04x: 68705 unknown port B bit %02x\n", active_cpu_pc(), 0x80);
    port_b_out = now;
}
