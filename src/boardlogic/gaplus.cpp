/*
 * Serves the shared RAM blocks, I/O chips, interrupt flags and reset of a three-CPU board. Chip
 * reads go through one common routine, which is given the chip description for the program
 * version, the common state in gaplus_io and that chip's own registers. The CPU 1 and CPU 2
 * interrupt routines consult flags that the program switches, while CPU 0 is interrupted
 * unconditionally.
 */
#include "boardlogic/gaplus.h"

#include "boardvideo/gaplus.h"
#include "core/cpuint.h"
#include "core/samples.h"

uint8_t* gaplus_sharedram1 = nullptr;
uint8_t* gaplus_sharedram2 = nullptr;
uint8_t* gaplus_customio[3] = {};
NamcoModeState gaplus_io;
uint8_t gaplus_cpu1_irq_enabled = 1, gaplus_cpu2_irq_enabled = 1;

uint32_t gaplus_shared_ram1_r(uint32_t offset) { return gaplus_sharedram1 ? gaplus_sharedram1[offset] : 0xFF; }
void gaplus_shared_ram1_w(uint32_t offset, uint32_t data) {
    // This one cell also drives the screen flip; the byte is still stored, so it reads back
    // normally.
    if (offset == 0x82C) gaplus_flip_w(data);
    if (gaplus_sharedram1) gaplus_sharedram1[offset] = static_cast<uint8_t>(data);
}
uint32_t gaplus_shared_ram2_r(uint32_t offset) { return gaplus_sharedram2 ? gaplus_sharedram2[offset] : 0xFF; }
void gaplus_shared_ram2_w(uint32_t offset, uint32_t data) {
    if (gaplus_sharedram2) gaplus_sharedram2[offset] = static_cast<uint8_t>(data);
}

// Defines one read handler for chip n. The version's table picks the chip's behaviour, while the
// registers and gaplus_io are the same for every version.
#define GAPLUS_CHIP(name, chips, n)                                                                    \
    uint32_t name(uint32_t offset) { return namco_mode_board_read(chips.io[n], gaplus_io, gaplus_customio[n], offset); }
GAPLUS_CHIP(gaplus_chip1_r, NAMCO_MODE_GAPLUS, 0)
GAPLUS_CHIP(gaplus_chip2_r, NAMCO_MODE_GAPLUS, 1)
GAPLUS_CHIP(gaplus_chip3_r, NAMCO_MODE_GAPLUS, 2)
GAPLUS_CHIP(gaplusa_chip1_r, NAMCO_MODE_GAPLUSA, 0)
GAPLUS_CHIP(gaplusa_chip2_r, NAMCO_MODE_GAPLUSA, 1)
GAPLUS_CHIP(galaga3_chip1_r, NAMCO_MODE_GALAGA3, 0)
GAPLUS_CHIP(galaga3_chip2_r, NAMCO_MODE_GALAGA3, 1)
GAPLUS_CHIP(galaga3_chip3_r, NAMCO_MODE_GALAGA3, 2)
#undef GAPLUS_CHIP

void gaplus_io3_w(uint32_t offset, uint32_t data) {
    if (!gaplus_customio[2]) return;
    // The chip's memory is viewed as its register structure, so the store and later reads work on
    // the same bytes.
    auto& regs = *reinterpret_cast<NamcoModeRegs*>(gaplus_customio[2]);
    if (gaplus_io3_store(regs, offset, data)) sample_start(0, 0, 0);
}

// Any write triggers this, whatever its offset or data. The pulse restarts both CPUs, and their
// interrupts are switched back on along with it.
void gaplus_reset_w(uint32_t, uint32_t) {
    gaplus_cpu1_irq_enabled = gaplus_cpu2_irq_enabled = 1;
    drive_reset_line(1, LINE_PULSE);
    drive_reset_line(2, LINE_PULSE);
    gaplus_io.credits = 0;
    gaplus_io.counter[0] = gaplus_io.counter[1] = 0;
}

// The address carries the flag and the data is ignored: an odd offset enables, an even one
// disables.
void gaplus_cpu1_irq_enable_w(uint32_t offset, uint32_t) { gaplus_cpu1_irq_enabled = offset & 1; }
void gaplus_cpu2_irq_on_w(uint32_t, uint32_t) { gaplus_cpu2_irq_enabled = 1; }
void gaplus_cpu2_irq_off_w(uint32_t, uint32_t) { gaplus_cpu2_irq_enabled = 0; }

// Advances the starfield once per interrupt, so its speed follows the interrupt rate.
int32_t gaplus_cpu0_interrupt() {
    gaplus_starfield_advance();
    return interrupt_gen_irq();
}
int32_t gaplus_cpu1_interrupt() { return gaplus_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t gaplus_cpu2_interrupt() { return gaplus_cpu2_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }

// Clears the credits and both counters but leaves the rest of gaplus_io, which only
// gaplus_reset_kept_state replaces as a whole.
void gaplus_machine_start() {
    gaplus_cpu1_irq_enabled = gaplus_cpu2_irq_enabled = 1;
    gaplus_io.credits = 0;
    gaplus_io.counter[0] = gaplus_io.counter[1] = 0;
}

void gaplus_reset_kept_state() {
    gaplus_io = NamcoModeState{};
    gaplus_cpu1_irq_enabled = gaplus_cpu2_irq_enabled = 1;
}
