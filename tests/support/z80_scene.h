// A synthetic main-CPU program for whole-board tests: copies blocks from ROM
// tables into the board's memory, makes single writes and port writes,
// enables the frame interrupt (the IRQ in mode 1, or the NMI) and halts. Its
// interrupt routine counts frames into RAM, copies chosen addresses into RAM,
// ANDs them into sticky copies (the inputs read 0 when pressed), kicks the
// watchdog, and can stop the interrupts after a number of frames.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vt {

class Z80Emitter;

// ROM tables of a scene program: (address in ROM, bytes).
using SceneTables = std::vector<std::pair<uint16_t, const std::vector<uint8_t>*>>;

// The set-up writes of a scene program: each non-empty block copied with LDIR
// from ROM tables laid out from `table_base` (returned, for
// place_scene_tables), then the single writes, then the port writes.
SceneTables emit_scene_writes(Z80Emitter& z, uint16_t table_base,
                              const std::vector<std::pair<uint16_t, std::vector<uint8_t>>>& blocks,
                              const std::vector<std::pair<uint16_t, uint8_t>>& pokes,
                              const std::vector<std::pair<uint8_t, uint8_t>>& port_writes);
// Copies the tables into the ROM image (what lies past its end is dropped).
void place_scene_tables(const SceneTables& tables, std::vector<uint8_t>& rom);

struct Z80Scene {
    uint16_t stack = 0;
    uint16_t counter = 0;         // 16-bit frame count; copies and sticky copies follow
    uint16_t watchdog = 0;        // 0: none
    uint16_t irq_enable = 0;      // written 1 at the end of the set-up
    bool nmi = false;             // the frame interrupt is the NMI
    uint8_t stop_after = 0;       // non-zero: after this many interrupts write 0 to irq_enable
    uint16_t table_base = 0x1000;  // where the block data lives in ROM
    std::vector<uint16_t> reads;  // addresses the interrupt routine copies
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // (destination, data)
    std::vector<std::pair<uint16_t, uint8_t>> pokes;                // (address, value), in order
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;           // OUT (port), value
};

void build_z80_scene(const Z80Scene& s, std::vector<uint8_t>& rom);
inline uint16_t scene_copy(const Z80Scene& s, size_t i) { return static_cast<uint16_t>(s.counter + 2 + i); }
inline uint16_t scene_sticky(const Z80Scene& s, size_t i) {
    return static_cast<uint16_t>(s.counter + 2 + s.reads.size() + i);
}

}  // namespace vt
