// A machine for tests that run CPUs through the CPU loop: a 256x256 screen at
// 60 frames a second that draws nothing, installed with its game as the
// running machine. The test adds its CPUs and memory; the destructor frees
// the memory and puts back the machine and game that were running before.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"

namespace vt {

struct LoopMachine {
    MachineDescription desc{};
    GameEntry game{};
    const MachineDescription* saved_drv = nullptr;
    const GameEntry* saved_game = nullptr;

    // `sample_rate` 0 leaves the running rate as it is.
    explicit LoopMachine(const char* name, int32_t sample_rate = 0) {
        saved_drv = Machine->drv;
        saved_game = Machine->gamedrv;
        desc.frames_per_second = 60.0f;
        desc.screen_width = 256;
        desc.screen_height = 256;
        desc.visible_area = ClipRect{0, 255, 0, 255};
        desc.vh_update = no_screen;
        game.name = name;
        game.drv = &desc;
        Machine->drv = &desc;
        Machine->gamedrv = &game;
        if (sample_rate) Machine->sample_rate = sample_rate;
    }
    ~LoopMachine() {
        memory_system_free();
        memory_region_free_all();
        Machine->drv = saved_drv;
        Machine->gamedrv = saved_game;
    }
    LoopMachine(const LoopMachine&) = delete;
    LoopMachine& operator=(const LoopMachine&) = delete;

    // CPU n of `type` over `reads` and `writes`, with a cleared memory region
    // of `size` bytes of its own; its base (null when it cannot be made).
    uint8_t* add_cpu(int n, uint32_t type, int32_t clock, const ReadRange* reads, const WriteRange* writes,
                     uint32_t size = 0x10000) {
        desc.cpu[n].cpu_type = type;
        desc.cpu[n].clock = clock;
        desc.cpu[n].read_map = reads;
        desc.cpu[n].write_map = writes;
        if (memory_region_create(uint32_t(n), size) != 0) return nullptr;
        Machine->memory_region_type[n] = MEMREGION_CPU1 + uint32_t(n);
        uint8_t* base = memory_region_base(uint32_t(n));
        std::memset(base, 0, size);
        return base;
    }

    static void no_screen(Bitmap*, int32_t) {}
};

// Two registers of each of the first four CPUs, and whether each swaps its
// registers through a record, read by a timer while the CPU loop runs; the
// loop then ends.
struct SeenRegisters {
    int32_t first = 0, second = 0;  // the register numbers read
    uint32_t a[4]{}, b[4]{};
    bool swap[4]{};
};
inline SeenRegisters seen_registers;

inline void read_registers_and_quit(int32_t) {
    SeenRegisters& s = seen_registers;
    for (int n = 0; n < 4; n++) {
        s.a[n] = read_cpu_register(n, s.first);
        s.b[n] = read_cpu_register(n, s.second);
        s.swap[n] = cpu_needs_context_swap(n) != 0;
    }
    quit_requested = 1;
}

// Arms the read for `seconds` from now.
inline void read_registers_at(double seconds, int32_t first, int32_t second) {
    seen_registers = SeenRegisters{first, second};
    timer_arm_once(seconds, 0, read_registers_and_quit);
}

// What the scheduler tests of cores with copies expect of four CPUs: 0 and 2
// ran a program counting the first register up by one a loop (`up_loops`
// loops by the read), 1 and 3 one counting the second down by two a loop
// from 0xF000 (`down_loops`) with the first kept at 0xBEEF; the first two on
// copies of their own, the last two sharing one and swapping.
inline void expect_four_counting_cpus(double up_loops, double down_loops) {
    const SeenRegisters& seen = seen_registers;
    const bool swaps[4] = {false, false, true, true};
    for (int n = 0; n < 4; n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(seen.swap[n], swaps[n]);
        if (n % 2 == 0) {
            EXPECT_NEAR(double(seen.a[n]), up_loops, 3);
        } else {
            EXPECT_NEAR(double(0xF000 - seen.b[n]) / 2, down_loops, 3);
            EXPECT_EQ(seen.a[n], 0xBEEFu);
        }
    }
}

}  // namespace vt
