/*
 * Connects the CPUs to their shared RAM, gates their interrupts and plays the part of the custom
 * I/O chip. The command held in galaga_chip decides what later data reads and writes mean, so a
 * program has to write the command before its data. Coinage arrives as data bytes, and
 * credits_read uses it to turn coin and start switches into credits. The second and third CPUs are
 * held in reset from machine start until the program releases them.
 */
#include "boardlogic/galaga.h"

#include "boardvideo/galaga.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/samples.h"
#include "video/generic.h"

uint8_t* galaga_sharedram = nullptr;
uint8_t* galaga_starcontrol = nullptr;
NamcoIoChip galaga_chip;
int32_t galaga_chip_mode = 0;
int32_t galaga_credits = 0;
NamcoCoinSlot galaga_coinage;
uint8_t galaga_cpu0_irq_enabled = 0, galaga_cpu1_irq_enabled = 0, galaga_cpu2_nmi_enabled = 0;

namespace {
// Switch mode hands over the raw port. Credit mode passes the coin and start switches on, inverted
// because they read 0 when pressed.
uint32_t credits_read() {
    const uint32_t port = read_input_port(4);
    if (galaga_chip_mode) return port;
    const bool coin[1] = {(port & 0x70) != 0x70};  // any of the three coin bits
    return namco_io_credits_read(galaga_credits, &galaga_coinage, 1, coin, !(port & 0x04), !(port & 0x08));
}
}  // namespace

uint32_t galaga_shared_ram_r(uint32_t offset) { return galaga_sharedram ? galaga_sharedram[offset] : 0xFF; }

void galaga_shared_ram_w(uint32_t offset, uint32_t data) {
    // Both 1 KB halves below 0x800 belong to the same cells, so offsets 0x005 and 0x405 each mark
    // cell 5 for redrawing.
    if (offset < 0x800 && video_dirty_cells) video_dirty_cells[offset & 0x3FF] = 1;
    if (galaga_sharedram) galaga_sharedram[offset] = static_cast<uint8_t>(data);
}

void galaga_cpu0_irq_enable_w(uint32_t, uint32_t data) { galaga_cpu0_irq_enabled = data & 1; }
void galaga_cpu1_irq_enable_w(uint32_t, uint32_t data) { galaga_cpu1_irq_enabled = data & 1; }
// Inverted, unlike the two IRQ enables: writing 0 turns the NMI on.
void galaga_cpu2_nmi_enable_w(uint32_t, uint32_t data) { galaga_cpu2_nmi_enabled = !(data & 1); }

// Bit 0 set releases both CPUs and exactly 0 holds them. Other even values, such as 2, change
// nothing.
void galaga_sub_cpus_reset_w(uint32_t, uint32_t data) {
    int32_t state;
    if (data & 1) state = LINE_CLEAR;
    else if (data == 0) state = LINE_ASSERT;
    else return;
    drive_reset_line(1, state);
    drive_reset_line(2, state);
}

// The stars scroll on each call, even while the IRQ is disabled.
int32_t galaga_cpu0_interrupt() {
    galaga_stars_scroll();
    return galaga_cpu0_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none();
}
int32_t galaga_cpu1_interrupt() { return galaga_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t galaga_cpu2_interrupt() { return galaga_cpu2_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

uint32_t galaga_io_command_r(uint32_t) { return static_cast<uint32_t>(galaga_chip.command); }

void galaga_io_command_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data != NAMCO_IO_STOP && data != 0x71) logerror("%04x: custom IO command %02x\n", namco_io_writer_pc(), data);
    // 0xA1 selects switch mode; 0xE1 returns to credit mode and drops the credits.
    if (data == 0xA1) galaga_chip_mode = 1;
    if (data == 0xE1) {
        galaga_credits = 0;
        galaga_chip_mode = 0;
    }
    namco_io_command_w(galaga_chip, data, 0);
}

uint32_t galaga_io_data_r(uint32_t offset) {
    offset &= 0x0F;
    if (galaga_chip.command != 0x71) logerror("%04x: custom IO read offset %02x\n", namco_io_writer_pc(), offset);
    // Just these two commands have an answer; under others each offset reads 0xFF.
    if (galaga_chip.command != 0x71 && galaga_chip.command != 0xB1) return 0xFF;
    switch (offset) {
        case 0: return credits_read();
        case 1: return read_input_port(2);
        case 2: return read_input_port(3);
        default: return 0xFF;
    }
}

void galaga_io_data_w(uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    data &= 0xFF;
    logerror("%04x: custom IO offset %02x data %02x\n", namco_io_writer_pc(), offset, data);
    namco_io_data_store(galaga_chip, offset, data);
    if (galaga_chip.command == 0xA8 && offset == 3 && data == 0x20) sample_start(0, 0, 0);
    // The byte at offset 7 completes the coinage command. Bytes 1 and 2 are taken from the chip's
    // store, so they must have been written before it.
    if (galaga_chip.command == 0xE1 && offset == 7) {
        galaga_coinage.coins_per_credit = galaga_chip.data[1];
        galaga_coinage.credits_per_coin = galaga_chip.data[2];
    }
}

// Writing 0 to the reset latch holds both sub CPUs. Credits, mode, coinage and the interrupt
// enables are not reset here; galaga_reset_kept_state does that.
void galaga_machine_start() {
    namco_io_machine_start(galaga_chip);
    galaga_sub_cpus_reset_w(0, 0);
}

void galaga_reset_kept_state() {
    galaga_cpu0_irq_enabled = galaga_cpu1_irq_enabled = galaga_cpu2_nmi_enabled = 0;
    galaga_chip_mode = 0;
    galaga_credits = 0;
    galaga_coinage = NamcoCoinSlot{};
    galaga_chip = NamcoIoChip{};
}
