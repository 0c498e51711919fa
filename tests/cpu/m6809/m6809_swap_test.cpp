// Two 6809s (or HD6309s, or Konami CPUs, whose core swaps the same way) under
// the run loop share the core, so each slice swaps registers in and out and
// rechecks the opcode base. A change of CPU 0's memory map made between its
// slices, while CPU 1 holds the core, must reach CPU 0's very next
// instruction.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/konami/konami.h"
#include "cpu/m6809/m6809.h"
#include "support/loop_machine.h"

namespace m6809_swap_test {

namespace {

// A CPU type and the bytes of its INCA, INCB, NOP and JMP $8000.
struct CpuCodes {
    uint32_t type;
    uint8_t inca, incb, nop;
    std::vector<uint8_t> jmp_8000;
};
const CpuCodes m6809_codes{CPU_M6809, 0x4C, 0x5C, 0x12, {0x7E, 0x80, 0x00}};
const CpuCodes hd6309_codes{CPU_HD6309, 0x4C, 0x5C, 0x12, {0x7E, 0x80, 0x00}};
const CpuCodes konami_codes{CPU_KONAMI, 0x89, 0x8A, 0xAE, {0xA8, 0x07, 0x80, 0x00}};
static_assert(int32_t(M6809_PC) == int32_t(KONAMI_PC) && int32_t(M6809_A) == int32_t(KONAMI_A) &&
              int32_t(M6809_B) == int32_t(KONAMI_B));

const ReadRange banked_read_map[] = {
    {0x0000, 0x7FFF, MAP_RAM}, {0x8000, 0x8FFF, MAP_BANK1}, {0x9000, 0xFFFF, MAP_RAM}, {}};
const ReadRange flat_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange flat_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

// A sled of one instruction ending in JMP $8000.
void fill_sled(uint8_t* p, size_t length, uint8_t op, const std::vector<uint8_t>& jmp) {
    std::memset(p, op, length);
    std::memcpy(p + length - jmp.size(), jmp.data(), jmp.size());
}

uint8_t bank_a[0x1000], bank_b[0x1000];
// Behind a row installed at run time bank 2 is indexed by the whole address.
uint8_t remap_bank[0x10000];
bool remap = false;  // the change: a new read row over 0x8000-0x8FFF (else a bank switch)
uint32_t switch_pc = 0;
uint32_t a_at_switch = 0, a_at_end = 0, b_at_end = 0;

void change_map(int32_t) {
    switch_pc = read_cpu_register(0, M6809_PC);
    a_at_switch = read_cpu_register(0, M6809_A);
    if (remap)
        install_new_read_handler(0, 0x8000, 0x8FFF, MAP_BANK2);
    else
        set_memory_bank(1, bank_b);
}

void finish(int32_t) {
    a_at_end = read_cpu_register(0, M6809_A);
    b_at_end = read_cpu_register(0, M6809_B);
    quit_requested = 1;
}

TEST(M6809Swap, MapChangedWhileSwappedOutIsSeenAtTheNextInstruction) {
    const struct {
        const char* what;
        const CpuCodes& cpu;
        bool remap;
    } cases[] = {
        {"6809, bank 1 switched under the running code", m6809_codes, false},
        {"6809, a bank row installed over the running code", m6809_codes, true},
        {"HD6309, bank 1 switched under the running code", hd6309_codes, false},
        {"Konami, bank 1 switched under the running code", konami_codes, false},
        {"Konami, a bank row installed over the running code", konami_codes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        remap = c.remap;
        switch_pc = 0;
        b_at_end = 0;
        vt::LoopMachine loop("m6809swap");
        for (int n = 0; n < 2; n++) {
            CpuSlot& slot = loop.desc.cpu[n];
            slot.cpu_type = c.cpu.type;
            slot.clock = 1500000;
            slot.read_map = n == 0 ? banked_read_map : flat_read_map;
            slot.write_map = flat_write_map;
        }
        loop.desc.cpu_slices_per_frame = 100;
        for (int n = 0; n < 2; n++) {
            ASSERT_EQ(memory_region_create(n, 0x10000), 0);
            Machine->memory_region_type[n] = MEMREGION_CPU1 + n;
        }
        // CPU 1 runs NOPs all the time. CPU 0 jumps from 0x1000 to a sled of
        // INCA in bank A; bank B and the new row hold sleds of INCB.
        uint8_t* ram0 = memory_region_base(0);
        std::memset(ram0, 0, 0x10000);
        std::memset(memory_region_base(1), c.cpu.nop, 0x10000);
        std::memcpy(ram0 + 0x1000, c.cpu.jmp_8000.data(), c.cpu.jmp_8000.size());
        ram0[0xFFFE] = 0x10;
        ram0[0xFFFF] = 0x00;
        fill_sled(bank_a, sizeof bank_a, c.cpu.inca, c.cpu.jmp_8000);
        fill_sled(bank_b, sizeof bank_b, c.cpu.incb, c.cpu.jmp_8000);
        ASSERT_NE(memory_system_init(), 0);
        set_memory_bank(1, bank_a);
        fill_sled(remap_bank + 0x8000, 0x1000, c.cpu.incb, c.cpu.jmp_8000);
        set_memory_bank(2, remap_bank);

        cpu_interface_init();
        timer_arm_once(0.002, 0, change_map);
        timer_arm_once(0.004, 0, finish);
        run_cpu_loop();

        ASSERT_GE(switch_pc, 0x8000u) << "CPU 0 was in the sled";
        EXPECT_GT(b_at_end, 0u) << "CPU 0 ran the new code";
        EXPECT_EQ(a_at_end, a_at_switch) << "no INCA ran from the old code";
    }
}

}  // namespace

}  // namespace m6809_swap_test
