/*
 * Connects two CPUs through a shared RAM block and serves the reads of two I/O chips, which go
 * through namco_mode_board_read with one common mode state. The control writes ignore their data:
 * the low address bit is the switch, or the write itself is the trigger. Machine start closes both
 * interrupt enables, so a program must open them again.
 */
#include "boardlogic/superpac.h"

#include "core/cpuint.h"

uint8_t* superpac_sharedram = nullptr;
uint8_t* superpac_customio_1 = nullptr;
uint8_t* superpac_customio_2 = nullptr;
NamcoModeState superpac_io;
uint8_t superpac_cpu0_irq_enabled = 0, superpac_cpu1_irq_enabled = 0;

// Until the memory map sets the pointer, reads give 0xFF and writes are dropped.
uint32_t superpac_shared_ram_r(uint32_t offset) {
    return superpac_sharedram ? superpac_sharedram[offset] : 0xFF;
}
void superpac_shared_ram_w(uint32_t offset, uint32_t data) {
    if (superpac_sharedram) superpac_sharedram[offset] = static_cast<uint8_t>(data);
}

uint32_t superpac_chip1_r(uint32_t offset) {
    return namco_mode_board_read(NAMCO_MODE_SUPERPAC.io[0], superpac_io, superpac_customio_1, offset);
}
uint32_t superpac_chip2_r(uint32_t offset) {
    return namco_mode_board_read(NAMCO_MODE_SUPERPAC.io[1], superpac_io, superpac_customio_2, offset);
}

void superpac_reset_cpu1_w(uint32_t, uint32_t) { drive_reset_line(1, LINE_PULSE); }
void superpac_cpu0_irq_enable_w(uint32_t offset, uint32_t) { superpac_cpu0_irq_enabled = offset & 1; }
// An odd offset lets CPU 1 run, an even one halts it.
void superpac_cpu1_halt_w(uint32_t offset, uint32_t) {
    drive_halt_line(1, (offset & 1) ? LINE_CLEAR : LINE_ASSERT);
}
void pacnpal_cpu1_irq_enable_w(uint32_t offset, uint32_t) { superpac_cpu1_irq_enabled = offset & 1; }
int32_t pacnpal_cpu1_interrupt() {
    return superpac_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none();
}

void superpac_machine_start() {
    namco_mode_start(superpac_io);
    superpac_cpu0_irq_enabled = superpac_cpu1_irq_enabled = 0;
}

// Replaces the whole chip state, where machine start leaves that to namco_mode_start.
void superpac_reset_kept_state() {
    superpac_io = NamcoModeState{};
    superpac_cpu0_irq_enabled = superpac_cpu1_irq_enabled = 0;
}
