// A machine with one TMS320C10 for the core's tests: 4K words of program RAM
// at byte 0x0000, 256 words of data RAM at 0x8000 (the word after data
// address 255 is unmapped), ports recorded and answering from a table.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "cpu/tms32010/tms32010.h"
#include "support/cpu_machine.h"
#include "support/tms32010_emitter.h"

namespace c10test {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline int32_t ack_value = 0;
inline int32_t acks = 0;

inline uint32_t port_r(uint32_t port) { return 0x1230 + port; }
inline void port_w(uint32_t port, uint32_t data) { port_writes.push_back({port, data}); }
inline int32_t ack(int32_t) {
    acks++;
    return ack_value;
}

inline const ReadRange read_map[] = {{0x0000, 0x1FFF, MAP_RAM}, {0x8000, 0x81FF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{0x0000, 0x1FFF, MAP_RAM}, {0x8000, 0x81FF, MAP_RAM}, {}};
inline const PortReadRange port_read_map[] = {{0, 7, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0, 7, port_w}, {}};

struct C10Machine : vt::CpuMachine {
    C10Machine() {
        create(CPU_TMS320C10, 3500000, read_map, write_map, 0x10000, port_read_map, port_write_map);
        start();
        cpu = cpu_type_table[CPU_TMS320C10];
        Tms32010Context zero{};
        cpu->set_context(&zero);
        cpu->reset(nullptr);
        cpu->set_irq_callback(ack);
        port_writes.clear();
        ack_value = 0;
        acks = 0;
    }
    void load_image(const vt::Tms32010Emitter& e) {
        for (size_t i = 0; i < e.image().size() && i < 0x2000; ++i) ram[i] = e.image()[i];
        cpu->set_pc(0);
    }
    // Loads instruction words at word 0 and points PC there.
    void words(std::initializer_list<uint16_t> ws, uint16_t at = 0) {
        uint32_t a = uint32_t(at) << 1;
        for (uint16_t w : ws) {
            ram[a++] = uint8_t(w >> 8);
            ram[a++] = uint8_t(w);
        }
        cpu->set_pc(at);
    }
    uint16_t data(uint32_t d) const { return uint16_t((ram[0x8000 + 2 * d] << 8) | ram[0x8001 + 2 * d]); }
    void set_data(uint32_t d, uint16_t v) {
        ram[0x8000 + 2 * d] = uint8_t(v >> 8);
        ram[0x8001 + 2 * d] = uint8_t(v);
    }
    uint32_t acc() const { return reg(TMS32010_ACC); }
    uint32_t str() const { return reg(TMS32010_STR); }
    bool ov() const { return str() & TMS32010_OV; }
};

}  // namespace c10test
