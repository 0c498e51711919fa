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

#include "support/cpu_machine.h"
#include "cpu/z80/z80.h"
#include "cpu/z80/z80cpm.h"

namespace z80test {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline uint8_t port_values[256];
inline std::vector<uint32_t> port_reads;

inline uint32_t port_r(uint32_t offset) {
    port_reads.push_back(offset);
    return port_values[offset & 0xFF];
}
inline void port_w(uint32_t offset, uint32_t data) { port_writes.push_back({offset, data}); }

inline const PortReadRange ram_port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
inline const PortWriteRange ram_port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};

// Sets the machine up (Machine, region, memory system) and resets the Z80
// with an optional daisy chain. Registers are reached through the row.
struct Z80Machine : vt::CpuMachine {
    explicit Z80Machine(const void* daisy = nullptr, uint32_t cpu_type = CPU_Z80) {
        drv.cpu[0].reset_param = daisy;
        ram = z80cpm::setup_ram_machine(drv, ram_port_read_map, ram_port_write_map, cpu_type);
        std::memset(ram, 0, 0x10000);
        start();
        port_writes.clear();
        port_reads.clear();
        std::memset(port_values, 0, sizeof(port_values));
        cpu = cpu_type_table[CPU_Z80];
        cpu->reset(daisy);
    }
    ~Z80Machine() { cpu->exit(); }

    uint8_t a() const { return uint8_t(reg(Z80_AF) >> 8); }
    uint8_t f() const { return uint8_t(reg(Z80_AF)); }
};

// Runs a CP/M program (the image of z80cpm.h): the system-call trap prints,
// the trap at address 0 ends the run. Returns the program's output.
struct CpmResult {
    std::string output;
    bool finished = false;
    uint64_t cycles = 0;
};

inline CpmResult* cpm_current = nullptr;
inline const CpuCoreOps* cpm_cpu = nullptr;

inline void cpm_port_w(uint32_t offset, uint32_t) {
    if ((offset & 0xFF) == z80cpm::BDOS_PORT) {
        z80cpm::bdos_call(cpm_cpu, [](char ch) { cpm_current->output += ch; });
    } else if ((offset & 0xFF) == z80cpm::EXIT_PORT) {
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
    z80cpm::build_image(m.ram, program.data(), program.size());
    m.cpu->set_pc(z80cpm::PROGRAM_ADDRESS);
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
