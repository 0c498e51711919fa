// The recorded window of the 6809-family test machines: reads and writes at
// 0x7000-0x700F of a 64 KiB RAM are logged with their values in order, so a
// test can see which accesses an instruction made, and interrupt
// acknowledges are logged by line.
#pragma once
#include <cstdint>
#include <vector>

#include "core/memory.h"

namespace vt::watch {

struct Access {
    uint16_t address;
    char kind;  // 'r' or 'w'
    uint8_t value;
    bool operator==(const Access&) const = default;
};

inline std::vector<Access> accesses;
inline uint8_t* machine_ram = nullptr;
constexpr uint16_t WATCH_START = 0x7000;
constexpr uint16_t WATCH_END = 0x700F;

inline uint32_t watch_r(uint32_t offset) {
    uint16_t a = uint16_t(WATCH_START + offset);
    accesses.push_back({a, 'r', machine_ram[a]});
    return machine_ram[a];
}
inline void watch_w(uint32_t offset, uint32_t data) {
    uint16_t a = uint16_t(WATCH_START + offset);
    accesses.push_back({a, 'w', uint8_t(data)});
    machine_ram[a] = uint8_t(data);
}

inline const ReadRange read_map[] = {{WATCH_START, WATCH_END, watch_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{WATCH_START, WATCH_END, watch_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

// Acknowledge calls seen (line numbers).
inline std::vector<int32_t> acknowledged;
inline int32_t record_ack(int32_t line) {
    acknowledged.push_back(line);
    return 0;
}

}  // namespace vt::watch
