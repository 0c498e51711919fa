// The part every CPU core's test machine shares: one CPU on one memory
// region, run through the real memory system and reached through the CPU's
// row. Each core's machine builds on it with its own maps, vectors and
// helpers.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"

namespace vt {

struct CpuMachine {
    MachineDescription drv{};
    uint8_t* ram = nullptr;
    const CpuCoreOps* cpu = nullptr;

    CpuMachine() = default;
    ~CpuMachine() {
        memory_system_free();
        memory_region_free_all();
        Machine->drv = nullptr;
    }
    CpuMachine(const CpuMachine&) = delete;
    CpuMachine& operator=(const CpuMachine&) = delete;

    // Makes `drv` the running machine with CPU 0 as given and creates its
    // memory region, all zero, of `size` bytes. False (and `ram` left null)
    // when the region cannot be had.
    bool create(uint32_t cpu_type, int32_t clock, const ReadRange* reads, const WriteRange* writes, uint32_t size,
                const PortReadRange* port_reads = nullptr, const PortWriteRange* port_writes = nullptr) {
        drv.cpu[0].cpu_type = cpu_type;
        drv.cpu[0].clock = clock;
        drv.cpu[0].read_map = reads;
        drv.cpu[0].write_map = writes;
        drv.cpu[0].port_read_map = port_reads;
        drv.cpu[0].port_write_map = port_writes;
        Machine->drv = &drv;
        if (memory_region_create(0, int32_t(size)) != 0) return false;
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        ram = memory_region_base(0);
        std::memset(ram, 0, size);
        return true;
    }
    // Starts the memory system and switches to CPU 0's memory.
    static void start() {
        memory_system_init();
        switch_memory_context(0);
    }

    // Connects CPU 0 to the core's interrupt dispatch as the CPU loop does:
    // the interface started, the CPU out of reset, every line clear with
    // `vector`.
    static void start_interrupts(int32_t vector) {
        cpu_interface_init();
        timer_cpu_suspend_reason(0, 0, SUSPEND_IN_RESET);
        for (int line = 0; line < MAX_IRQ_LINES; line++) {
            irq_line_state[0][line] = LINE_CLEAR;
            irq_line_vector[0][line] = vector;
        }
    }

    void poke(uint16_t address, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ram[address++] = b;
    }
    // Loads bytes at an address and points PC there.
    void load(uint16_t address, std::initializer_list<uint8_t> bytes) {
        poke(address, bytes);
        cpu->set_pc(address);
    }
    uint32_t reg(int32_t n) const { return cpu->get_reg(n); }
    void set(int32_t n, uint32_t v) const { cpu->set_reg(n, v); }
    // Runs one instruction (a slice of one cycle); returns the cycles it took.
    int32_t step() const { return cpu->execute(1); }
    int32_t run(int32_t cycles) const { return cpu->execute(cycles); }
};

}  // namespace vt
