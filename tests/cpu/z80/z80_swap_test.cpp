// Two Z80s under the run loop: on copies of the core of their own (each
// keeps its registers), or sharing one core, so that each slice swaps
// registers in and out. A change of CPU 0's memory map made between its
// slices, while CPU 1 runs, must reach CPU 0's very next instruction.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/z80/z80.h"
#include "support/loop_machine.h"
#include "z80_machine.h"

namespace {

constexpr uint8_t INC_HL_BYTE = 0x34;  // INC (HL): counts at 0x9000
constexpr uint8_t INC_DE = 0x13;       // INC DE: counts in DE
constexpr uint16_t COUNTER = 0x9000;

const ReadRange banked_read_map[] = {
    {0x0000, 0x7FFF, MAP_RAM}, {0x8000, 0x8FFF, MAP_BANK1}, {0x9000, 0xFFFF, MAP_RAM}, {}};
const ReadRange flat_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange flat_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

// A 4 KiB sled of one instruction ending in JP `loop`.
void fill_sled(uint8_t* p, size_t length, uint8_t op, uint16_t loop) {
    std::memset(p, op, length);
    p[length - 3] = 0xC3;
    p[length - 2] = uint8_t(loop);
    p[length - 1] = uint8_t(loop >> 8);
}

uint8_t bank_a[0x1000], bank_b[0x1000];
// Behind a row installed at run time bank 1 is indexed by the whole address.
uint8_t remap_bank[0x10000];
uint8_t* ram0 = nullptr;
bool remap = false;         // the change: a new read row (else a bank switch)
uint32_t switch_pc = 0;     // CPU 0's PC when the map changed
uint32_t map_start = 0;     // first address of the new row
uint8_t counter_at_switch = 0;
uint8_t counter_at_end = 0;
uint32_t de_at_end = 0;

void change_map(int32_t) {
    switch_pc = read_cpu_register(0, Z80_PC);
    counter_at_switch = ram0[COUNTER];
    if (remap) {
        // From the next 256-byte boundary past the PC on, the same addresses
        // read through bank 1 instead of the CPU's RAM.
        map_start = (switch_pc + 0x100) & ~0xFFu;
        fill_sled(remap_bank + map_start, 0x8000 - map_start, INC_DE, 0x0003);
        install_new_read_handler(0, map_start, 0x7FFF, MAP_BANK1);
        set_memory_bank(1, remap_bank);
    } else {
        set_memory_bank(1, bank_b);
    }
}

void finish(int32_t) {
    counter_at_end = ram0[COUNTER];
    de_at_end = read_cpu_register(0, Z80_DE);
    quit_requested = 1;
}

struct SwapCase {
    const char* what;
    bool remap;
};

// While it lives, every Z80 of a machine set up runs on the core's first
// copy (the row without its further copies), swapping registers through its
// record; otherwise the second and third Z80 take copies of their own.
class Z80Rows {
public:
    explicit Z80Rows(bool one_core) : saved_(cpu_type_table[CPU_Z80]) {
        row_ = z80_core_ops;
        row_.next_copy = nullptr;
        if (one_core) cpu_type_table[CPU_Z80] = &row_;
    }
    ~Z80Rows() { cpu_type_table[CPU_Z80] = saved_; }
    Z80Rows(const Z80Rows&) = delete;
    Z80Rows& operator=(const Z80Rows&) = delete;

private:
    CpuCoreOps row_;
    const CpuCoreOps* saved_;
};
const bool both_ways[] = {false, true};

// Two Z80s at 4 MHz on 64 KiB regions of their own, 100 slices a frame;
// CPU 0 reads through `read0` (null: the flat map).
void two_z80s(vt::LoopMachine& loop, const ReadRange* read0 = nullptr) {
    for (int n = 0; n < 2; n++) {
        CpuSlot& slot = loop.desc.cpu[n];
        slot.cpu_type = CPU_Z80;
        slot.clock = 4000000;
        slot.read_map = n == 0 && read0 ? read0 : flat_read_map;
        slot.write_map = flat_write_map;
        ASSERT_EQ(memory_region_create(n, 0x10000), 0);
        Machine->memory_region_type[n] = MEMREGION_CPU1 + n;
    }
    loop.desc.cpu_slices_per_frame = 100;
}

TEST(Z80Swap, MapChangedWhileSwappedOutIsSeenAtTheNextInstruction) {
    const SwapCase cases[] = {
        {"bank 1 switched under the running code", false},
        {"a bank row installed ahead of the PC in straight-line code", true},
    };
    for (bool one_core : both_ways)
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(one_core ? "one core" : "copies");
        Z80Rows rows(one_core);
        remap = c.remap;
        switch_pc = 0;
        de_at_end = 0;
        vt::LoopMachine loop("z80swap");
        ASSERT_NO_FATAL_FAILURE(two_z80s(loop, c.remap ? nullptr : banked_read_map));
        // CPU 1 runs NOPs all the time. CPU 0 sets HL to the counter and
        // runs a sled of INC (HL): in bank 1 (bank B a sled of INC DE), or in
        // its RAM from 0x0003 on.
        ram0 = memory_region_base(0);
        std::memset(memory_region_base(1), 0, 0x10000);
        std::memset(ram0, 0, 0x10000);
        const uint8_t start[] = {0x21, uint8_t(COUNTER), uint8_t(COUNTER >> 8), 0xC3, 0x00, 0x80};
        std::memcpy(ram0, start, sizeof start);
        if (c.remap) fill_sled(ram0 + 3, 0x8000 - 3, INC_HL_BYTE, 0x0003);
        fill_sled(bank_a, sizeof bank_a, INC_HL_BYTE, 0x8000);
        fill_sled(bank_b, sizeof bank_b, INC_DE, 0x8000);
        ASSERT_NE(memory_system_init(), 0);
        if (!c.remap) set_memory_bank(1, bank_a);

        cpu_interface_init();
        timer_arm_once(0.002, 0, change_map);
        timer_arm_once(0.004, 0, finish);
        run_cpu_loop();

        ASSERT_NE(switch_pc, 0u);
        EXPECT_EQ(cpu_run_state[0].save_context, one_core ? 1 : 0) << "swapping only on one core";
        EXPECT_GT(de_at_end, 0u) << "CPU 0 ran the new code";
        if (c.remap) {
            // Every INC (HL) up to the new row, not one past it.
            EXPECT_EQ(counter_at_end, uint8_t(counter_at_switch + (map_start - switch_pc)));
        } else {
            EXPECT_EQ(counter_at_end, counter_at_switch) << "no INC (HL) ran from the old bank";
        }
    }
}

// A slice start skips an opcode-base update whose result stands, but an
// opcode-base hook decides for itself at every slice: CPU 0's hook serves its
// opcodes from a copy of its own (INC DE where its RAM holds INC (HL)), and
// CPU 0 runs only the copy, slice after slice, though the memory element
// around its PC never changes.
uint8_t hook_opcodes[0x10000];
int hook_calls = 0;

uint32_t opcodes_from_copy(uint32_t) {
    hook_calls++;
    cpu_operand_base = memory_region_base(0);
    cpu_opcode_base = hook_opcodes;
    return OPBASE_HOOK_DONE;
}

TEST(Z80Swap, AnOpcodeBaseHookDecidesAtEverySliceStart) {
    for (bool one_core : both_ways) {
        SCOPED_TRACE(one_core ? "one core" : "copies");
        Z80Rows rows(one_core);
        hook_calls = 0;
        de_at_end = 0;
        vt::LoopMachine loop("z80hook");
        ASSERT_NO_FATAL_FAILURE(two_z80s(loop));
        ram0 = memory_region_base(0);
        std::memset(memory_region_base(1), 0, 0x10000);
        std::memset(ram0, 0, 0x10000);
        const uint8_t start[] = {0x21, uint8_t(COUNTER), uint8_t(COUNTER >> 8)};
        std::memcpy(ram0, start, sizeof start);
        fill_sled(ram0 + 3, 0x8000 - 3, INC_HL_BYTE, 0x0003);
        std::memcpy(hook_opcodes, ram0, sizeof hook_opcodes);
        fill_sled(hook_opcodes + 3, 0x8000 - 3, INC_DE, 0x0003);
        ASSERT_NE(memory_system_init(), 0);
        set_opcode_base_hook(0, opcodes_from_copy);

        cpu_interface_init();
        timer_arm_once(0.004, 0, finish);
        run_cpu_loop();

        EXPECT_GT(de_at_end, 0u) << "CPU 0 ran the hook's opcodes";
        EXPECT_EQ(counter_at_end, 0) << "no INC (HL) ran from the CPU's RAM";
        EXPECT_GT(hook_calls, 10) << "the hook was asked at the slice starts";
    }
}

// Interrupts raised on a CPU between slices, whichever CPU last held the
// core: CPU 1 takes every NMI and every IRQ in its own handlers (each counts
// in its RAM) and goes back to its loop, while CPU 0, which never enables
// interrupts, runs on untouched.
int raised_nmis = 0, raised_irqs = 0;
uint8_t* ram1 = nullptr;
uint8_t nmis_taken = 0, irqs_taken = 0, cpu0_counts = 0;

void raise_on_cpu1(int32_t) {
    if ((raised_nmis + raised_irqs) % 2 == 0) {
        dispatch_cpu_interrupt(1, nullptr, cpu_run_state[1].ops->nmi_int_code);
        raised_nmis++;
    } else {
        dispatch_cpu_interrupt(1, nullptr, 0xFF);
        raised_irqs++;
    }
}

// CPU 0: LD SP,F000; loop: INC DE; JR loop (it never enables interrupts).
// CPU 1: `program1`, with the IRQ handler at 0x38 (LD HL,9001; INC (HL); EI;
// RETI) and the NMI handler at 0x66 (LD HL,9000; INC (HL); RETN).
void lay_interrupt_programs(const uint8_t* program1, size_t length) {
    ram0 = memory_region_base(0);
    ram1 = memory_region_base(1);
    std::memset(ram0, 0, 0x10000);
    std::memset(ram1, 0, 0x10000);
    const uint8_t program0[] = {0x31, 0x00, 0xF0, 0x13, 0x18, 0xFD};
    std::memcpy(ram0, program0, sizeof program0);
    const uint8_t irq1[] = {0x21, 0x01, 0x90, 0x34, 0xFB, 0xED, 0x4D};
    const uint8_t nmi1[] = {0x21, 0x00, 0x90, 0x34, 0xED, 0x45};
    std::memcpy(ram1, program1, length);
    std::memcpy(ram1 + 0x38, irq1, sizeof irq1);
    std::memcpy(ram1 + 0x66, nmi1, sizeof nmi1);
}

void finish_interrupts(int32_t);

// The run loop with `raise` every 0.3 ms until the counts are read at 15.2 ms.
void run_raising(TimerCallback raise) {
    cpu_interface_init();
    timer_arm_repeating(0.0003, 0, raise);
    timer_arm_once(0.0152, 0, finish_interrupts);
    run_cpu_loop();
}

void finish_interrupts(int32_t) {
    nmis_taken = ram1[0x9000];
    irqs_taken = ram1[0x9001];
    cpu0_counts = uint8_t(ram0[0x9000] | ram0[0x9001]);
    de_at_end = read_cpu_register(0, Z80_DE);
    quit_requested = 1;
}

TEST(Z80Swap, InterruptsRaisedBetweenSlicesReachTheirOwnCpu) {
    for (bool one_core : both_ways) {
        SCOPED_TRACE(one_core ? "one core" : "copies");
        Z80Rows rows(one_core);
        raised_nmis = raised_irqs = 0;
        de_at_end = 0;
        vt::LoopMachine loop("z80ints");
        ASSERT_NO_FATAL_FAILURE(two_z80s(loop));
        // CPU 1: LD SP,F000; IM 1; EI; loop: JR loop.
        const uint8_t program1[] = {0x31, 0x00, 0xF0, 0xED, 0x56, 0xFB, 0x18, 0xFE};
        lay_interrupt_programs(program1, sizeof program1);
        ASSERT_NE(memory_system_init(), 0);

        run_raising(raise_on_cpu1);

        ASSERT_EQ(raised_nmis, 25);
        ASSERT_EQ(raised_irqs, 25);
        EXPECT_EQ(nmis_taken, raised_nmis);
        EXPECT_EQ(irqs_taken, raised_irqs);
        EXPECT_EQ(cpu0_counts, 0) << "CPU 0 ran no handler";
        EXPECT_GT(de_at_end, 3000u) << "CPU 0 ran its loop throughout";
    }
}

// NMIs raised on a swapped-out CPU, whether the core makes them on the CPU's
// record or switches the CPU in for them: CPU 1 waits running in place or
// halted, with its stack in RAM or written through a handler (which sees each
// pushed PC, high byte first); every NMI runs its handler once and comes back.
struct NmiCase {
    const char* what;
    bool halted;
    bool stack_handler;
};
std::vector<std::pair<uint32_t, uint8_t>> stack_writes;
void stack_w(uint32_t offset, uint32_t data) {
    stack_writes.emplace_back(offset, uint8_t(data));
    ram1[0xEFF0 + offset] = uint8_t(data);
}
const WriteRange handler_stack_write_map[] = {
    {0x0000, 0xEFEF, MAP_RAM}, {0xEFF0, 0xEFFF, stack_w}, {0xF000, 0xFFFF, MAP_RAM}, {}};

void nmi_on_cpu1(int32_t) {
    dispatch_cpu_interrupt(1, nullptr, cpu_run_state[1].ops->nmi_int_code);
    raised_nmis++;
}

TEST(Z80Swap, NmisToASwappedOutCpuRunTheirHandlerOnce) {
    const NmiCase cases[] = {
        {"running, stack in RAM", false, false},
        {"halted, stack in RAM", true, false},
        {"running, stack written through a handler", false, true},
    };
    for (bool one_core : both_ways)
    for (const NmiCase& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(one_core ? "one core" : "copies");
        Z80Rows rows(one_core);
        raised_nmis = raised_irqs = 0;
        de_at_end = 0;
        stack_writes.clear();
        vt::LoopMachine loop("z80nmis");
        ASSERT_NO_FATAL_FAILURE(two_z80s(loop));
        if (c.stack_handler) loop.desc.cpu[1].write_map = handler_stack_write_map;
        // CPU 1: LD SP,F000; loop at 0x0003: JR loop, or HALT; JR loop.
        const uint8_t running[] = {0x31, 0x00, 0xF0, 0x18, 0xFE};
        const uint8_t halted[] = {0x31, 0x00, 0xF0, 0x76, 0x18, 0xFD};
        if (c.halted)
            lay_interrupt_programs(halted, sizeof halted);
        else
            lay_interrupt_programs(running, sizeof running);
        ASSERT_NE(memory_system_init(), 0);

        run_raising(nmi_on_cpu1);

        ASSERT_EQ(raised_nmis, 50);
        EXPECT_EQ(nmis_taken, raised_nmis);
        EXPECT_EQ(cpu0_counts, 0) << "CPU 0 ran no handler";
        EXPECT_GT(de_at_end, 3000u) << "CPU 0 ran its loop throughout";
        if (c.stack_handler) {
            // Each NMI pushed the loop's address (0x0003), high byte first.
            ASSERT_EQ(stack_writes.size(), size_t(2 * raised_nmis));
            for (size_t k = 0; k < stack_writes.size(); k += 2) {
                EXPECT_EQ(stack_writes[k], std::make_pair(0xFu, uint8_t(0x00))) << "NMI " << k / 2;
                EXPECT_EQ(stack_writes[k + 1], std::make_pair(0xEu, uint8_t(0x03))) << "NMI " << k / 2;
            }
        }
    }
}

// A machine's first three Z80s run on three copies of the core, each with
// its registers, and swap nothing; a fourth shares the third copy with the
// third Z80, and those two swap through their records.
uint32_t counted[4];
int32_t swapping[4];
void stop_counting(int32_t) {
    for (int n = 0; n < 4; n++) {
        counted[n] = read_cpu_register(n, Z80_DE);
        swapping[n] = cpu_run_state[n].save_context;
    }
    quit_requested = 1;
}

TEST(Z80Swap, ThreeZ80sRunOnCopiesOfTheCoreAndAFourthSharesTheThird) {
    vt::LoopMachine loop("z80copies");
    for (int n = 0; n < 4; n++) {
        CpuSlot& slot = loop.desc.cpu[n];
        slot.cpu_type = CPU_Z80;
        slot.clock = 4000000;
        slot.read_map = flat_read_map;
        slot.write_map = flat_write_map;
        ASSERT_EQ(memory_region_create(n, 0x10000), 0);
        Machine->memory_region_type[n] = MEMREGION_CPU1 + n;
        // LD DE,n+1 then INC DE in a loop: each CPU counts from its own start.
        uint8_t* ram = memory_region_base(n);
        std::memset(ram, 0, 0x10000);
        const uint8_t program[] = {0x11, uint8_t(n + 1), 0x00, 0x13, 0x18, 0xFD};
        std::memcpy(ram, program, sizeof program);
    }
    loop.desc.cpu_slices_per_frame = 100;
    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    timer_arm_once(0.001, 0, stop_counting);
    run_cpu_loop();
    const CpuCoreOps* const expected[] = {&z80_core_ops, &z80_copy2::z80_core_ops, &z80_copy3::z80_core_ops,
                                          &z80_copy3::z80_core_ops};
    const int32_t swaps[] = {0, 0, 1, 1};
    for (int n = 0; n < 4; n++) {
        EXPECT_EQ(cpu_run_state[n].ops, expected[n]) << "CPU " << n;
        EXPECT_EQ(swapping[n], swaps[n]) << "CPU " << n;
    }
    // Same program, same clock, same slices: each counted as far, from its own start.
    for (int n = 1; n < 4; n++) EXPECT_EQ(counted[n], counted[0] + uint32_t(n)) << "CPU " << n;
    EXPECT_GT(counted[0], 100u);
}

// The core keeps each CPU's daisy chain apart from the swapped record, under
// the CPU slot that ran its reset: two Z80s with chains of their own, swapped
// in and out of one core, each take their interrupt through their own device.
int32_t acknowledge_a(int32_t) { return 0x10; }
int32_t acknowledge_b(int32_t) { return 0x20; }
const Z80DaisyChainEntry chain_a[] = {{nullptr, acknowledge_a, nullptr, 0}, {nullptr, nullptr, nullptr, -1}};
const Z80DaisyChainEntry chain_b[] = {{nullptr, acknowledge_b, nullptr, 0}, {nullptr, nullptr, nullptr, -1}};
int32_t device_0_requests(int32_t) { return (0 << 8) | 1; }

TEST(Z80Swap, EachCpuKeepsItsOwnDaisyChainAcrossSwaps) {
    z80test::Z80Machine m;  // one memory context serves both records
    alignas(16) uint8_t record[2][512];
    const Z80DaisyChainEntry* chains[] = {chain_a, chain_b};
    for (int n = 0; n < 2; n++) {
        set_active_cpu_num(n);
        m.cpu->reset(chains[n]);
        m.cpu->set_irq_callback(device_0_requests);
        m.set(Z80_I, 0x40);
        m.set(Z80_IM, 2);
        m.set(Z80_IFF1, 1);
        m.set(Z80_IFF2, 1);
        m.cpu->set_sp(0xF000);
        ASSERT_LE(m.cpu->get_context(nullptr), sizeof record[n]);
        m.cpu->get_context(record[n]);
    }
    // The mode-2 table: vector 0x10 leads to 0x1200, vector 0x20 to 0x3400.
    m.poke(0x4010, {0x00, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x34});
    const uint32_t expected[] = {0x1200, 0x3400};
    for (int n = 0; n < 2; n++) {
        set_active_cpu_num(n);
        m.cpu->set_context(record[n]);
        m.cpu->set_irq_line(0, 1);
        EXPECT_EQ(m.cpu->get_pc(), expected[n]) << "CPU " << n;
        m.cpu->get_context(record[n]);
    }
    set_active_cpu_num(-1);
}

}  // namespace
