// Two CPUs of the core (two V30s, or an 8086 and a V30) in one machine under
// the real run loop: they share the core's one live register record, which
// the CPU interface swaps between slices, and each takes its own vblank IRQs
// through a held line that the acknowledge clears.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "support/loop_machine.h"

namespace {

const ReadRange read_map[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};

bool swapping[2]{};
void look_and_quit(int32_t) {
    for (int c = 0; c < 2; c++) swapping[c] = cpu_needs_context_swap(c) != 0;
    quit_requested = 1;
}

// Reset jumps to 0000:0400. The main loop counts in the word at 0x10 with
// the CPU's own BW; the IRQ routine (vector 0xFF, the latched default)
// counts at 0x20 and stores SP at 0x30 and BW at 0x40.
void build_program(uint8_t* ram, uint16_t bw, uint16_t sp) {
    std::memset(ram, 0, 0x100000);
    const uint8_t reset[] = {0xEA, 0x00, 0x04, 0x00, 0x00};  // JMP FAR 0000:0400
    std::memcpy(ram + 0xFFFF0, reset, sizeof(reset));
    std::memcpy(ram + 0xFFF0, reset, sizeof(reset));  // the 8086 row's 16-bit default mask
    const uint8_t main[] = {
        0xBC, uint8_t(sp), uint8_t(sp >> 8),  // MOV SP, sp
        0xBB, uint8_t(bw), uint8_t(bw >> 8),  // MOV BW, bw
        0xFB,                                 // STI
        0xFF, 0x06, 0x10, 0x00,               // loop: INC word [0010]
        0xEB, 0xFA,                           // JMP loop
    };
    std::memcpy(ram + 0x400, main, sizeof(main));
    const uint8_t irq[] = {
        0xFE, 0x06, 0x20, 0x00,  // INC byte [0020]
        0x89, 0x26, 0x30, 0x00,  // MOV [0030], SP
        0x89, 0x1E, 0x40, 0x00,  // MOV [0040], BW
        0xCF,                    // IRET
    };
    std::memcpy(ram + 0x500, irq, sizeof(irq));
    ram[0xFF * 4] = 0x00, ram[0xFF * 4 + 1] = 0x05;  // vector 0xFF: 0000:0500
}

void run_pair_and_check(const uint32_t (&types)[2]) {
    vt::LoopMachine loop("v30pair");
    MachineDescription& desc = loop.desc;
    desc.cpu_slices_per_frame = 10;
    const int32_t clocks[2] = {8000000, 7159090};
    for (int c = 0; c < 2; c++) {
        desc.cpu[c].cpu_type = types[c];
        desc.cpu[c].clock = clocks[c];
        desc.cpu[c].read_map = read_map;
        desc.cpu[c].write_map = write_map;
        desc.cpu[c].vblank_interrupt = interrupt_gen_irq;
        desc.cpu[c].vblank_interrupts_per_frame = 1;
    }
    uint8_t* ram[2];
    const uint16_t bw[2] = {0x1111, 0x2222};
    const uint16_t sp[2] = {0x8000, 0x6000};
    for (int c = 0; c < 2; c++) {
        ASSERT_EQ(memory_region_create(c, 0x100000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        ram[c] = memory_region_base(c);
        build_program(ram[c], bw[c], sp[c]);
    }
    ASSERT_NE(memory_system_init(), 0);

    cpu_interface_init();
    timer_arm_once(10.5 / 60, 0, look_and_quit);
    run_cpu_loop();

    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(swapping[c]);
        EXPECT_EQ(ram[c][0x20], 10) << "one IRQ a frame";
        EXPECT_EQ(ram[c][0x30] | (ram[c][0x31] << 8), sp[c] - 6) << "on the CPU's own stack";
        EXPECT_EQ(ram[c][0x40] | (ram[c][0x41] << 8), bw[c]) << "with the CPU's own BW";
        EXPECT_GT(ram[c][0x10] | (ram[c][0x11] << 8), 1000) << "the main loop ran";
        EXPECT_NEAR(cpu_run_state[c].total_cycles, clocks[c] * 10.5 / 60, clocks[c] / 60.0) << "its own clock";
    }
}

TEST(NecScheduler, TwoV30sKeepTheirRegistersApartAcrossSlices) { run_pair_and_check({CPU_V30, CPU_V30}); }

// The 8086 row runs on the V-series record too: rows of two source files,
// one record.
TEST(NecScheduler, An8086AndAV30KeepTheirRegistersApartAcrossSlices) { run_pair_and_check({CPU_I86, CPU_V30}); }

}  // namespace
