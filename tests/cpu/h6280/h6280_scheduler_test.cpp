// Two HuC6280s of one machine under the real run loop, on maps laid out as
// the boards lay them out (ROM at the bottom of the physical space, RAM at
// 0x1F0000, the timer and interrupt registers in bank 0xFF): they share the
// core's one live context, which the CPU interface swaps between slices with
// their MMU registers and timers, take their vblank IRQ1 through held lines
// that the acknowledge clears, and count their own timer interrupts.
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
#include "cpu/h6280/h6280.h"
#include "support/h6280_emitter.h"
#include "support/loop_machine.h"

namespace {

const ReadRange read_map[] = {{0x000000, 0x00FFFF, MAP_ROM},
                              {0x1F0000, 0x1F1FFF, MAP_RAM},
                              {0x1FEC00, 0x1FEC01, h6280_timer_r},
                              {0x1FF402, 0x1FF403, h6280_irq_status_r},
                              {}};
const WriteRange write_map[] = {{0x000000, 0x00FFFF, MAP_ROM},
                                {0x1F0000, 0x1F1FFF, MAP_RAM},
                                {0x1FEC00, 0x1FEC01, h6280_timer_control_w},
                                {0x1FF402, 0x1FF403, h6280_irq_control_w},
                                {}};

void quit(int32_t) { quit_requested = 1; }

// Main loop: a 16-bit counter at zero page 0x10 (physical 0x1F0010). IRQ1:
// a counter at 0x20 and S at 0x30. Timer: a counter at 0x21, then the
// acknowledge. Pages: 0 ROM, 1 the RAM (zero page and stack), 2 the I/O
// bank, 7 ROM (vectors).
void build_program(uint8_t* rom, uint8_t timer_reload) {
    std::memset(rom, 0, 0x10000);
    vt::H6280Emitter e(0x0400);
    e.lda_imm(0xF8);
    e.tam(0x02);
    e.lda_imm(0xFF);
    e.tam(0x04);
    e.ldx_imm(0xFF);
    e.txs();
    e.lda_imm(timer_reload);
    e.sta_abs(0x4C00);
    e.lda_imm(1);
    e.sta_abs(0x4C01);
    e.cli();
    e.label("loop");
    e.op8(0xE6, 0x10);  // INC $10
    e.bne("loop");
    e.op8(0xE6, 0x11);  // INC $11
    e.jmp("loop");
    std::memcpy(rom + e.origin(), e.image().data(), e.image().size());
    vt::H6280Emitter irq(0x1000);
    irq.op8(0xE6, 0x20);  // INC $20
    irq.op(0xBA);         // TSX
    irq.op8(0x86, 0x30);  // STX $30
    irq.rti();
    std::memcpy(rom + irq.origin(), irq.image().data(), irq.image().size());
    vt::H6280Emitter timer(0x1200);
    timer.op8(0xE6, 0x21);  // INC $21
    timer.sta_abs(0x5403);  // acknowledge
    timer.rti();
    std::memcpy(rom + timer.origin(), timer.image().data(), timer.image().size());
    rom[0x1FFE] = 0x00, rom[0x1FFF] = 0x04;
    rom[0x1FF8] = 0x00, rom[0x1FF9] = 0x10;
    rom[0x1FFA] = 0x00, rom[0x1FFB] = 0x12;
}

TEST(H6280Scheduler, TwoCpusKeepTheirMmuTimersAndIrqs) {
    vt::LoopMachine loop("h6280pair");
    MachineDescription& desc = loop.desc;
    const int32_t clocks[2] = {7159066, 4027500};
    const uint8_t reloads[2] = {9, 3};  // 10240 and 4096 cycles
    for (int c = 0; c < 2; c++) {
        desc.cpu[c].cpu_type = CPU_H6280;
        desc.cpu[c].clock = clocks[c];
        desc.cpu[c].read_map = read_map;
        desc.cpu[c].write_map = write_map;
        desc.cpu[c].vblank_interrupt = interrupt_gen_irq;
        desc.cpu[c].vblank_interrupts_per_frame = 1;
    }
    for (int c = 0; c < 2; c++) {
        ASSERT_EQ(memory_region_create(c, 0x10000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        build_program(memory_region_base(c), reloads[c]);
    }
    ASSERT_NE(memory_system_init(), 0);

    cpu_interface_init();
    timer_arm_once(10.5 / 60, 0, quit);
    run_cpu_loop();

    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        uint8_t* zp = cpu_address_host_pointer(c, 0x1F0000);
        ASSERT_NE(zp, nullptr);
        EXPECT_EQ(zp[0x20], 10) << "one IRQ1 a frame";
        EXPECT_EQ(zp[0x30], 0xFC) << "the routine runs on the CPU's own stack";
        double cycles = cpu_run_state[c].total_cycles;
        EXPECT_GT(cycles, clocks[c] * 10.0 / 60);
        double period = (reloads[c] + 1) * 1024.0;
        EXPECT_NEAR(zp[0x21], cycles / period, 1.5)
            << "a timer interrupt every period";
        EXPECT_GT(zp[0x10] + 256 * zp[0x11], 1000) << "the main loop ran";
    }
}

}  // namespace
