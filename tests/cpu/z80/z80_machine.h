// A machine with one Z80 whose memory is RAM over 64 KiB, for the core's
// tests: programs are poked into memory, ports are recorded, and a CP/M
// runner executes the public exerciser programs.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "cpu/z80/z80.h"

namespace z80test {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline uint8_t port_values[256];
inline std::vector<uint32_t> port_reads;

inline uint32_t port_r(uint32_t offset) {
    port_reads.push_back(offset);
    return port_values[offset & 0xFF];
}
inline void port_w(uint32_t offset, uint32_t data) { port_writes.push_back({offset, data}); }

inline const ReadRange ram_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange ram_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const PortReadRange ram_port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
inline const PortWriteRange ram_port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};

// Sets the machine up (Machine, region, memory system) and resets the Z80
// with an optional daisy chain. Registers are reached through the row.
struct Z80Machine {
    MachineDescription drv{};
    uint8_t* ram = nullptr;
    const CpuCoreOps* cpu = nullptr;

    explicit Z80Machine(const void* daisy = nullptr, uint32_t cpu_type = CPU_Z80) {
        drv.cpu[0].cpu_type = cpu_type;
        drv.cpu[0].clock = 4000000;
        drv.cpu[0].read_map = ram_read_map;
        drv.cpu[0].write_map = ram_write_map;
        drv.cpu[0].port_read_map = ram_port_read_map;
        drv.cpu[0].port_write_map = ram_port_write_map;
        drv.cpu[0].reset_param = daisy;
        Machine->drv = &drv;
        memory_region_create(0, 0x10000);
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        ram = memory_region_base(0);
        std::memset(ram, 0, 0x10000);
        memory_system_init();
        switch_memory_context(0);
        port_writes.clear();
        port_reads.clear();
        std::memset(port_values, 0, sizeof(port_values));
        cpu = cpu_type_table[CPU_Z80];
        cpu->reset(daisy);
    }
    ~Z80Machine() {
        cpu->exit();
        memory_system_free();
        memory_region_free_all();
        Machine->drv = nullptr;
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
    uint8_t a() const { return uint8_t(reg(Z80_AF) >> 8); }
    uint8_t f() const { return uint8_t(reg(Z80_AF)); }
};

// Runs a CP/M program: the operating-system entry jumps to a trap (OUT to
// port 0xFF, then RET) that prints; address 0 holds a trap (OUT to 0xFE) that
// ends the run. Returns the program's output.
struct CpmResult {
    std::string output;
    bool finished = false;
    uint64_t cycles = 0;
};

inline CpmResult* cpm_current = nullptr;
inline const CpuCoreOps* cpm_cpu = nullptr;

inline void cpm_port_w(uint32_t offset, uint32_t) {
    if ((offset & 0xFF) == 0xFF) {
        uint32_t c = cpm_cpu->get_reg(Z80_BC) & 0xFF;
        uint32_t de = cpm_cpu->get_reg(Z80_DE);
        if (c == 2) {
            cpm_current->output += char(de & 0xFF);
        } else if (c == 9) {
            for (uint32_t n = 0; n < 0x10000; n++) {
                uint32_t ch = mem_read_byte_a16((de + n) & 0xFFFF);
                if (ch == '$') break;
                cpm_current->output += char(ch);
            }
        }
    } else if ((offset & 0xFF) == 0xFE) {
        cpm_current->finished = true;
        *cpm_cpu->icount = 0;
    }
}

inline const PortWriteRange cpm_port_write_map[] = {{0x0000, 0xFFFF, cpm_port_w}, {}};

inline CpmResult run_cpm(const std::string& path, uint64_t max_cycles) {
    CpmResult result;
    std::vector<uint8_t> program;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) program.insert(program.end(), buf, buf + n);
        std::fclose(f);
    }
    if (program.empty() || program.size() > 0xE000) return result;
    Z80Machine m;
    m.drv.cpu[0].port_write_map = cpm_port_write_map;
    memory_system_init();
    switch_memory_context(0);
    std::memcpy(m.ram + 0x100, program.data(), program.size());
    m.poke(0x0000, {0xD3, 0xFE, 0x76});
    m.poke(0x0005, {0xC3, 0x00, 0xF0});
    m.poke(0xF000, {0xD3, 0xFF, 0xC9});
    m.cpu->set_pc(0x100);
    cpm_current = &result;
    cpm_cpu = m.cpu;
    while (!result.finished && result.cycles < max_cycles) result.cycles += uint32_t(m.run(1000000));
    cpm_current = nullptr;
    return result;
}

inline int count_lines_ending(const std::string& text, const std::string& word) {
    int n = 0;
    size_t pos = 0;
    while ((pos = text.find(word, pos)) != std::string::npos) {
        n++;
        pos += word.size();
    }
    return n;
}

}  // namespace z80test
