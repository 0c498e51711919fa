// Seibu sound board: the interrupt vector, the mailbox, the program ROM bank
// and the idle-loop speed-up.
#include "boardsound/seibu.h"

#include <cstring>

#include "boardlogic/z80_bank_window.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/timer.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym3812.h"

// Selects both the CPU that gets the interrupts and, through sound_region, the ROM region used for
// banking and the speed-up.
int32_t seibu_sound_cpu = 2;
uint8_t seibu_vector_a = 0xFF;
uint8_t seibu_vector_b = 0xFF;
uint8_t seibu_mailbox[16] = {};

namespace {

// Static because the mapped bank can point into it long after seibu_bank_w has returned.
Z80BankArena bank_arena;

void irq_update_callback(int32_t request) { seibu_sound_irq_update(request); }

// Hands the request to a timer with no delay, so the vector bytes and the line change in the
// callback and not inside the handler that asked. With no timer free the request is logged and
// lost.
void arm_update(int32_t request) {
    if (!timer_arm_once(0, request, irq_update_callback))
        logerror("seibu sound: no timer free for request %d\n", request);
}

uint32_t zero_r(uint32_t) { return 0; }

// CPU numbers count from 0 and region names from 1, so CPU 1 runs from MEMREGION_CPU2.
uint32_t sound_region() { return seibu_sound_cpu == 1 ? MEMREGION_CPU2 : MEMREGION_CPU3; }

}  // namespace

// Rows shared by both read tables, which differ just in the handler at 0x4013. The empty row at
// the end closes the list.
#define SEIBU_READ_ROWS(port4)                                                                                  \
    {0x0000, 0x1FFF, MAP_ROM}, {0x2000, 0x27FF, MAP_RAM}, {0x4008, 0x4008, YM3812_status_0_r},                 \
        {0x4010, 0x4012, seibu_soundlatch_r}, {0x4013, 0x4013, port4}, {0x6000, 0x6000, OKIM6295_status_0_r}, \
        {0x8000, 0xFFFF, MAP_BANK1}, {}

const ReadRange seibu_sound_readmem_port4[] = {SEIBU_READ_ROWS(read_input_port_4_r)};
const ReadRange seibu_sound_readmem[] = {SEIBU_READ_ROWS(zero_r)};
#undef SEIBU_READ_ROWS

const WriteRange seibu_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x27FF, MAP_RAM},
    {0x4000, 0x4000, seibu_pending_w},
    {0x4002, 0x4002, seibu_nop_w},
    {0x4003, 0x4003, seibu_rst18_clear_w},
    {0x4007, 0x4007, seibu_bank_w},
    {0x4008, 0x4008, YM3812_address_0_w},
    {0x4009, 0x4009, YM3812_data_0_w},
    {0x4018, 0x401F, seibu_reply_w},
    {0x6000, 0x6000, OKIM6295_data_0_w},
    {},
};

const YM3812Config seibu_ym3812_interface = {1, 3579545, {50}, {seibu_ym3812_irq}};
const YM3812Config seibu_ym3812_interface_4mhz = {1, 4000000, {50}, {seibu_ym3812_irq}};
const OKIM6295Config seibu_okim6295_interface = {1, {8000}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {40}};

void seibu_sound_irq_update(int32_t request) {
    switch (request) {
        case 0: seibu_vector_a = seibu_vector_b = 0xFF; break;
        case 1: seibu_vector_b = 0xD7; break;
        case 2: seibu_vector_b = 0xFF; break;
        case 3: seibu_vector_a = 0xDF; break;
        case 4: seibu_vector_a = 0xFF; break;
        default: break;
    }
    // An idle byte is 0xFF, so AND leaves the other request's vector untouched. Request 3 then 1
    // gives 0xDF & 0xD7 = 0xD7; request 2 then brings back 0xDF with the line still asserted, so
    // the waiting command is not lost.
    const uint8_t vector = seibu_vector_a & seibu_vector_b;
    // The vector is stored before the line is driven, so an asserted line already has its matching
    // vector.
    store_irq_line_vector(seibu_sound_cpu, 0, vector);
    drive_irq_line(seibu_sound_cpu, 0, vector != 0xFF ? LINE_ASSERT : LINE_CLEAR);
}

void seibu_ym3812_irq(int32_t state) { arm_update(state ? 1 : 2); }

void seibu_sound_init_1() {
    // The CPU number has to be set first, since the update drives the line of whichever CPU it
    // names.
    seibu_sound_cpu = 1;
    seibu_sound_irq_update(0);
}
void seibu_sound_init_2() {
    seibu_sound_cpu = 2;
    seibu_sound_irq_update(0);
}

// Byte 0 is the gate seibu_main_w tests: while it is zero, a main CPU write to offset 12 is stored
// but raises no interrupt.
void seibu_pending_w(uint32_t, uint32_t data) { seibu_mailbox[0] = static_cast<uint8_t>(data); }
void seibu_nop_w(uint32_t, uint32_t) {}
void seibu_rst18_clear_w(uint32_t, uint32_t) { arm_update(4); }

// Bank 1 shows region bytes 0x0000-0x7FFF (bit 0 set) or 0x10000-0x17FFF at
// 0x8000. The low half goes through an arena so that the opcode base the Z80
// derives from the bank (its base less 0x8000) stays inside memory we own.
void seibu_bank_w(uint32_t, uint32_t data) {
    const uint32_t region = sound_region();
    uint8_t* rom = memory_region_base(region);
    const int32_t size = memory_region_size(region);
    // Bit 0 alone picks the half, so 0 and 2 both select 0x10000.
    const int32_t offset = (data & 1) ? 0 : 0x10000;
    bool outside = false;
    uint8_t* base = z80_bank_window(bank_arena, rom, size, offset, 0x8000, 0x8000, outside);
    if (outside) logerror("seibu sound: bank at 0x%x past the program region\n", offset);
    set_memory_bank(1, base);
}

// The sound CPU's consecutive addresses map to even bytes: 0x4010-0x4012 read bytes 0, 2 and 4,
// and a reply to 0x401F, offset 7, lands in byte 14.
uint32_t seibu_soundlatch_r(uint32_t offset) { return seibu_mailbox[(offset * 2) & 15]; }
void seibu_reply_w(uint32_t offset, uint32_t data) { seibu_mailbox[(offset * 2) & 15] = static_cast<uint8_t>(data); }

void seibu_mailbox_store(uint32_t offset, uint32_t data) { seibu_mailbox[offset & 15] = static_cast<uint8_t>(data); }

void seibu_main_w(uint32_t offset, uint32_t data) {
    offset &= 15;
    seibu_mailbox[offset] = static_cast<uint8_t>(data);
    // Offset 12 is the trigger, so the other bytes of a command should be in place before it is
    // written.
    if (offset == 12 && seibu_mailbox[0] != 0) arm_update(3);
}

void seibu_install_speedup(int32_t cpu) { install_new_read_handler(cpu, 0x201C, 0x201D, seibu_speedup_r); }

// Replaces the plain RAM read at these two addresses, so it must still return the byte there.
// Reading at PC 0x129 with 0x201C zero is taken as the idle loop, and the CPU sleeps until an
// interrupt; reads from other places go through normally.
uint32_t seibu_speedup_r(uint32_t offset) {
    const uint8_t* ram = memory_region_base(sound_region());
    if (!ram || memory_region_size(sound_region()) < 0x2020) return 0xFF;
    if (active_cpu_pc() == 0x129 && ram[0x201C] == 0) suspend_active_cpu_until_interrupt();
    return ram[0x201C + (offset & 1)];
}

// Resets variables only: the IRQ line and the mapped bank stay as they were, whereas
// seibu_sound_irq_update(0) also drives the line.
void seibu_reset_state() {
    std::memset(seibu_mailbox, 0, sizeof seibu_mailbox);
    seibu_vector_a = seibu_vector_b = 0xFF;
    seibu_sound_cpu = 2;
}
