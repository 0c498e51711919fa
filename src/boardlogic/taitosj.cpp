/*
 * Lets the main Z80 switch its program bank, send sound commands, read graphics ROM through a
 * pointer in RAM and exchange bytes with a 68705 microcontroller. Both sides of that exchange
 * share taitosj_mcu: one byte each way, the flags zready and zaccept, and the 68705's address
 * latch. Flag changes during play go through zero-delay timers, while the 68705 drives everything
 * by pulling bits of port B low. Machine init must run first to put the flags in their idle state.
 */
#include "boardlogic/taitosj.h"

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"

uint8_t* taitosj_gfxpointer = nullptr;
uint8_t taitosj_collision_reg[4] = {};
int32_t taitosj_sndnmi_disable = 0;
TaitosjMcuLink taitosj_mcu;

namespace {

constexpr int32_t MCU_CPU = 2;

// The 68705 is CPU 2, so boards with two CPUs have none and its interrupt line is left alone.
bool has_mcu() { return total_cpu_count() > MCU_CPU; }

void zready_set(int32_t) { taitosj_mcu.zready = 1; }

// Makes a byte from the Z80 pending: zaccept stays 1 until the 68705 takes it through port B bit
// 1, which also clears the interrupt raised here.
void mcu_data_deliver(int32_t data) {
    taitosj_mcu.zaccept = 1;
    if (has_mcu()) drive_irq_line(MCU_CPU, 0, LINE_ASSERT);
    taitosj_mcu.from_z80 = static_cast<uint8_t>(data);
}

void mcu_accept_clear(int32_t) { taitosj_mcu.zaccept = 0; }

// A zready of 0 means a reply is waiting; the Z80's data read sets it back to 1. The byte travels
// as the timer parameter, so a later port A write cannot alter it.
void mcu_reply(int32_t data) {
    taitosj_mcu.to_z80 = static_cast<uint8_t>(data);
    taitosj_mcu.zready = 0;
}

// A main-CPU memory access made from the 68705.
template <typename Fn>
void on_main_memory(Fn fn) {
    // Memory calls act on the current context, so CPU 0's is selected for the access and the
    // 68705's restored after it.
    switch_memory_context(0);
    fn();
    switch_memory_context(MCU_CPU);
}

}  // namespace

void taitosj_reset_for_test() {
    taitosj_sndnmi_disable = 0;
    std::memset(taitosj_collision_reg, 0, sizeof taitosj_collision_reg);
    taitosj_mcu = TaitosjMcuLink{};
}

void taitosj_bankswitch_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const uint32_t at = (data & 0x80) ? 0x10000 : 0x6000;
    // If the region is too short for the chosen 8 KB, the bank keeps its previous mapping.
    if (rom && at + 0x2000 <= static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1))) set_memory_bank(1, rom + at);
}

void taitosj_machine_init() {
    taitosj_bankswitch_w(0, 0);
    taitosj_mcu.zready = 1;
    taitosj_mcu.zaccept = 0;
    if (has_mcu()) drive_irq_line(MCU_CPU, 0, LINE_CLEAR);
}

void taitosj_soundcommand_w(uint32_t, uint32_t data) {
    // The latch is written before the NMI so the sound CPU finds the new command. A command sent
    // while masked stays in the latch, and unmasking raises no NMI for it.
    write_sound_latch1_w(0, data);
    if (!taitosj_sndnmi_disable) raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

void taitosj_sndnmi_msk_w(uint32_t, uint32_t data) { taitosj_sndnmi_disable = static_cast<int32_t>(data & 1); }

uint32_t taitosj_gfxrom_r(uint32_t) {
    if (!taitosj_gfxpointer) return 0;
    const uint32_t p = taitosj_gfxpointer[0] | taitosj_gfxpointer[1] << 8;
    // The pointer advances on every read, even out of range. At 0x7FFF the ROM byte is returned
    // and 0x8000 stored; the next read returns 0, and 0xFFFF wraps to 0.
    const uint32_t next = (p + 1) & 0xFFFF;
    taitosj_gfxpointer[0] = static_cast<uint8_t>(next);
    taitosj_gfxpointer[1] = static_cast<uint8_t>(next >> 8);
    const uint8_t* rom = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    if (p >= 0x8000 || !rom || p >= static_cast<uint32_t>(size)) return 0;
    return rom[p];
}

uint32_t taitosj_collision_reg_r(uint32_t offset) { return offset < 4 ? taitosj_collision_reg[offset] : 0xFF; }

void taitosj_collision_reset_w(uint32_t, uint32_t) {
    std::memset(taitosj_collision_reg, 0, sizeof taitosj_collision_reg);
}

uint32_t taitosj_mcu_data_r(uint32_t) {
    timer_arm_once(TIME_NOW, 0, zready_set);
    return taitosj_mcu.to_z80;
}

void taitosj_mcu_data_w(uint32_t, uint32_t data) {
    timer_arm_once(TIME_NOW, static_cast<int32_t>(data & 0xFF), mcu_data_deliver);
}

uint32_t taitosj_mcu_status_r(uint32_t) {
    // Holding the polling CPU for 5 microseconds gives the 68705 time to answer.
    hold_active_cpu_for_time(TIME_IN_USEC(5));
    // The flags are inverted for the Z80: idle (zaccept 0, zready 1) reads 0xFD here but 0x02 on
    // the 68705's port C.
    return ~(taitosj_mcu.zaccept | taitosj_mcu.zready << 1) & 0xFF;
}

uint32_t taitosj_68705_portA_r(uint32_t) {
    logerror("%04x: 68705 port A read %02x\n", active_cpu_pc(), taitosj_mcu.port_a_in);
    return taitosj_mcu.port_a_in;
}

void taitosj_68705_portA_w(uint32_t, uint32_t data) {
    logerror("%04x: 68705 port A write %02x\n", active_cpu_pc(), data & 0xFF);
    taitosj_mcu.port_a_out = static_cast<uint8_t>(data);
}

uint32_t taitosj_68705_portB_r(uint32_t) { return 0xFF; }

// Each bit acts while it is 0, and several may act in one write, from low to high. With bits 4 and
// 6 both low, the byte is stored at the old address before the low address byte changes.
void taitosj_68705_portB_w(uint32_t, uint32_t data) {
    const uint32_t pc = active_cpu_pc();
    TaitosjMcuLink& m = taitosj_mcu;
    logerror("%04x: 68705 port B write %02x\n", pc, data & 0xFF);
    if (!(data & 0x01)) logerror("%04x: 68705  68INTRQ **NOT SUPPORTED**!\n", pc);
    if (!(data & 0x02)) {
        timer_arm_once(TIME_NOW, 0, mcu_accept_clear);
        if (has_mcu()) drive_irq_line(MCU_CPU, 0, LINE_CLEAR);
        m.port_a_in = m.from_z80;
        logerror("%04x: 68705 <- Z80 %02x\n", pc, m.port_a_in);
    }
    if (!(data & 0x04)) {
        logerror("%04x: 68705 -> Z80 %02x\n", pc, m.port_a_out);
        timer_arm_once(TIME_NOW, m.port_a_out, mcu_reply);
    }
    if (!(data & 0x10)) {
        logerror("%04x: 68705 write %02x to address %04x\n", pc, m.port_a_out, m.address);
        on_main_memory([&] { mem_write_byte_a16(m.address, m.port_a_out); });
        // Only the low byte advances, so 0x12FF is followed by 0x1200. Reads through bit 5 leave
        // the address as it is.
        m.address = static_cast<uint16_t>((m.address & 0xFF00) | ((m.address + 1) & 0xFF));
    }
    if (!(data & 0x20)) {
        on_main_memory([&] { m.port_a_in = static_cast<uint8_t>(mem_read_byte_a16(m.address)); });
        logerror("%04x: 68705 read %02x from address %04x\n", pc, m.port_a_in, m.address);
    }
    if (!(data & 0x40)) {
        m.address = static_cast<uint16_t>((m.address & 0xFF00) | m.port_a_out);
        logerror("%04x: 68705 address low %02x\n", pc, m.port_a_out);
    }
    if (!(data & 0x80)) {
        m.address = static_cast<uint16_t>((m.address & 0x00FF) | m.port_a_out << 8);
        logerror("%04x: 68705 address high %02x\n", pc, m.port_a_out);
    }
}

uint32_t taitosj_68705_portC_r(uint32_t) {
    const uint32_t v = taitosj_mcu.zaccept | taitosj_mcu.zready << 1;
    logerror("%04x: 68705 port C read %02x\n", active_cpu_pc(), v);
    return v;
}
