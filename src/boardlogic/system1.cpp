// Sega System 1 board logic.
#include "boardlogic/system1.h"

#include "boardvideo/system1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"

uint8_t* system1_sound_ram = nullptr;

namespace {
uint8_t bank_port_value = 0;

// Bank 1 at CPU 1's region + 0x10000 + n x 0x4000; a bank past the region
// reads as 0xFF.
void select_bank(uint32_t n) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int64_t at = 0x10000 + 0x4000 * static_cast<int64_t>(n);
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU1)) {
        set_memory_bank(1, rom + at);
    } else {
        logerror("bank %u past the program region\n", n);
        set_memory_bank(1, memory_ff_page(0x4000));
    }
}

void machine_init(bool by_number, bool collision_off) {
    uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    if (ram && memory_region_size(MEMREGION_CPU1) >= 0x10000) {
        ram[0xEFFE] = 0x4F;
        ram[0xEFFF] = 0x4B;
    }
    system1_set_sprite_order(by_number);
    system1_set_bg_collision_off(collision_off);
}
}  // namespace

void system1_sound_command_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
    suspend_active_cpu_for_time(50e-6);
}

// Both 2 KB windows reach the one RAM the first window's row backs.
uint32_t system1_sound_ram_r(uint32_t offset) { return system1_sound_ram ? system1_sound_ram[offset & 0x7FF] : 0xFF; }
void system1_sound_ram_w(uint32_t offset, uint32_t data) {
    if (system1_sound_ram) system1_sound_ram[offset & 0x7FF] = static_cast<uint8_t>(data);
}

void system1_bank_w(uint32_t, uint32_t data) {
    select_bank((data >> 2) & 3);
    bank_port_value = static_cast<uint8_t>(data);
}

void brain_bank_w(uint32_t, uint32_t data) {
    select_bank(((data >> 2) & 1) | ((data & 0x40) >> 5));
    bank_port_value = static_cast<uint8_t>(data);
}

void hvymetal_bank_w(uint32_t offset, uint32_t data) { brain_bank_w(offset, data); }

uint32_t system1_bank_port_r(uint32_t) { return bank_port_value; }

void system1_machine_init() { machine_init(false, false); }
void system1_machine_init_sprite_order() { machine_init(true, false); }
// The Monster Land map reaches its tiles through the paged RAM only: drop
// the layer pointers an earlier game's map left.
void wbml_machine_init() {
    machine_init(true, true);
    system1_backgroundram = system1_foregroundram = nullptr;
    system1_backgroundram_size = system1_foregroundram_size = 0;
    system1_scroll_x = system1_scroll_y = nullptr;
}

void system1_opcodes_high_half_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    if (rom && size >= 0x20000) set_cpu_opcode_rom(0, rom + size / 2);
}

void system1_reset_state() {
    bank_port_value = 0;
}
