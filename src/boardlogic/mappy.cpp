#include "boardlogic/mappy.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"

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

#define MAPPY_CHIP(name, chips, n, regs)                                                               \
    uint32_t name(uint32_t offset) { return namco_mode_board_read(chips.io[n], mappy_io, regs, offset); }
MAPPY_CHIP(mappy_chip1_r, NAMCO_MODE_MAPPY, 0, mappy_customio_1)
MAPPY_CHIP(mappy_chip2_r, NAMCO_MODE_MAPPY, 1, mappy_customio_2)
MAPPY_CHIP(digdug2_chip1_r, NAMCO_MODE_DIGDUG2, 0, mappy_customio_1)
MAPPY_CHIP(digdug2_chip2_r, NAMCO_MODE_DIGDUG2, 1, mappy_customio_2)
MAPPY_CHIP(motos_chip1_r, NAMCO_MODE_MOTOS, 0, mappy_customio_1)
MAPPY_CHIP(motos_chip2_r, NAMCO_MODE_MOTOS, 1, mappy_customio_2)
MAPPY_CHIP(todruaga_chip1_r, NAMCO_MODE_TODRUAGA, 0, mappy_customio_1)
MAPPY_CHIP(todruaga_chip2_r, NAMCO_MODE_TODRUAGA, 1, mappy_customio_2)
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

void mappy_machine_start() {
    namco_mode_start(mappy_io);
    mappy_cpu0_irq_enabled = mappy_cpu1_irq_enabled = 0;
}
void motos_machine_start() { namco_mode_start(mappy_io); }

void mappy_reset_kept_state() {
    mappy_io = NamcoModeState{};
    mappy_cpu0_irq_enabled = mappy_cpu1_irq_enabled = 0;
}
