/*
 * Connects three CPUs through one shared RAM, gates their interrupts and emulates the custom I/O
 * chip. A command write selects what later data reads return, and may also change the mode or
 * clear the credits. The mode persists across commands, so what a read under 0x71 yields depends
 * on the last 0xA1, 0xC1 or 0xE1. Coinage arrives as data bytes under command 0xC1 and feeds the
 * credit count made when the inputs are read.
 */
#include "boardlogic/digdug.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "video/generic.h"

uint8_t* digdug_sharedram = nullptr;
NamcoIoChip digdug_chip;
int32_t digdug_chip_mode = 0;
int32_t digdug_credits = 0;
NamcoCoinSlot digdug_coin_slot[2];
uint8_t digdug_cpu0_irq_enabled = 0, digdug_cpu1_irq_enabled = 0, digdug_cpu2_nmi_enabled = 0;

namespace {
// Four-way code of the active-low bits up, right, down, left (in that order of priority).
uint32_t direction4(uint32_t port) {
    // The first low bit wins, so diagonals collapse to one direction: with right and left both low
    // the result is 2. No direction gives 8.
    if (!(port & 1)) return 0;
    if (!(port & 2)) return 2;
    if (!(port & 4)) return 4;
    if (!(port & 8)) return 6;
    return 8;
}

uint32_t credits_read() {
    const uint32_t port = read_input_port(4);
    if (digdug_chip_mode) return port;
    // The inputs are active low, hence the inversions. Switch mode returned the raw port above and
    // leaves the credits untouched.
    const bool coin[2] = {!(port & 0x01), !(port & 0x02)};
    return namco_io_credits_read(digdug_credits, digdug_coin_slot, 2, coin, !(port & 0x10), !(port & 0x20));
}
}  // namespace

uint32_t digdug_shared_ram_r(uint32_t offset) { return digdug_sharedram ? digdug_sharedram[offset] : 0xFF; }

void digdug_shared_ram_w(uint32_t offset, uint32_t data) {
    // The first 0x400 bytes are video cells, which must be marked for redrawing.
    if (offset < 0x400 && video_dirty_cells) video_dirty_cells[offset] = 1;
    // CPU 1's idle loop: it waits here for its next interrupt.
    if (offset == 0x1B3D && data == 0 && active_cpu == 1 && active_cpu_pc() == 0x1DF1)
        suspend_active_cpu_until_interrupt();
    // Stored after the idle check, so the write that parks CPU 1 still reaches the RAM.
    if (digdug_sharedram) digdug_sharedram[offset] = static_cast<uint8_t>(data);
}

void digdug_cpu0_irq_enable_w(uint32_t, uint32_t data) { digdug_cpu0_irq_enabled = data & 1; }
void digdug_cpu1_irq_enable_w(uint32_t, uint32_t data) { digdug_cpu1_irq_enabled = data & 1; }
// Inverted compared with the two IRQ enables: bit 0 clear turns the NMI on.
void digdug_cpu2_nmi_enable_w(uint32_t, uint32_t data) { digdug_cpu2_nmi_enabled = !(data & 1); }

int32_t digdug_cpu0_interrupt() { return digdug_cpu0_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t digdug_cpu1_interrupt() { return digdug_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t digdug_cpu2_interrupt() { return digdug_cpu2_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

uint32_t digdug_io_command_r(uint32_t) { return static_cast<uint32_t>(digdug_chip.command); }

void digdug_io_command_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data != NAMCO_IO_STOP && data != 0x71) logerror("%04x: custom IO command %02x\n", namco_io_writer_pc(), data);
    switch (data) {
        case 0xA1: digdug_chip_mode = 1; break;
        case 0xB1: digdug_credits = 0; break;
        case 0xC1:
        case 0xE1: digdug_chip_mode = 0; break;
        default: break;
    }
    namco_io_command_w(digdug_chip, data, 0);
}

uint32_t digdug_io_data_r(uint32_t offset) {
    offset &= 0x0F;
    switch (digdug_chip.command) {
        case 0x71:
            if (offset == 0) return credits_read();
            if (offset == 1 || offset == 2) {
                const uint32_t port = read_input_port(offset == 1 ? 2 : 3);
                // Credit mode replaces the low nibble by the direction code: 0xFD (right) reads as
                // 0xF2, and 0xFF (idle) as 0xF8.
                return digdug_chip_mode ? port : (port & 0xF0) + direction4(port);
            }
            return 0xFF;
        case 0xB1: return offset <= 2 ? 0 : 0xFF;
        case 0xD2:
            if (offset <= 1) return read_input_port(static_cast<int32_t>(offset));
            return 0xFF;
        default: return 0xFF;
    }
}

void digdug_io_data_w(uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    data &= 0xFF;
    logerror("%04x: custom IO offset %02x data %02x\n", namco_io_writer_pc(), offset, data);
    namco_io_data_store(digdug_chip, offset, data);
    // The write of byte 8 applies the coinage, so bytes 2 to 5 must be stored before it. Low
    // nibbles 1 and 2 in bytes 2 and 3 give slot 0 two credits per coin.
    if (digdug_chip.command == 0xC1 && offset == 8) {
        const uint8_t* d = digdug_chip.data;
        digdug_coin_slot[0].coins_per_credit = d[2] & 0x0F;
        digdug_coin_slot[0].credits_per_coin = d[3] & 0x0F;
        digdug_coin_slot[1].coins_per_credit = d[4] & 0x0F;
        digdug_coin_slot[1].credits_per_coin = d[5] & 0x0F;
    }
}

// The chip mode and the coin slots are not reset here and carry over from the previous run;
// digdug_reset_kept_state clears them.
void digdug_machine_start() {
    digdug_credits = 0;
    namco_io_machine_start(digdug_chip);
    digdug_cpu0_irq_enabled = digdug_cpu1_irq_enabled = digdug_cpu2_nmi_enabled = 0;
    namco3z80_sub_cpus_reset_w(0, 0);
}

void digdug_reset_kept_state() {
    digdug_chip_mode = 0;
    digdug_credits = 0;
    digdug_coin_slot[0] = digdug_coin_slot[1] = NamcoCoinSlot{};
    digdug_chip = NamcoIoChip{};
}
