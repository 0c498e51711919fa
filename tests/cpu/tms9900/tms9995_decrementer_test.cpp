// The TMS9995's decrementer in timer mode, run by the CPU loop: a reload of
// 100 requests level 3 every 1,600 cycles, taken through vector 0x000C.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/tms9900/tms9900.h"
#include "support/loop_machine.h"
#include "support/tms9900_emitter.h"

namespace {

using namespace vt;

constexpr int32_t CLOCK = 3000000;

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

Tms9995Context seen{};
double period_seen = 0;
void look(int32_t) {
    cpu_type_table[CPU_TMS9995]->get_context(&seen);
    period_seen = seen.dec_timer ? timer_fire_time(seen.dec_timer) - timer_start_time(seen.dec_timer) : 0;
    quit_requested = 1;
}

// The program both tests run: decrementer reload 100 in timer mode, level 3
// enabled, the main loop counting in R5, the level-3 routine in R0 of its
// own workspace (0xF020).
void load_counting_program(uint8_t* ram) {
    Tms9900Emitter e(ram, 0);
    e.word(0xF000), e.word(0x0100);                 // reset: workspace on chip
    e.org(0x000C), e.word(0xF020), e.word(0x0400);  // level 3
    e.org(0x0100);
    e.li(2, 100), e.mov(R(2), SYM(0xFFFA));  // reload 100, timer mode
    e.li(12, 0x1EE2), e.li(1, 0x0100), e.ldcr(R(1), 1);  // enable (bit 0xF71)
    e.limi(3);
    e.inc(R(5)), e.jump(0x1000, -2);
    e.org(0x0400);
    e.inc(R(0)), e.rtwp();  // counts the requests taken in its own R0
}

uint16_t onchip_word(const Tms9995Context& c, uint32_t a) {
    return uint16_t((c.onchip_ram[a] << 8) | c.onchip_ram[a + 1]);
}

TEST(Tms9995Decrementer, TimerModeRequestsLevel3Every1600Cycles) {
    LoopMachine loop{"t9995dec", 22050};
    loop.desc.cpu[0].cpu_type = CPU_TMS9995;
    loop.desc.cpu[0].clock = CLOCK;
    loop.desc.cpu[0].read_map = ram_read;
    loop.desc.cpu[0].write_map = ram_write;
    ASSERT_EQ(memory_region_create(0, 0x10000), 0);
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    load_counting_program(ram);

    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    timer_arm_once(30000.0 / CLOCK, 0, look);  // 30,000 cycles
    run_cpu_loop();

    EXPECT_NEAR(period_seen * CLOCK, 1600.0, 1e-6);
    // The enable comes some 150 cycles in: 18 requests by 30,000.
    EXPECT_EQ((seen.onchip_ram[0x20] << 8) | seen.onchip_ram[0x21], 18);
    EXPECT_EQ(seen.flag_register & 3, 2);  // timer mode, enabled
    EXPECT_GT((seen.onchip_ram[0x0A] << 8) | seen.onchip_ram[0x0B], 0);  // the main loop ran
    cpu_type_table[CPU_TMS9995]->exit();
}

// Two TMS9995s on the one core, swapping registers: each decrementer's
// request reaches its own CPU, whichever CPU's registers the core holds when
// the timer fires.
Tms9995Context seen_two[2]{};
bool swapped_two[2]{};
void look_at_both(int32_t) {
    for (int n = 0; n < 2; n++) {
        swapped_two[n] = cpu_needs_context_swap(n) != 0;
        std::memcpy(&seen_two[n], cpu_context_buffer(n), sizeof seen_two[n]);
    }
    quit_requested = 1;
}

TEST(Tms9995Decrementer, EachOfTwoSwappingCpusTakesItsOwnRequests) {
    LoopMachine loop{"t9995dec2", 22050};
    for (int n = 0; n < 2; n++) {
        uint8_t* ram = loop.add_cpu(n, CPU_TMS9995, CLOCK, ram_read, ram_write);
        ASSERT_NE(ram, nullptr);
        load_counting_program(ram);
    }
    // The second at three quarters of the clock: its requests fall at other times.
    loop.desc.cpu[1].clock = CLOCK * 3 / 4;

    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    timer_arm_once(30000.0 / CLOCK, 0, look_at_both);
    run_cpu_loop();

    ASSERT_TRUE(swapped_two[0] && swapped_two[1]);
    EXPECT_EQ(onchip_word(seen_two[0], 0x20), 18);
    EXPECT_EQ(onchip_word(seen_two[1], 0x20), 13);  // 22,500 cycles
    for (const Tms9995Context& c : seen_two) EXPECT_GT(onchip_word(c, 0x0A), 0);
    cpu_type_table[CPU_TMS9995]->exit();
}

}  // namespace
