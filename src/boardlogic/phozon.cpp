/*
 * Connects the CPUs to two shared RAM blocks, to two I/O chips and to the halt and reset lines of
 * CPUs 1 and 2. Both chip readers work on the same phozon_io state, each with its own chip
 * description and register memory. phozon_machine_start prepares that state and releases both halt
 * lines, so a halt left by an earlier run does not carry over.
 */
#include "boardlogic/phozon.h"

#include "core/cpuint.h"

uint8_t* phozon_sharedram1 = nullptr;
uint8_t* phozon_sharedram2 = nullptr;
uint8_t* phozon_customio_1 = nullptr;
uint8_t* phozon_customio_2 = nullptr;
NamcoModeState phozon_io;

uint32_t phozon_shared_ram1_r(uint32_t offset) { return phozon_sharedram1 ? phozon_sharedram1[offset] : 0xFF; }
void phozon_shared_ram1_w(uint32_t offset, uint32_t data) {
    if (phozon_sharedram1) phozon_sharedram1[offset] = static_cast<uint8_t>(data);
}
uint32_t phozon_shared_ram2_r(uint32_t offset) { return phozon_sharedram2 ? phozon_sharedram2[offset] : 0xFF; }
void phozon_shared_ram2_w(uint32_t offset, uint32_t data) {
    if (phozon_sharedram2) phozon_sharedram2[offset] = static_cast<uint8_t>(data);
}
uint32_t phozon_chip1_r(uint32_t offset) {
    return namco_mode_board_read(NAMCO_MODE_PHOZON.io[0], phozon_io, phozon_customio_1, offset);
}
uint32_t phozon_chip2_r(uint32_t offset) {
    return namco_mode_board_read(NAMCO_MODE_PHOZON.io[1], phozon_io, phozon_customio_2, offset);
}
void phozon_sound_cpu_reset_w(uint32_t, uint32_t) { drive_reset_line(2, LINE_PULSE); }
// The address is the command and the data is ignored: an odd offset lets the CPU run, an even one
// halts it.
void phozon_sound_cpu_halt_w(uint32_t offset, uint32_t) {
    drive_halt_line(2, (offset & 1) ? LINE_CLEAR : LINE_ASSERT);
}
void phozon_cpu1_halt_w(uint32_t offset, uint32_t) { drive_halt_line(1, (offset & 1) ? LINE_CLEAR : LINE_ASSERT); }

void phozon_machine_start() {
    namco_mode_start(phozon_io);
    drive_halt_line(1, LINE_CLEAR);
    drive_halt_line(2, LINE_CLEAR);
}
void phozon_reset_kept_state() { phozon_io = NamcoModeState{}; }
