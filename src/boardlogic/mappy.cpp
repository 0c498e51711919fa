#include "boardlogic/mappy.h"

#include "boardlogic/namcoio.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"

uint8_t* mappy_sharedram = nullptr;
uint8_t* mappy_customio_1 = nullptr;
uint8_t* mappy_customio_2 = nullptr;
NamcoModeState mappy_io;
uint8_t mappy_cpu0_irq_enabled = 0, mappy_cpu1_irq_enabled = 0;

uint32_t mappy_shared_ram_r(uint32_t offset) { return mappy_sharedram ? mappy_sharedram[offset] : 0xFF; }

// The sound CPU's wait loop reads 0 here until the main CPU posts work: it
// sleeps until its next interrupt instead.
uint32_t mappy_sound_shared_ram_r(uint32_t offset) {
    const uint32_t v = mappy_shared_ram_r(offset);
    if (offset == 0xCA && v == 0) suspend_active_cpu_until_interrupt();
    return v;
}

uint32_t digdug2_sound_shared_ram_r(uint32_t offset) {
    const uint32_t v = mappy_shared_ram_r(offset);
    if (offset == 0x61 && v == 0 && active_cpu >= 0 && active_cpu_pc() == 0xE383)
        suspend_active_cpu_until_interrupt();
    return v;
}

void mappy_sound_shared_ram_w(uint32_t offset, uint32_t data) {
    if (mappy_sharedram) mappy_sharedram[offset] = static_cast<uint8_t>(data);
}

namespace {

// The diagnostic line of a chip read: Mappy and Motos name the chip, mode and
// offset; Tower of Druaga also the reading CPU's PC. Dig Dug II writes none.
enum class ReadLog { None, Plain, WithPc };

uint32_t chip_read(NamcoModeReader reader, const uint8_t* regs, uint32_t offset, int chip, ReadLog log) {
    offset &= 0x0F;
    if (log != ReadLog::None && regs) {
        const int mode = regs[8];
        const int n = static_cast<int>(offset);
        if (log == ReadLog::WithPc) {
            const uint32_t pc = namco_io_writer_pc();
            if (chip == 1) logerror("%04x: I/O read 1: mode %d offset %d\n", pc, mode, n);
            else logerror("%04x: I/O read 2: mode %d, offset %d\n", pc, mode, n);
        } else if (chip == 1) {
            logerror("I/O read 1: mode %d offset %d\n", mode, n);
        } else {
            logerror("I/O read 2: mode %d, offset %d\n", mode, n);
        }
    }
    return namco_mode_board_read(reader, mappy_io, regs, offset);
}

}  // namespace

#define MAPPY_CHIP(name, chips, n, regs, log) \
    uint32_t name(uint32_t offset) { return chip_read(chips.io[n], regs, offset, n + 1, ReadLog::log); }
MAPPY_CHIP(mappy_chip1_r, NAMCO_MODE_MAPPY, 0, mappy_customio_1, Plain)
MAPPY_CHIP(mappy_chip2_r, NAMCO_MODE_MAPPY, 1, mappy_customio_2, Plain)
MAPPY_CHIP(digdug2_chip1_r, NAMCO_MODE_DIGDUG2, 0, mappy_customio_1, None)
MAPPY_CHIP(digdug2_chip2_r, NAMCO_MODE_DIGDUG2, 1, mappy_customio_2, None)
MAPPY_CHIP(motos_chip1_r, NAMCO_MODE_MOTOS, 0, mappy_customio_1, Plain)
MAPPY_CHIP(motos_chip2_r, NAMCO_MODE_MOTOS, 1, mappy_customio_2, Plain)
MAPPY_CHIP(todruaga_chip1_r, NAMCO_MODE_TODRUAGA, 0, mappy_customio_1, WithPc)
MAPPY_CHIP(todruaga_chip2_r, NAMCO_MODE_TODRUAGA, 1, mappy_customio_2, WithPc)
#undef MAPPY_CHIP

void mappy_io_off_w(uint32_t, uint32_t) {
    mappy_io.io_on[0] = mappy_io.io_on[1] = false;
    drive_reset_line(1, LINE_PULSE);
}
void mappy_io_on_w(uint32_t, uint32_t) { mappy_io.io_on[0] = mappy_io.io_on[1] = true; }

void mappy_cpu0_irq_enable_w(uint32_t offset, uint32_t) { mappy_cpu0_irq_enabled = offset & 1; }
void mappy_cpu1_irq_enable_w(uint32_t offset, uint32_t) { mappy_cpu1_irq_enabled = offset & 1; }
void mappy_cpu1_halt_w(uint32_t offset, uint32_t) { drive_halt_line(1, (offset & 1) ? LINE_CLEAR : LINE_ASSERT); }
int32_t mappy_cpu0_interrupt() { return mappy_cpu0_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t mappy_cpu1_interrupt() { return mappy_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }

// A reset clears the coin count only: the coin and start bits last seen stay,
// so a coin held across the reset is not counted again.
void mappy_machine_start() {
    mappy_io.coins = 0;
    mappy_cpu0_irq_enabled = mappy_cpu1_irq_enabled = 0;
}
void motos_machine_start() { mappy_io.coins = 0; }

void mappy_reset_kept_state() {
    mappy_io = NamcoModeState{};
    mappy_cpu0_irq_enabled = mappy_cpu1_irq_enabled = 0;
}
