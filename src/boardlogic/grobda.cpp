/*
 * Joins the board's main and sound CPUs, which exchange data through two RAM blocks, and reads the
 * two I/O chips through the common mode code over one shared state. Two enable flags decide
 * whether each CPU's interrupt generator asks for an IRQ or for nothing. The enable and halt
 * writes carry their value in address bit 0.
 */
#include "boardlogic/grobda.h"

#include "core/cpuint.h"
#include "core/dac.h"
#include "video/generic.h"

uint8_t* grobda_sharedram1 = nullptr;
uint8_t* grobda_sharedram2 = nullptr;
uint8_t* grobda_customio_1 = nullptr;
uint8_t* grobda_customio_2 = nullptr;
NamcoModeState grobda_io;
uint8_t grobda_cpu0_irq_enabled = 1, grobda_cpu1_irq_enabled = 1;

// While the block pointer is null, reads give 0xFF and writes are dropped.
uint32_t grobda_shared_ram1_r(uint32_t offset) { return grobda_sharedram1 ? grobda_sharedram1[offset] : 0xFF; }
void grobda_shared_ram1_w(uint32_t offset, uint32_t data) {
    if (grobda_sharedram1) grobda_sharedram1[offset] = static_cast<uint8_t>(data);
}
uint32_t grobda_shared_ram2_r(uint32_t offset) { return grobda_sharedram2 ? grobda_sharedram2[offset] : 0xFF; }
void grobda_shared_ram2_w(uint32_t offset, uint32_t data) {
    if (grobda_sharedram2) grobda_sharedram2[offset] = static_cast<uint8_t>(data);
}

uint32_t grobda_chip1_r(uint32_t offset) {
    return namco_mode_board_read(NAMCO_MODE_GROBDA.io[0], grobda_io, grobda_customio_1, offset);
}
uint32_t grobda_chip2_r(uint32_t offset) {
    return namco_mode_board_read(NAMCO_MODE_GROBDA.io[1], grobda_io, grobda_customio_2, offset);
}

void grobda_cpu0_irq_enable_w(uint32_t offset, uint32_t) { grobda_cpu0_irq_enabled = offset & 1; }
void grobda_cpu1_irq_enable_w(uint32_t offset, uint32_t) { grobda_cpu1_irq_enabled = offset & 1; }
// An even offset halts the sound CPU and an odd one lets it run; the data byte plays no part.
void grobda_cpu1_halt_w(uint32_t offset, uint32_t) { drive_halt_line(1, (offset & 1) ? LINE_CLEAR : LINE_ASSERT); }
int32_t grobda_cpu0_interrupt() { return grobda_cpu0_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t grobda_cpu1_interrupt() { return grobda_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }

void grobda_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, grobda_dac_level(data)); }

void grobda_machine_start() {
    namco_mode_start(grobda_io);
    grobda_cpu0_irq_enabled = grobda_cpu1_irq_enabled = 1;
    drive_halt_line(1, LINE_CLEAR);
}

// Leaves the halt line as it is, unlike the machine start, which also releases the sound CPU.
void grobda_reset_kept_state() {
    grobda_io = NamcoModeState{};
    grobda_cpu0_irq_enabled = grobda_cpu1_irq_enabled = 1;
}
