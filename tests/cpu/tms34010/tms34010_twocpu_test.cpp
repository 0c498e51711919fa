// Two TMS34010s in one machine, run by the CPU loop through the context
// swap: CPU 0, the host, reaches CPU 1 through the host port: it fills CPU
// 1's memory with a program (register 2, auto-increment) while CPU 1 is
// halted from reset, writes its vectors, releases it and raises HI.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cpuexec.h"
#include "core/timer.h"
#include "ui/cheat.h"
#include "support/loop_machine.h"
#include "tms34010_machine.h"

namespace tms34010_twocpu_test {

using namespace tmstest;

namespace {

// Runs two TMS34010s under the CPU loop, with memory region n as the RAM of CPU n. In the first
// test CPU 0's program stores to host registers in its own memory map, and the handlers there act
// on CPU 1, so the code, vectors and interrupt all arrive through that port. In the second both
// CPUs spin while a timer callback writes an I/O register of each. Programs and vectors must be in
// place before `run_cpu_loop`, which returns once a callback sets `quit_requested`.
constexpr uint32_t HOST_PORT = 0x00100000;  // byte address of host registers 0-3
// The core addresses memory in bits, so register 2, at byte 0x00100004, is stored to at
// 0x00800020.
constexpr uint32_t host_reg(uint32_t n) { return (HOST_PORT + 2 * n) * 8; }
constexpr uint32_t TABLE = 0x20000;         // bit addresses
constexpr uint32_t COUNT = 0x30000, MARK = 0x30010;

// The handlers get a byte offset while the port takes a register number, so offset 4 becomes
// register 2. The fixed 1 selects the target CPU.
uint32_t host_r(uint32_t offset) { return tms34010_host_control_r(1, int32_t(offset / 2)); }
void host_w(uint32_t offset, uint32_t data) { tms34010_host_control_w(1, int32_t(offset / 2), data & 0xFFFF); }

uint8_t page1[0x400];
const ReadRange host_reads[] = {{HOST_PORT, HOST_PORT + 7, host_r},
                                {IO_BYTES, IO_BYTES + 0x3F, tms34010_ioreg_r},
                                {0, RAM_BYTES - 1, MAP_RAM},
                                {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                                {}};
const WriteRange host_writes[] = {{HOST_PORT, HOST_PORT + 7, host_w},
                                  {IO_BYTES, IO_BYTES + 0x3F, tms34010_ioreg_w},
                                  {0, RAM_BYTES - 1, MAP_RAM},
                                  {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                                  {}};
// The target has no host port, and its top page is bank 2 instead of bank 1, so vectors written
// for it land in `page1` and leave the host's own alone.
const ReadRange target_reads[] = {{IO_BYTES, IO_BYTES + 0x3F, tms34010_ioreg_r},
                                  {0, RAM_BYTES - 1, MAP_RAM},
                                  {TOP_PAGE, 0x1FFFFFFF, MAP_BANK2},
                                  {}};
const WriteRange target_writes[] = {{IO_BYTES, IO_BYTES + 0x3F, tms34010_ioreg_w},
                                    {0, RAM_BYTES - 1, MAP_RAM},
                                    {TOP_PAGE, 0x1FFFFFFF, MAP_BANK2},
                                    {}};

// MOVE A0,@address with the reset field size of 16.
void store_a0(vt::Tms34010Emitter& e, uint32_t address) { e.w(0x0580).l(address); }
// A0 is overwritten by each use, so the host program keeps its pointer and counters in A1 to A3.
void host_write(vt::Tms34010Emitter& e, uint32_t reg, uint32_t value) {
    e.movi(value, vt::ra(0));
    store_a0(e, host_reg(reg));
}

TEST(Tms34010TwoCpus, HostLoadsReleasesAndInterruptsTheOther) {
    tms34010_forget_tables();
    vt::LoopMachine loop{"tmstwo"};
    // Static because the descriptor holds only a pointer to it. Halting at reset keeps CPU 1 from
    // running before its memory holds a program.
    static TMS34010Config halted{};
    halted.halt_on_reset = 1;
    loop.desc.cpu[0] = {CPU_TMS34010, 50000000, host_reads, host_writes};
    loop.desc.cpu[1] = {CPU_TMS34010, 50000000, target_reads, target_writes};
    loop.desc.cpu[1].reset_param = &halted;
    uint8_t* ram[2];
    for (uint32_t n = 0; n < 2; n++) {
        ASSERT_EQ(memory_region_create(n, RAM_BYTES), 0);
        Machine->memory_region_type[n] = MEMREGION_CPU1 + n;
        ram[n] = memory_region_base(n);
        std::memset(ram[n], 0, RAM_BYTES);
    }
    std::memset(vector_page, 0, sizeof vector_page);
    std::memset(page1, 0, sizeof page1);
    // Only the host gets a reset vector here; `page1` stays zero, so a vector found there later
    // must have come through the port.
    TmsMachine::vector(TMS34010_VECTOR_RESET, ORIGIN);

    // The target's program: enable HI, count in COUNT; the HI routine
    // marks MARK, clears the interrupt from the host and returns.
    vt::Tms34010Emitter t(ORIGIN);
    // The stack must be set before EINT, since taking an interrupt pushes the PC and status.
    t.movi(0x70000, vt::TSP);
    t.movi(TMS34010_INT_HI, vt::ra(0));
    store_a0(t, 0xC0000000 + 16 * TMS34010_INTENB);
    t.w(0x0D60);  // EINT
    t.label("spin");
    t.w(0x1026);  // ADDK 1,A6
    t.w(0x0586).l(COUNT);  // MOVE A6,@COUNT
    t.jrs(vt::CC_UC, "spin");
    t.label("hi");
    t.movi(0x1234, vt::ra(7));
    t.w(0x0587).l(MARK);
    // The request has to be cleared before RETI restores the enabled status, or the routine would
    // be entered again.
    t.movi(0, vt::ra(0));
    store_a0(t, 0xC0000000 + 16 * TMS34010_HSTCTLL);
    t.w(0x0940);  // RETI
    ASSERT_TRUE(t.complete());
    const uint32_t words = uint32_t(t.words().size());
    // The target's code is only data to the host: it lies at bit address 0x20000, byte 0x4000, low
    // byte first, for the copy loop to read.
    for (uint32_t i = 0; i < words; i++) {
        ram[0][(TABLE >> 3) + 2 * i] = uint8_t(t.words()[i]);
        ram[0][(TABLE >> 3) + 2 * i + 1] = uint8_t(t.words()[i] >> 8);
    }

    // The host.
    vt::Tms34010Emitter h(ORIGIN);
    h.movi(0x70000, vt::TSP);
    host_write(h, 3, 0x8800);                 // keep halted, increment after writes
    // Registers 0 and 1 take the low and high halves of the target bit address; register 2 then
    // writes there and moves the address on by one word.
    host_write(h, 0, ORIGIN & 0xFFFF);
    host_write(h, 1, ORIGIN >> 16);
    h.movi(TABLE, vt::ra(1));
    h.movi(words, vt::ra(2));
    h.label("copy");
    h.w(0x9420);                              // MOVE *A1+,A0
    store_a0(h, host_reg(2));
    // DSJ decrements A2 before testing it, so the word count must not be zero on entry.
    h.dsj(0x0D80, vt::ra(2), "copy");
    // The vectors are not next to the program, so the address is loaded again for each. The
    // increment then places the low and high halves in successive words.
    host_write(h, 0, TMS34010_VECTOR_RESET & 0xFFFF);
    host_write(h, 1, TMS34010_VECTOR_RESET >> 16);
    host_write(h, 2, ORIGIN & 0xFFFF);
    host_write(h, 2, ORIGIN >> 16);
    host_write(h, 0, TMS34010_VECTOR_HI & 0xFFFF);
    host_write(h, 1, TMS34010_VECTOR_HI >> 16);
    host_write(h, 2, (t.address_of("hi")) & 0xFFFF);
    host_write(h, 2, t.address_of("hi") >> 16);
    // The release comes after the code and both vectors, because the target starts from the reset
    // vector it finds then.
    host_write(h, 3, 0x0000);                 // release
    // The delay lets the target set its stack and enable HI before the request is raised.
    h.movi(20000, vt::ra(3));
    h.label("wait");
    h.dsj(0x0D80, vt::ra(3), "wait");
    host_write(h, 3, 0x0008);                 // interrupt the target
    h.label("idle");
    h.w(0x1025);                              // ADDK 1,A5
    h.jrs(vt::CC_UC, "idle");
    ASSERT_TRUE(h.complete());
    h.copy_to(ram[0]);

    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    set_memory_bank(1, vector_page);
    set_memory_bank(2, page1);
    // The callback captures nothing, so its results go through statics. Their starting values fail
    // the checks below if it never runs: 0xFFFF has the tested bit 3 set.
    static bool swapped = false;
    static uint16_t target_hstctll = 0xFFFF;
    timer_arm_once(3.5 / 60, 0, [](int32_t) {
        swapped = cpu_needs_context_swap(0) && cpu_needs_context_swap(1);
        target_hstctll = tms34010_context_of(1)->ioregs[TMS34010_HSTCTLL];
        quit_requested = 1;
    });
    run_cpu_loop();

    EXPECT_TRUE(swapped);
    auto long_at = [](const uint8_t* r, uint32_t bit) {
        const uint32_t b = bit >> 3;
        // The top byte is widened first because shifting a promoted int by 24 could reach its sign
        // bit.
        return uint32_t(r[b] | (r[b + 1] << 8) | (r[b + 2] << 16) | (uint32_t(r[b + 3]) << 24));
    };
    for (uint32_t i = 0; i < words; i++)
        ASSERT_EQ(ram[1][(ORIGIN >> 3) + 2 * i] | (ram[1][(ORIGIN >> 3) + 2 * i + 1] << 8), t.words()[i]) << i;
    // `page1` starts at TOP_PAGE, so that byte base is taken off before the offset is turned back
    // into bits.
    EXPECT_EQ(long_at(page1, ((TMS34010_VECTOR_RESET >> 3) - TOP_PAGE) * 8), ORIGIN);
    EXPECT_GT(long_at(ram[1], COUNT) & 0xFFFF, 1000u) << "the target runs";
    EXPECT_EQ(long_at(ram[1], MARK) & 0xFFFF, 0x1234u) << "the host's interrupt was taken";
    EXPECT_EQ(target_hstctll & 0x08, 0) << "and cleared by the target";
}

// A register written from outside the CPUs' slices (as a cheat writes,
// through one CPU's memory) is that CPU's, kept in its saved registers while
// the other TMS34010 or any other CPU was the last one active.
TEST(Tms34010TwoCpus, RegisterWrittenBetweenSlicesIsThatOfTheCpuWritten) {
    tms34010_forget_tables();
    vt::LoopMachine loop{"tmsregs"};
    for (int n = 0; n < 2; n++) {
        uint8_t* ram = loop.add_cpu(n, CPU_TMS34010, 50000000, read_map, write_map, RAM_BYTES);
        ASSERT_NE(ram, nullptr);
        // Both CPUs run a one-word loop, each from its own RAM, and share the one vector page.
        ram[ORIGIN >> 3] = uint8_t(SELF_LOOP);
        ram[(ORIGIN >> 3) + 1] = uint8_t(SELF_LOOP >> 8);
    }
    std::memset(vector_page, 0, sizeof vector_page);
    TmsMachine::vector(TMS34010_VECTOR_RESET, ORIGIN);
    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    set_memory_bank(1, vector_page);

    static uint16_t written[2], other[2];
    static int32_t read_back[2];
    timer_arm_once(1.5 / 60, 0, [](int32_t) {
        for (int n = 0; n < 2; n++) {
            const uint32_t address = IO_BYTES + 2 * TMS34010_DPYINT;
            // The other CPU's register is sampled before the write and compared after it. In the
            // second pass CPU 0 already holds 0x40 and must keep it while CPU 1 receives 0x41; the
            // different values would expose a write that reached the wrong CPU.
            other[n] = tms34010_context_of(1 - n)->ioregs[TMS34010_DPYINT];
            cheat_memory_write(n, address, 0x40 + n);
            written[n] = tms34010_context_of(n)->ioregs[TMS34010_DPYINT];
            read_back[n] = cheat_memory_read(n, address);
            EXPECT_EQ(tms34010_context_of(1 - n)->ioregs[TMS34010_DPYINT], other[n]) << "CPU " << n;
        }
        quit_requested = 1;
    });
    run_cpu_loop();

    for (int n = 0; n < 2; n++) {
        EXPECT_EQ(written[n], 0x40 + n) << "CPU " << n;
        EXPECT_EQ(read_back[n], 0x40 + n) << "CPU " << n;
    }
}

}  // namespace

}  // namespace tms34010_twocpu_test
