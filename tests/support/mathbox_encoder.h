// Test-side encoder of I, Robot math box microcode: one op's fields written
// as the 13 PROM nibbles of its address, in the math box region layout
// (nibble k of address i at 0xC000 + 0x400 k + i). The source and function
// codes are given as they should act on a plain step (the previous step
// neither a multiply nor a divide step); the PROMs hold bits 1 and 3
// inverted.
#pragma once
#include <cstdint>
#include <vector>

namespace vt {

struct MbOp {
    uint8_t a = 0, b = 0;
    uint8_t source = 0, function = 0, destination = 1;  // destination 1 stores nothing
    uint8_t linkage = 0, condition = 0;
    uint16_t next = 0;
    uint8_t direct = 0;       // raw direct address
    uint8_t cycle_code = 0;   // 0-2: 3-5 cycles, 3: 2 cycles
    uint8_t flags = 0x40;     // bit 6 set: not a divide step (bit 1 follows the linkage)
    uint8_t ram_select = 0;
};

inline void mb_encode(std::vector<uint8_t>& region, int i, const MbOp& op) {
    if (region.size() < 0x10000) region.resize(0x10000, 0);
    const uint32_t f = (op.source | op.function << 3 | op.destination << 6 | op.linkage << 9 | op.condition << 10) ^ 0x0A;
    uint8_t p[13] = {};
    p[0] = op.a & 15;
    p[1] = op.b & 15;
    p[2] = (f >> 5) & 15;
    p[3] = (f >> 1) & 15;
    p[4] = uint8_t((op.cycle_code & 3) | (op.flags & 1) << 2 | (f & 1) << 3);
    p[5] = uint8_t((op.direct & 3) | (op.next & 3) << 2);
    p[6] = (op.next >> 6) & 15;
    p[7] = (op.next >> 2) & 15;
    p[8] = (op.direct >> 2) & 15;
    p[9] = uint8_t((op.linkage & 1) | (op.condition & 7) << 1);
    p[10] = (op.flags >> 2) & 15;
    p[11] = uint8_t(((op.flags >> 6) & 1) | (op.ram_select & 3) << 1 | ((op.flags >> 7) & 1) << 3);
    p[12] = (op.direct >> 6) & 3;
    for (int k = 0; k < 13; k++) region[0xC000 + 0x400 * k + i] = p[k];
}

}  // namespace vt
