// A machine with one Cinematronics vector processor on 32 KiB of program
// memory for the core's tests: input ports answering from a table, the
// output latch on port 2 read back, drawn lines recorded.
#pragma once
#include <cstdint>
#include <vector>

#include "cpu/ccpu/ccpu.h"
#include "support/ccpu_emitter.h"
#include "support/cpu_machine.h"

namespace ccputest {

struct Line {
    int32_t x0, y0, x1, y1, beam;
    bool operator==(const Line&) const = default;
};

inline std::vector<Line> lines;
inline uint32_t ports[5] = {};
inline int port_reads[5] = {};
inline std::vector<uint32_t> latch_writes;

inline uint32_t port_r(uint32_t port) {
    if (port < 5) {
        port_reads[port]++;
        return ports[port];
    }
    return 0;
}
inline void port_w(uint32_t port, uint32_t data) {
    if (port == 2) {
        ports[2] = data;
        latch_writes.push_back(data);
    }
}
inline void draw(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t beam) {
    lines.push_back({x0, y0, x1, y1, beam});
}

inline const ReadRange read_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
inline const PortReadRange port_read_map[] = {{0x00, 0x0F, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0x00, 0x0F, port_w}, {}};

struct CcpuMachine : vt::CpuMachine {
    // Options: jump variant 1, 32 KB of program, monitor mode 0 unless given.
    explicit CcpuMachine(int32_t variant = 1, int32_t size = 3, int32_t monitor = 0) {
        create(CPU_CCPU, 5000000, read_map, write_map, 0x8000, port_read_map, port_write_map);
        start();
        cpu = cpu_type_table[CPU_CCPU];
        ccpu_set_board_options(variant, size, monitor);
        ccpu_set_vector_drawer(draw);
        ccpu_set_vector_state({0, 0, 0, 0, false, 0});
        cpu->reset(nullptr);
        lines.clear();
        latch_writes.clear();
        for (int i = 0; i < 5; ++i) {
            ports[i] = 0;
            port_reads[i] = 0;
        }
    }
    ~CcpuMachine() { ccpu_set_vector_drawer(nullptr); }
    void load_image(const vt::CcpuEmitter& e) {
        for (size_t i = 0; i < e.image().size() && i < 0x8000; ++i) ram[i] = e.image()[i];
    }
    // Runs instructions one at a time until PC reaches `end` (at most `limit`).
    int run_to(uint16_t end, int limit = 10000) const {
        int n = 0;
        while (cpu->get_pc() != end && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    static CcpuVectorState vs() { return ccpu_vector_state(); }
};

}  // namespace ccputest
