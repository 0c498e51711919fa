// Two 6809s under the run loop share the core, so each slice swaps registers
// in and out and rechecks the opcode base. A change of CPU 0's memory map made
// between its slices, while CPU 1 holds the core, must reach CPU 0's very
// next instruction.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/m6809/m6809.h"
#include "support/loop_machine.h"

namespace {

constexpr uint8_t INCA = 0x4C;
constexpr uint8_t INCB = 0x5C;
constexpr uint8_t NOP = 0x12;
constexpr uint8_t JMP_EXTENDED = 0x7E;

const ReadRange banked_read_map[] = {
    {0x0000, 0x7FFF, MAP_RAM}, {0x8000, 0x8FFF, MAP_BANK1}, {0x9000, 0xFFFF, MAP_RAM}, {}};
const ReadRange flat_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange flat_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

// A 4 KiB sled of one instruction ending in JMP $8000.
void fill_sled(uint8_t* p, size_t length, uint8_t op) {
    std::memset(p, op, length);
    p[length - 3] = JMP_EXTENDED;
    p[length - 2] = 0x80;
    p[length - 1] = 0x00;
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
        bool remap;
    } cases[] = {
        {"bank 1 switched under the running code", false},
        {"a bank row installed over the running code", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        remap = c.remap;
        switch_pc = 0;
        b_at_end = 0;
        vt::LoopMachine loop("m6809swap");
        for (int n = 0; n < 2; n++) {
            CpuSlot& slot = loop.desc.cpu[n];
            slot.cpu_type = CPU_M6809;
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
        std::memset(memory_region_base(1), NOP, 0x10000);
        const uint8_t start[] = {JMP_EXTENDED, 0x80, 0x00};
        std::memcpy(ram0 + 0x1000, start, sizeof start);
        ram0[0xFFFE] = 0x10;
        ram0[0xFFFF] = 0x00;
        fill_sled(bank_a, sizeof bank_a, INCA);
        fill_sled(bank_b, sizeof bank_b, INCB);
        ASSERT_NE(memory_system_init(), 0);
        set_memory_bank(1, bank_a);
        fill_sled(remap_bank + 0x8000, 0x1000, INCB);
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
