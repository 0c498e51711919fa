// The Video System boards' machine side.
#include "boardlogic/aerofgt.h"

#include <cstring>

#include "boardlogic/z80_bank_window.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"

// A sound command sets the pending flag, fills the latch and raises an NMI on CPU 1; the flag then
// stays 1 until the clear handler runs, and the read handler lets a program poll it. The other
// handlers switch the sound ROM bank, drive the sound CPU's IRQ line, and give bounds-checked
// access to work RAM and input ports.
int aerofgt_pending_command = 0;
uint8_t* aerofgt_work_ram = nullptr;
int32_t aerofgt_work_ram_size = 0;

namespace {
Z80BankArena sound_arena;
}  // namespace

void aerofgt_sound_command_w(uint32_t, uint32_t data) {
    // Flag and latch are set before the NMI is raised, so its routine finds both ready.
    aerofgt_pending_command = 1;
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

// The latch takes the word's high byte, so a write to the low byte alone
// latches 0.
void turbofrc_sound_command_w(uint32_t, uint32_t data) {
    aerofgt_pending_command = 1;
    write_sound_latch1_w(0, (data >> 8) & 0xFF);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

uint32_t aerofgt_pending_command_r(uint32_t) { return uint32_t(aerofgt_pending_command); }
void aerofgt_pending_command_clear_w(uint32_t, uint32_t) { aerofgt_pending_command = 0; }

void aerofgt_sound_bank_w(uint32_t, uint32_t data) {
    // Only the low two bits count, giving banks from 0x10000 to 0x28000; data 2 selects 0x20000.
    const int32_t offset = 0x10000 + int32_t(data & 3) * 0x8000;
    bool outside = false;
    uint8_t* base = z80_bank_window(sound_arena, memory_region_base(MEMREGION_CPU2),
                                    memory_region_size(MEMREGION_CPU2), offset, 0x8000, 0x8000, outside);
    if (outside) logerror("sound bank at %x lies past the ROM region: it reads as 0xFF\n", offset);
    set_memory_bank(1, base);
}

void aerofgt_sound_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

uint32_t aerofgt_work_ram_r(uint32_t offset) {
    offset &= ~1u;
    // The whole word must fit; otherwise, or with no RAM attached, reads give 0 and writes are
    // dropped.
    if (!aerofgt_work_ram || int32_t(offset + 2) > aerofgt_work_ram_size) return 0;
    uint16_t w;
    std::memcpy(&w, aerofgt_work_ram + offset, 2);
    return w;
}

void aerofgt_work_ram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!aerofgt_work_ram || int32_t(offset + 2) > aerofgt_work_ram_size) return;
    uint16_t w;
    std::memcpy(&w, aerofgt_work_ram + offset, 2);
    // The upper half of data marks the bits to keep: 0x1234 written with 0xFF000056 becomes
    // 0x1256.
    w = uint16_t((w & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(aerofgt_work_ram + offset, &w, 2);
}

// Byte offsets become port numbers, so offset 4 reads port 2.
uint32_t aerofgt_input0_r(uint32_t offset) { return read_input_port(int(offset / 2)); }
uint32_t aerofgt_input3_r(uint32_t offset) { return offset < 2 ? read_input_port(3) : 0; }
uint32_t aerofgt_input5_r(uint32_t) { return read_input_port(5); }

void aerofgt_reset_for_test() { aerofgt_pending_command = 0; }
